// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game.h"

#include "common/data_error.h"
#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/fallback_replies.h"
#include "engine/learner_help.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/learner_help_words.h"
#include "engine/panel_changes.h"
#include "engine/script_conditions.h"
#include "engine/teaching_replies.h"
#include "engine/undo.h"
#include "language/parser.h"
#include "language/sentences.h"
#include "model/state_changes.h"
#include "model/state_file.h"
#include "model/world_loader.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace qb {

namespace {

constexpr const char* kHandsQuiteFull =
    "My hands are quite full. I don't think I will be able to carry anything else.";
constexpr const char* kHandsFull = "My hands are full. I drop some things.";

// With the learner help on, the hands-full rule says what it dropped: "My
// hands are full. I drop some things: the old treasure map and the note."
std::string handsFullNaming(const std::vector<std::string>& dropped) {
    std::string text = kHandsFull;
    if (dropped.empty()) return text;
    text.pop_back(); // the full stop
    text += ": ";
    for (std::size_t i = 0; i < dropped.size(); ++i) {
        if (i > 0) text += (i + 1 == dropped.size()) ? " and " : ", ";
        text += dropped[i];
    }
    return text + ".";
}
constexpr const char* kEndlessMoves =
    "(The world moved me on a hundred times in one turn, so I stay where I am now.)";

// The command echo with the quoted phrase put back where "-direct-" stands.
std::string echoWithSpeech(const std::string& sentence, const std::string& speech) {
    const std::size_t at = findNoCase(sentence, kDirectSpeechPlaceholder);
    if (at == std::string::npos) return sentence;
    const std::size_t after = at + std::string_view(kDirectSpeechPlaceholder).size();
    return sentence.substr(0, at) + " \"" + speech + "\"" + sentence.substr(after);
}

// Texts of several before-lines that fire in one pass are sentences of one
// paragraph: a blank keeps "I need a hat." and the next sentence apart.
void joinSentences(std::string& text, const std::optional<std::string>& addition) {
    if (!addition || addition->empty()) return;
    if (!text.empty() && text.back() != ' ' && addition->front() != ' ') text += ' ';
    text += *addition;
}

} // namespace

// The engine side of the built-in verbs.
class TurnRunner : public VerbHooks {
  public:
    explicit TurnRunner(Game& game) : game_(game) {}
    void describeRoom() override { game_.describeRoom(); }
    void enterRoom() override { game_.enterRoom(); }
    bool writeStateFile() override {
        try {
            qb::writeStateFile(game_.world_); // a missing room ends the turn as critical
            return true;
        } catch (const DataError&) {
            return false;
        }
    }
    void openMap() override { game_.openScreen(ScreenRequest::Map); }
    void openQuitDialog() override { game_.openScreen(ScreenRequest::Quit); }
    void openSaveLoadDialog(SaveLoadMode mode) override {
        game_.openScreen(mode == SaveLoadMode::Save ? ScreenRequest::Save : ScreenRequest::Load);
    }
    void openDictionary() override { game_.openScreen(ScreenRequest::Dictionary); }

  private:
    Game& game_;
};

Game::Game(World world, GameHost& host, std::unique_ptr<RandomSource> random,
           std::shared_ptr<const Lexicon> lexicon, std::shared_ptr<help::HelpWordsShelf> helpWords)
    : world_(std::move(world)), log_(world_.root, kLogName), host_(host),
      random_(std::move(random)),
      sharedLexicon_(lexicon ? lexicon : std::make_shared<const Lexicon>(world_)),
      lexicon_(*sharedLexicon_), helpWords_(std::move(helpWords)) {
    if (!random_) random_ = std::make_unique<TimeOfDayRandom>();
    // Tables on a shelf belong to a lexicon shared between games; a game's
    // own lexicon is not, and its tables would only pile up there.
    if (!lexicon) helpWords_.reset();
    // Worlds put together by hand (tests, tools) arrive undecoded, and
    // without the other words of their folder.
    if (!recordsDecoded(world_)) {
        decodeRecords(world_);
        if (world_.otherWords.empty()) world_.otherWords = readOtherWords(world_.root);
    }
    resetParserMemory(parser_);
    turn_.picture = {PictureChoice::Kind::Room, world_.state.currentRoom};
}

