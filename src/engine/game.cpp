#include "engine/game.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/learner_help.h"
#include "engine/script_conditions.h"
#include "language/parser.h"
#include "model/state_changes.h"
#include "model/state_file.h"

namespace qb {

namespace {

constexpr const char* kHandsQuiteFull =
    "My hands are quite full. I don't think I will be able to carry anything else.";
constexpr const char* kHandsFull = "My hands are full. I drop some things.";
constexpr const char* kEndlessMoves =
    "(The world moved me on a hundred times in one turn, so I stay where I am now.)";

// The command echo with the quoted phrase put back where "-direct-" stands.
std::string echoWithSpeech(const std::string& sentence, const std::string& speech) {
    const std::size_t at = findNoCase(sentence, kDirectSpeechPlaceholder);
    if (at == std::string::npos) return sentence;
    const std::size_t after = at + std::string_view(kDirectSpeechPlaceholder).size();
    return sentence.substr(0, at) + " \"" + speech + "\"" + sentence.substr(after);
}

// The first of the fixed texts prefix + "1" .. prefix + "4" in the line, or 0.
int firstVariant(std::string_view line, std::string_view prefix) {
    for (int n = 1; n <= 4; ++n)
        if (containsNoCase(line, std::string(prefix) + std::to_string(n))) return n;
    return 0;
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
    void openMap() override { game_.host_.openMap(); }
    void openQuitDialog() override { game_.host_.openQuitDialog(); }
    void openSaveLoadDialog(SaveLoadMode mode) override { game_.host_.openSaveLoadDialog(mode); }
    void openDictionary() override { game_.host_.openDictionary(); }

  private:
    Game& game_;
};

Game::Game(World world, GameHost& host, std::unique_ptr<RandomSource> random)
    : world_(std::move(world)), host_(host), random_(std::move(random)), lexicon_(world_) {
    if (!random_) random_ = std::make_unique<TimeOfDayRandom>();
    resetParserMemory(parser_);
    turn_.picture = {PictureChoice::Kind::Room, world_.state.currentRoom};
}

Game::~Game() = default;

template <class F> void Game::guarded(F&& body) {
    if (stopped_) return;
    try {
        body();
    } catch (const CriticalError& error) {
        stopped_ = true;
        host_.criticalError(error.what());
    }
}

void Game::start() {
    guarded([this] {
        beforePass();
        describeRoom();
        showRoomPicture();
        layoutTranscript();
        if (world_.tipsAtStart) host_.offerTipOfTheDay();
    });
}

void Game::submitCommand(std::string_view typedLine) {
    guarded([this, typedLine] { runTurn(typedLine); });
}

void Game::runTurn(std::string_view typedLine) {
    log(typedLine);
    turn_.inputBox = std::string(typedLine);
    turn_.clausesNotUnderstood = 0;
    clearForTypedInput(parser_);
    do {
        if (turn_.returnCode == "3" || turn_.returnCode == "4") return;
        if (!turn_.inputBox.empty() || !parser_.pendingInput.empty()) {
            std::string clause;
            const bool afterConjunction = !parser_.pendingInput.empty();
            if (afterConjunction) {
                clause = parser_.pendingInput;
                parser_.pendingInput.clear();
            } else {
                clause = turn_.inputBox;
                turn_.analysisMode = !clause.empty() && clause.back() == '*';
                if (turn_.analysisMode) clause.pop_back();
            }
            parseClause(clause, afterConjunction);
            executeCommand();
            if (learnerHelp_) helpNearMiss(clause, afterConjunction);
            if (clauseNotUnderstood(parser_, turn_.replyText, turn_.lineMatched))
                ++turn_.clausesNotUnderstood;
            if (parser_.commandCode != "831") {
                recordExchange();
            } else {
                world_.actionCounter() -= 1;
                turn_.inputBox.clear();
                host_.clearCommandInput();
            }
        }
        parser_.previousVerbPhrase = parser_.verbPhrase;
        runBeforePasses();
        if (!turn_.victoryScreenOpen) describeRoom();
    } while (!parser_.pendingInput.empty());
}

// A clause after a conjunction that has no verb of its own borrows the
// verb of the clause before it (the result is true then).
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

void Game::executeCommand() {
    turn_.replyText.clear();
    const bool found = findCommandLine();
    world_.actionCounter() += 1;
    if (found) {
        runCommandLine(world_.commandLines[scriptLine_]);
    } else {
        TurnRunner hooks(*this);
        BuiltInContext context{world_, parser_, turn_.room, turn_.effects.roomIsDark, hooks};
        turn_.replyText = runBuiltInVerb(context);
    }
    clearObjectScopes(parser_);
}

void Game::recordExchange() {
    GameState& s = world_.state;
    turn_.replyText.insert(0, " ");
    turn_.turnReply = turn_.analysisMode ? parser_.parseTrace + turn_.replyText : turn_.replyText;
    for (int entry = kHistorySize - 2; entry >= 0; --entry) {
        s.historyCommands[entry + 1] = s.historyCommands[entry];
        s.historyReplies[entry + 1] = s.historyReplies[entry];
    }
    s.historyCommands[0] = echoWithSpeech(parser_.sentenceText, parser_.directSpeech);
    s.historyReplies[0] = turn_.turnReply;
    log("-----------" + turn_.turnReply);
    s.turnCount += 1;
    layoutTranscript();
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

void Game::clickInventory() {
    guarded([this] {
        GameState& s = world_.state;
        turn_.replyText = showInventory(world_);
        for (int entry = kHistorySize - 2; entry >= 0; --entry) {
            s.historyCommands[entry + 1] = s.historyCommands[entry];
            s.historyReplies[entry + 1] = s.historyReplies[entry];
        }
        s.historyCommands[0] = "inventory";
        s.historyReplies[0] = turn_.replyText;
        s.turnCount += 1;
        layoutTranscript();
        log("IVENTORY CLICK");
        log(turn_.replyText);
        log("--------------------");
    });
}

void Game::refreshAfterLoad() {
    submitCommand("refresh");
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
    host_.roomPanelChanged();
}

void Game::showPicture(const PictureChoice& picture) {
    turn_.picture = picture;
    host_.showPicture(picture);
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
    transcript_ = qb::layoutTranscript(world_.state.historyCommands, world_.state.historyReplies);
    turn_.inputBox.clear();
    host_.clearCommandInput();
    host_.transcriptChanged();
}

void Game::appendToReply(std::string_view text) {
    world_.state.historyReplies[0] += "!p " + std::string(text);
    layoutTranscript();
}

void Game::log(std::string_view line) {
    if (auto path = resolvePath(world_.root, kLogName))
        appendToFile(*path, std::string(line) + "\r\n");
}

// --- Scripts ---------------------------------------------------------------

bool Game::findCommandLine() {
    scriptLine_ = qb::findCommandLine(world_, parser_, turn_.enteredCode, turn_.testedItemCarried);
    turn_.lineMatched = scriptLine_ >= 0;
    return turn_.lineMatched;
}

void Game::runCommandLine(const std::string& line) {
    turn_.replyText = fieldText(line, "txt:");
    moveItems(line);
    applyChanges(line, true);
    if (auto points = fieldValue(line, "sco:")) world_.state.score += parseNumber(*points);
    applyReturnCode(line, true);
    applyPronoun(line);
}

void Game::moveItems(const std::string& line) {
    GameState& s = world_.state;
    const int here = s.currentRoom;
    // The scans start at cell 0, which belongs to no item (see world.h).
    if (auto to = fieldValue(line, "mit:")) {
        const int room = parseNumber(*to);
        for (int item = 0; item <= s.itemCount; ++item)
            if (s.itemLocation[item] == here && hasMarker(world_.itemRecord(item), "get:1"))
                s.itemLocation[item] = room;
    }
    if (auto to = fieldValue(line, "mmi:")) {
        const int room = parseNumber(*to);
        for (int item = 0; item <= s.itemCount; ++item)
            if (s.itemLocation[item] == kCarried) s.itemLocation[item] = room;
    }
    if (auto to = fieldValue(line, "mal:")) {
        const int room = parseNumber(*to);
        for (int item = 0; item <= s.itemCount; ++item)
            if (s.itemLocation[item] == here) s.itemLocation[item] = room;
    }
}

void Game::applyChanges(const std::string& line, bool inCommandLine) {
    const auto value = fieldValue(line, "chg:");
    if (!value) return;
    GameState& s = world_.state;
    std::string_view rest = *value;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view element = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);

        std::size_t op = element.find('=');
        if (op == std::string_view::npos) op = findNoCase(element, "x");
        if (op == std::string_view::npos) continue;
        const int subject = parseNumber(element.substr(0, op));
        const std::string_view target = element.substr(op + 1);

        if (subject == 0) {
            world_.previousRoom = s.currentRoom;
            s.currentRoom = parseNumber(target);
            if (inCommandLine)
                enterRoom();
            else
                turn_.roomChangedInPass = true;
        } else if (subject == -1) {
            world_.previousRoom = parseNumber(target);
        } else if (subject >= 1 && subject < kItemCells) {
            int& location = s.itemLocation[subject];
            if (equalsNoCase(target, "ri"))
                location = turn_.testedItemCarried ? kCarried : s.currentRoom;
            else if (equalsNoCase(target, "rm"))
                location = s.currentRoom;
            else
                location = parseNumber(target);
        }
        // Subjects below -1, and item numbers beyond the item cells, do nothing.
    }
}

void Game::applyReturnCode(const std::string& line, bool inCommandLine) {
    const auto value = fieldValue(line, "ret:");
    turn_.returnCode = value ? std::string(trim(*value)) : "1";
    const std::string& code = turn_.returnCode;
    if (code == "2" && !inCommandLine) {
        showRoomPicture();
    } else if (code == "3") {
        turn_.victoryPending = true;
        host_.startVictoryTimer();
    } else if (code == "5") {
        turn_.effects.roomIsDark = true;
        showPicture({PictureChoice::Kind::Dark, 0});
    } else if (code == "6" && inCommandLine) {
        turn_.effects.roomIsDark = false;
        showRoomPicture();
    }
}

void Game::applyPronoun(const std::string& line) {
    const auto value = fieldValue(line, "prn:");
    if (!value) return;
    std::string_view text = *value;
    const bool forced = !text.empty() && text[0] == '+';
    if (forced)
        text.remove_prefix(1);
    else if (!parser_.pendingInput.empty())
        return;
    const int item = parseNumber(text);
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
    for (const std::string& line : world_.beforeLines) {
        if (turn_.victoryScreenOpen) break;
        if (beforeLineFires(line, world_, turn_.testedItemCarried)) runBeforeLine(line);
    }
}

void Game::runBeforeLine(const std::string& line) {
    RoomEffects& e = turn_.effects;
    if (auto text = fieldValue(line, "txt:"); text && !text->empty()) appendToReply(*text);
    if (int n = firstVariant(line, "at:")) e.roomTextVariant = n;
    if (int n = firstVariant(line, "ae:")) e.roomExitVariant = n;
    if (containsNoCase(line, "dk:1")) e.roomIsDark = true;
    if (containsNoCase(line, "ap:")) {
        // Two-digit forms first, so that "ap:1" does not claim "ap:12".
        int found = -1;
        for (int n = 10; n <= 28 && found < 0; ++n)
            if (containsNoCase(line, "ap:" + std::to_string(n))) found = n;
        for (int n = 1; n <= 9 && found < 0; ++n)
            if (containsNoCase(line, "ap:" + std::to_string(n))) found = n;
        if (found < 0 && containsNoCase(line, "ap:0")) found = 0;
        if (found >= 0) e.roomPictureVariant = found;
        if (e.roomPictureVariant >= 1)
            showPicture({PictureChoice::Kind::Alternative, e.roomPictureVariant});
        else
            showPicture({PictureChoice::Kind::Room, world_.state.currentRoom});
    }
    if (auto text = fieldValue(line, "ext:")) e.extraRoomText += *text;
    if (auto text = fieldValue(line, "adt:")) e.addedRoomText += *text;
    moveItems(line);
    applyChanges(line, false);
    if (auto points = fieldValue(line, "sco:")) world_.state.score += parseNumber(*points);
    applyReturnCode(line, false);
    if (!turn_.victoryScreenOpen) applyPronoun(line);
    if (e.roomTextVariant > 0) describeRoom();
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
        for (int cell = 0; cell <= s.itemCount && toDrop > 0; ++cell) {
            if (s.itemLocation[cell] == kCarried) {
                s.itemLocation[cell] = s.currentRoom;
                --toDrop;
            }
        }
        appendToReply(kHandsFull);
    }
}

} // namespace qb