Game::~Game() = default;

template <class F> TurnResult Game::guarded(F&& body, const GameState* before) {
    if (stopped_) return {};
    std::optional<GameState> copy;
    if (!before) before = &copy.emplace(world_.state);
    result_ = {};
    exchangesAdded_ = 0;
    const PanelBefore panel = panelBefore(turn_.room, world_.state.currentRoom);
    try {
        body();
        // The transcript is laid out once, after everything the call added.
        if (transcriptStale_) layoutTranscript();
    } catch (const CriticalError& error) {
        stopped_ = true;
        log_.flush(); // the host may end the program
        host_.criticalError(error.what());
    }
    log_.flush();
    // The replies as they stand now: before-lines may have added to them.
    const GameState& s = world_.state;
    const int added = std::min(exchangesAdded_, kHistorySize);
    for (int entry = added - 1; entry >= 0; --entry)
        result_.exchanges.push_back({s.historyCommands[entry], s.historyReplies[entry]});
    if (exchangesAdded_ >= kHistorySize) result_.appendedToEarlier.clear();
    notePanelChanges(result_, panel, turn_.room, world_.state.currentRoom);
    result_.stateChanged = !(world_.state == *before);
    return std::move(result_);
}

TurnResult Game::start() {
    return guarded([this] {
        result_.roomEntered = true; // the game begins in its room
        beforePass();
        describeRoom();
        showRoomPicture();
        transcriptStale_ = true;
        if (world_.tipsAtStart) openScreen(ScreenRequest::TipOfTheDay);
    });
}

TurnResult Game::submitCommand(std::string_view typedLine) {
    if (isUndoCommand(typedLine)) return undo();
    UndoStep step = undoStep(typedLine);
    TurnResult result = guarded(
        [this, typedLine] {
            if (!runLineCommand(typedLine)) runTurn(typedLine);
        },
        &step.state);
    if (result.stateChanged && !stopped_) keepUndoStep(std::move(step));
    return result;
}

// One typed line: each of its clauses is analysed and carried out, and a
// before-line pass and the room panel follow each one.  An empty line still
// runs the pass and redraws the panel.  With the learner help on, the
// sentences of the line run one after the other, each as if typed alone.
void Game::runTurn(std::string_view typedLine, bool logLine) {
    if (logLine) log(typedLine);
    turn_.inputBox = std::string(typedLine);
    turn_.clausesNotUnderstood = 0;
    turn_.pendingSentences.clear();
    turn_.helpReadingsLeft = kHelpReadingsPerLine;
    turn_.helpSentencesLeft = kHelpSentencesPerLine;
    turn_.personThisLine = 0;
    // A question the game asked on the line before may be answered by the
    // first clause of this one.
    const ClauseRecord asked = std::exchange(turn_.asked, ClauseRecord{});
    bool firstClause = true;
    clearForTypedInput(parser_);
    do {
        if (commandsBlocked()) return;
        if (!turn_.inputBox.empty() || !parser_.pendingInput.empty() ||
            !turn_.pendingSentences.empty()) {
            const bool afterConjunction = !parser_.pendingInput.empty();
            std::string clause = afterConjunction ? takePendingClause() : takeSentence();
            // "and the matches?": the sentence goes on from the line before;
            // the rules would answer an empty first clause.
            turn_.sentenceBeganWithAnd =
                learnerHelp_ && !afterConjunction && help::withoutLeadingAnd(clause);
            const bool allExcept = learnerHelp_ && runAllExcept(clause);
            // The clause as the help read it first: a line in Czech is
            // helped further in its English, never spelt as English.
            std::string read = clause;
            EarlyReading early;
            if (!allExcept) {
                if (learnerHelp_) early = readEarly(clause, firstClause);
                turn_.pronounsBefore = parser_.lastObjectItems;
                turn_.candidateBefore = parser_.candidateItems[0];
                if (!early.clause.empty()) read = early.clause;
                parseClause(read, afterConjunction);
                executeCommand();
            }
            // The conventions of parser games answer before the help, and
            // answer the clause as read ("kde je šerif": where is the
            // sheriff); the echo shows the typed words after.
            const std::string readText = parser_.sentenceText;
            const bool answered = allExcept || answerConvention();
            // A note the conventions put after the clause read stays.
            const std::string note = parser_.sentenceText.starts_with(readText)
                                         ? parser_.sentenceText.substr(readText.size())
                                         : std::string();
            echoEarly(early);
            if (!early.clause.empty()) parser_.sentenceText += note;
            turn_.clause.record.clause = clause;
            if (learnerHelp_ && !answered) {
                helpNearMiss(read, afterConjunction, firstClause ? &asked : nullptr);
                turn_.clause.record.clause = clause;
            }
            if (learnerHelp_) notePersonSpokenTo();
            firstClause = false;
            if (englishNotUnderstood(turn_.clause.record.outcome)) ++turn_.clausesNotUnderstood;
            turn_.asked =
                asksForAThing(turn_.clause.record, world_) ? turn_.clause.record : ClauseRecord{};
            result_.clauses.push_back(turn_.clause.record);
            finishCommand();
            result_.lookedAround = looksAround(parser_);
        }
        parser_.previousVerbPhrase = parser_.verbPhrase;
        runBeforePasses();
        if (!turn_.victoryScreenOpen) describeRoom();
    } while (!parser_.pendingInput.empty() || !turn_.pendingSentences.empty());
}

// After the victory code, or a line's "block" code, commands are ignored
// until a before-line without either resets the code.
bool Game::commandsBlocked() const {
    return turn_.returnCode == returns::kVictory || turn_.returnCode == returns::kBlock;
}

// The first clause is the typed line itself; a final "*" asks for the
// analysis trace.
std::string Game::takeTypedLine() {
    std::string clause = turn_.inputBox;
    turn_.analysisMode = !clause.empty() && clause.back() == '*';
    if (turn_.analysisMode) clause.pop_back();
    return clause;
}

// The typed line, or with the learner help on its first sentence (the
// others wait in pendingSentences); then the next waiting sentence.
std::string Game::takeSentence() {
    if (!turn_.inputBox.empty()) {
        std::string line = takeTypedLine();
        if (!learnerHelp_) return line;
        // Only the words the rules would read are cut into sentences: a
        // pasted page of "q. q. q." makes at most as many turns as words.
        std::vector<std::string> sentences = splitSentences(help::withinRulesCaps(line));
        if (sentences.size() < 2) return help::greetingJoined(help::withoutAddress(line));
        turn_.pendingSentences.assign(sentences.begin() + 1, sentences.end());
        return help::greetingJoined(help::withoutAddress(sentences.front()));
    }
    std::string sentence = std::move(turn_.pendingSentences.front());
    turn_.pendingSentences.erase(turn_.pendingSentences.begin());
    return help::greetingJoined(help::withoutAddress(sentence));
}

// The text after a conjunction of the typed line.
std::string Game::takePendingClause() {
    std::string clause = std::move(parser_.pendingInput);
    parser_.pendingInput.clear();
    // "go north and then south": the conjunctions that follow the first one
    // join the same two clauses.  Left in front of the clause they would
    // make an empty fragment, which borrows the verb before it and runs
    // "north" a second time.
    for (;;) {
        const std::size_t start = clause.find_first_not_of(' ');
        if (start == std::string::npos) break;
        const std::size_t end = clause.find(' ', start);
        if (end == std::string::npos) break; // a lone conjunction stays as typed
        if (!equalsNoCase(lexicon_.exactClass(clause.substr(start, end - start)),
                          kClassConjunction))
            break;
        clause.erase(0, end + 1);
    }
    return clause;
}

// A clause after a conjunction is analysed once on its own, only to learn
// whether it has a verb: "take the lamp and the rope" leaves "the rope", a
// fragment (kVerbFragment) that borrows the verb phrase of the clause before
// it.  The clause is then analysed again, as it stands or with the borrowed
// verb in front (the result is true then).  The first analysis is not
// undone: its random draw and familiar items are applied like any other.
bool Game::parseClause(const std::string& clause, bool afterConjunction) {
    bool borrowed = false;
    parser_.workText = clause;
    if (afterConjunction) {
        analyseWorkText();
        if (parser_.verbNumber == kVerbFragment) {
            parser_.workText = parser_.previousVerbPhrase + " " + clause;
            borrowed = true;
        } else {
            parser_.workText = clause;
            if (!parser_.workText.empty() && parser_.workText.back() == ' ')
                parser_.workText.pop_back();
        }
    }
    analyseWorkText();
    return borrowed;
}

void Game::analyseWorkText() {
    parseCommand(parser_, world_, lexicon_, *random_);
    applyStateChanges(world_, parser_.requestedChanges);
}

// The first command line that answers the command, or else the built-in
// verbs and the fallback replies; every command counts on item 8.
void Game::executeCommand() {
    turn_.replyText.clear();
    const bool found = findCommandLine();
    world_.actionCounter() = addWithinField(world_.actionCounter(), 1);
    Answerer answerer = Answerer::CommandLine;
    if (found) {
        runCommandLine(world_.commands[scriptLine_]);
    } else {
        TurnRunner hooks(*this);
        BuiltInContext context{world_, parser_, turn_.room, turn_.effects.roomIsDark, hooks};
        turn_.replyText = runBuiltInVerb(context);
        answerer = context.fellBack ? Answerer::Fallback : Answerer::BuiltInVerb;
    }
    turn_.clause = readClause(world_, lexicon_, parser_, answerer);
    clearObjectScopes(parser_);
}

// The command goes into the history, except the silent one, which does not
// count as an action either.
void Game::finishCommand() {
    if (parser_.commandCode != kSilentCommandCode) {
        recordExchange();
    } else {
        world_.actionCounter() = addWithinField(world_.actionCounter(), -1);
        clearInputBox();
    }
}

// Entry 0 is the newest; the oldest entry drops out of the last cell.
void Game::shiftHistory() {
    GameState& s = world_.state;
    for (int entry = kHistorySize - 2; entry >= 0; --entry) {
        s.historyCommands[entry + 1] = s.historyCommands[entry];
        s.historyReplies[entry + 1] = s.historyReplies[entry];
    }
    ++exchangesAdded_;
}

void Game::recordExchange() {
    GameState& s = world_.state;
    turn_.replyText.insert(0, " ");
    turn_.turnReply = turn_.analysisMode ? parser_.parseTrace + turn_.replyText : turn_.replyText;
    shiftHistory();
    s.historyCommands[0] = echoWithSpeech(parser_.sentenceText, parser_.directSpeech);
    s.historyReplies[0] = turn_.turnReply;
    log("-----------" + turn_.turnReply);
    s.turnCount = addWithinField(s.turnCount, 1);
    clearInputBox();
    transcriptStale_ = true;
}

void Game::openScreen(ScreenRequest screen) {
    result_.screens.push_back(screen);
}

void Game::runBeforePasses() {
    // A world whose before-lines move the player on every pass would never
    // let the turn end: the passes stop after kMaxBeforePasses.
    int passes = 0;
    do {
        beforePass();
    } while (turn_.roomChangedInPass && ++passes < kMaxBeforePasses);
    if (turn_.roomChangedInPass) appendToReply(kEndlessMoves);
}

TurnResult Game::clickInventory() {
    UndoStep step = undoStep("inventory");
    TurnResult result = guarded(
        [this] {
            GameState& s = world_.state;
            turn_.replyText = showInventory(world_);
            shiftHistory();
            s.historyCommands[0] = "inventory";
            s.historyReplies[0] = turn_.replyText;
            s.turnCount = addWithinField(s.turnCount, 1);
            clearInputBox();
            transcriptStale_ = true;
            log("IVENTORY CLICK");
            log(turn_.replyText);
            log("--------------------");
        },
        &step.state);
    if (result.stateChanged && !stopped_) keepUndoStep(std::move(step));
    return result;
}

// A won game has nothing to take back.
TurnResult Game::undo() {
    if (turn_.victoryPending || turn_.victoryScreenOpen) return guarded([] {});
    return guarded([this] { runUndo(); });
}

// Part of loading, not a turn the player could take back.
TurnResult Game::refreshAfterLoad() {
    // Not a line the player typed: "again" does not repeat it.
    return guarded([this] { runTurn("refresh"); });
}

void Game::victoryScreenOpened() {
    turn_.victoryScreenOpen = true;
}

void Game::saveState() {
    guarded([this] { writeStateFile(world_); });
}

bool Game::reloadNotes() {
    return !stopped_ && readNotesHandBack(world_);
}

std::vector<StyledLine> Game::visibleTranscript() const {
    return renderVisibleLines(transcript_, turn_.analysisMode);
}

StyledLine Game::transcriptLineRuns(int index) const {
    if (index < 0 || index >= transcript_.lineCount()) return {};
    return renderTranscriptLine(transcript_.lines[index], turn_.analysisMode);
}

std::vector<StyledParagraph> Game::roomPanel() const {
    return renderRoomPanel(turn_.room.panelText);
}

// --- Room panel, picture, transcript -------------------------------------

void Game::describeRoom() {
    turn_.room = qb::describeRoom(world_, turn_.effects);
    result_.roomPanelRebuilt = true;
}

void Game::showPicture(const PictureChoice& picture) {
    turn_.picture = picture;
    result_.pictures.push_back(picture);
}

void Game::showRoomPicture() {
    if (turn_.effects.roomIsDark)
        showPicture({PictureChoice::Kind::Dark, 0});
    else
        showPicture({PictureChoice::Kind::Room, world_.state.currentRoom});
}

void Game::enterRoom() {
    describeRoom();
    showRoomPicture();
    const int left = world_.previousRoom;
    if (left >= 0 && left < kRoomKnownCells) world_.state.roomKnown[left] = kVisitedAndLeft;
}

void Game::layoutTranscript() {
    qb::layoutTranscript(world_.state.historyCommands, world_.state.historyReplies,
                         transcriptCache_, transcript_);
    transcriptStale_ = false;
    clearInputBox();
    ++result_.transcriptLayouts;
}

void Game::clearInputBox() {
    turn_.inputBox.clear();
    result_.inputCleared = true;
}

void Game::appendToReply(std::string_view text) {
    // Before-lines that fire on every pass of every turn could make one reply
    // grow without end: past kMaxReplyBytes the reply is cut, once, with a
    // sentence that says so, and later additions are left out.
    static const std::string cut = std::string("!p ") + kReplyCut;
    std::string& reply = world_.state.historyReplies[0];
    if (reply.ends_with(cut)) return;
    const std::string addition =
        reply.size() + 3 + text.size() > kMaxReplyBytes ? cut : "!p " + std::string(text);
    reply += addition;
    if (exchangesAdded_ == 0 && !world_.state.historyCommands[0].empty())
        result_.appendedToEarlier += addition;
    transcriptStale_ = true;
}

void Game::log(std::string_view line) {
    result_.logLines.emplace_back(line);
    log_.add(line);
}

// --- Scripts ---------------------------------------------------------------
//
// The command line that answers a command and every before-line that fires
// run their decoded actions (model/script_records.h) through the handlers
// below, in the order the runners list them.

bool Game::findCommandLine() {
    scriptLine_ = qb::findCommandLine(world_, parser_, turn_.enteredCode, turn_.testedItemCarried);
    turn_.lineMatched = scriptLine_ >= 0;
    return turn_.lineMatched;
}

void Game::runCommandLine(const CommandLine& line) {
    const ScriptActions& a = line.actions;
    turn_.replyText = a.text.value_or(std::string());
    moveItems(a);
    for (const Change& change : a.changes)
        applyChange(change, ScriptKind::CommandLine);
    addPoints(a);
    applyReturnCode(a, ScriptKind::CommandLine);
    applyPronoun(a);
}

void Game::runBeforeLine(const BeforeLine& line) {
    const ScriptActions& a = line.actions;
    if (a.text && !a.text->empty()) appendToReply(*a.text);
    applyRoomEffects(a);
    moveItems(a);
    for (const Change& change : a.changes)
        applyChange(change, ScriptKind::BeforeLine);
    addPoints(a);
    applyReturnCode(a, ScriptKind::BeforeLine);
    if (!turn_.victoryScreenOpen) applyPronoun(a);
    if (turn_.effects.roomTextVariant > 0) describeRoom();
}

// "at:", "ae:", "dk:1", "ap:", "ext:" and "adt:": how the room looks this turn.
void Game::applyRoomEffects(const ScriptActions& a) {
    RoomEffects& e = turn_.effects;
    if (a.roomTextVariant > 0) e.roomTextVariant = a.roomTextVariant;
    if (a.roomExitVariant > 0) e.roomExitVariant = a.roomExitVariant;
    if (a.darkens) e.roomIsDark = true;
    if (a.picture) {
        // An "ap:" without a readable number shows the choice in force again.
        if (a.picture->variant >= 0) e.roomPictureVariant = a.picture->variant;
        if (e.roomPictureVariant >= 1)
            showPicture({PictureChoice::Kind::Alternative, e.roomPictureVariant});
        else
            showPicture({PictureChoice::Kind::Room, world_.state.currentRoom});
    }
    joinSentences(e.extraRoomText, a.extraRoomText);
    joinSentences(e.addedRoomText, a.addedRoomText);
}

// "mit:", "mmi:" and "mal:".  The scans start at cell 0, which belongs to no
// item (see world.h).
void Game::moveItems(const ScriptActions& a) {
    GameState& s = world_.state;
    const int here = s.currentRoom;
    if (a.takeablesHereTo) {
        for (int item = 0; item <= s.itemCount; ++item)
            if (s.itemLocation[item] == here && world_.item(item).getMarker)
                s.itemLocation[item] = *a.takeablesHereTo;
    }
    if (a.carriedTo) {
        for (int item = 0; item <= s.itemCount; ++item)
            if (s.itemLocation[item] == kCarried) s.itemLocation[item] = *a.carriedTo;
    }
    if (a.everythingHereTo) {
        for (int item = 0; item <= s.itemCount; ++item)
            if (s.itemLocation[item] == here) s.itemLocation[item] = *a.everythingHereTo;
    }
}

// One "chg:" element.  A command line moving the player enters the new room
// at once; a before-line's move makes the turn run the before-line pass again.
void Game::applyChange(const Change& change, ScriptKind kind) {
    GameState& s = world_.state;
    if (change.subject == 0) {
        const int from = s.currentRoom;
        world_.previousRoom = from;
        s.currentRoom = change.number;
        // A before-line "move" to the room the player is in changes the
        // previous room but is no move: repeating the pass would only run
        // the same lines in the same room again (their texts and points
        // counted again, up to kMaxBeforePasses times).
        if (kind == ScriptKind::CommandLine)
            enterRoom();
        else if (s.currentRoom != from)
            turn_.roomChangedInPass = true;
    } else if (change.subject == -1) {
        world_.previousRoom = change.number;
    } else if (change.subject >= 1 && change.subject < kItemCells) {
        int& location = s.itemLocation[change.subject];
        switch (change.target) {
        case Change::Target::TestedItemPlace:
            location = turn_.testedItemCarried ? kCarried : s.currentRoom;
            break;
        case Change::Target::CurrentRoom:
            location = s.currentRoom;
            break;
        case Change::Target::Number:
            location = change.number;
            break;
        }
    }
    // Subjects below -1, and item numbers beyond the item cells, do nothing.
}

void Game::addPoints(const ScriptActions& a) {
    if (a.points) world_.state.score = addWithinField(world_.state.score, *a.points);
}

void Game::applyReturnCode(const ScriptActions& a, ScriptKind kind) {
    turn_.returnCode = a.returnCode.value_or(returns::kPlain);
    const std::string& code = turn_.returnCode;
    const bool commandLine = kind == ScriptKind::CommandLine;
    if (code == returns::kShowRoomPicture && !commandLine) {
        showRoomPicture();
    } else if (code == returns::kVictory) {
        turn_.victoryPending = true;
        openScreen(ScreenRequest::VictoryTimer);
    } else if (code == returns::kDarken) {
        turn_.effects.roomIsDark = true;
        showPicture({PictureChoice::Kind::Dark, 0});
    } else if (code == returns::kLighten && commandLine) {
        turn_.effects.roomIsDark = false;
        showRoomPicture();
    }
    // returns::kBlock has no action of its own: runTurn ignores commands
    // while it stands.
}

void Game::applyPronoun(const ScriptActions& a) {
    if (!a.pronoun) return;
    // Without "+" the setting waits while clauses of the typed line are pending.
    if (!a.pronoun->forced && !parser_.pendingInput.empty()) return;
    const int item = a.pronoun->item;
    parser_.lastObjectItems[1] = item;
    parser_.lastObjectItems[2] = item;
    // A pronoun looks at its referents only when the analysis before it had
    // a candidate; the item named here counts as one.
    if (item > 0) parser_.candidateItems[0] = item;
}

void Game::beforePass() {
    RoomEffects& e = turn_.effects;
    e.extraRoomText.clear();
    e.addedRoomText.clear();
    turn_.roomChangedInPass = false;
    checkHands();
    e.roomPictureVariant = 0;
    e.roomTextVariant = 0;
    e.roomExitVariant = 0;
    e.roomIsDark = false;
    for (const BeforeLine& line : world_.befores) {
        if (turn_.victoryScreenOpen) break;
        if (beforeLineFires(line, world_, turn_.testedItemCarried)) runBeforeLine(line);
    }
}

void Game::checkHands() {
    GameState& s = world_.state;
    int carried = 0;
    for (int cell = 0; cell <= s.itemCount; ++cell)
        if (s.itemLocation[cell] == kCarried) ++carried;
    if (carried < kCarryLimit + 1) turn_.handsFullWarned = false;
    if (carried == kCarryLimit + 1 && !turn_.handsFullWarned) {
        turn_.handsFullWarned = true;
        appendToReply(kHandsQuiteFull);
    }
    if (carried > kCarryLimit + 1) {
        // The hands-full rule drops down to nine things, the lowest cells first.
        int toDrop = carried - kCarryLimit + 1;
        std::vector<std::string> dropped;
        for (int cell = 0; cell <= s.itemCount && toDrop > 0; ++cell) {
            if (s.itemLocation[cell] == kCarried) {
                s.itemLocation[cell] = s.currentRoom;
                --toDrop;
                // Cell 0 and the program's own items 1 to 9 are no things.
                if (cell >= kFirstInventoryItem)
                    dropped.push_back(world_.item(cell).names.definiteName);
            }
        }
        appendToReply(learnerHelp_ ? handsFullNaming(dropped) : std::string(kHandsFull));
    }
}

} // namespace qb
