// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game: the loaded world, its changeable state and the turn.
//
// The host (game screen, terminal front-end, tests) owns one Game for every
// new or loaded game, feeds it the player's input and paints what it reads
// back: the transcript lines, the room panel and the picture choice.  Each
// call returns a TurnResult: what it added and what the host is to do now;
// GameHost only hears of a critical error.
//
// Text going in and out is Windows-1250 (std::string of its bytes): convert
// with fromUtf8/toUtf8 (common/text.h) at the screen or terminal edge.
//
// Errors: loadWorld throws DataError for bad world data before a Game
// exists.  A current room without a record during the game makes the Game
// call GameHost::criticalError and refuse every later call (stopped()).  A
// state file that cannot be written throws DataError out of saveState().
#include "engine/clause_outcome.h"
#include "engine/clause_record.h"
#include "engine/game_host.h"
#include "engine/learner_help.h"
#include "engine/log_file.h"
#include "engine/room_description.h"
#include "engine/transcript.h"
#include "engine/word_knowledge.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "language/random_source.h"
#include "model/world.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

namespace help {
class HelpVocabulary;
class HelpWordsShelf;
} // namespace help

// The return codes of "ret:" the turn acts on; other codes have no effect.
namespace returns {
inline constexpr const char* kPlain = "1";           // a line without "ret:"
inline constexpr const char* kShowRoomPicture = "2"; // before-lines: the room's own picture
inline constexpr const char* kVictory = "3";         // the game is won; commands are ignored
inline constexpr const char* kBlock = "4";           // commands are ignored
inline constexpr const char* kDarken = "5";          // dark room and the dark picture
inline constexpr const char* kLighten = "6";         // command lines: light and the room picture
} // namespace returns

// The screens the game asked for during one call.  The state file has
// already been written where the screen reads it.  Quit, save, load and the
// map disable the game screen while they are open; the dictionary does not.
// TipOfTheDay: the game has just started and the world wants the tip of the
// day shown (the host decides whether it was already shown in this session).
// VictoryTimer: the game is won; the host stops pulling the focus into the
// input box and opens the victory screen two seconds later.
// NewGame: the player typed "restart" and said yes: the host starts a new
// game in place of this one (line_commands.h).
enum class ScreenRequest { Map, Quit, Save, Load, Dictionary, TipOfTheDay, VictoryTimer, NewGame };

// One exchange of the transcript as the history stores it: the command echo
// and the reply with its markup.
struct Exchange {
    std::string command;
    std::string reply;
    bool operator==(const Exchange&) const = default;
};

// What one call into the game (start, a typed line, the inventory picture,
// the refresh after a load) added, for a front-end to show as it is.
struct TurnResult {
    // Text the call appended to the exchange that was the newest before it
    // ("!p " and the text, for each addition); empty when there was none.
    std::string appendedToEarlier;
    // The exchanges the call recorded, oldest first, with their replies as
    // they stand at the end of the call.
    std::vector<Exchange> exchanges;
    // The screens asked for, in order; the host has been told already.
    std::vector<ScreenRequest> screens;
    // The lines appended to the log, without their line ends.
    std::vector<std::string> logLines;
    // The room panel text differs from the one before the call.
    bool roomPanelChanged = false;
    // What changed on the panel, for a front-end that shows only what is
    // new.  The player stands in another room than before the call (a game
    // that starts or is loaded enters its room): the panel is a new room's.
    bool roomEntered = false;
    // The things the panel lists came or went (darkness lists none).
    bool thingsChanged = false;
    // The last clause of the call looked around ("look", a bare "examine").
    bool lookedAround = false;
    // One cell per paragraph of Game::roomPanel() when roomPanelChanged:
    // the paragraph's text was not on the panel before the call.
    std::vector<bool> newPanelParagraphs;
    // The paragraph of Game::roomPanel() that lists the things here, or -1.
    int thingsParagraph = -1;
    // The room panel was rebuilt (perhaps to the same text): repaint it and
    // scroll it to its top.
    bool roomPanelRebuilt = false;
    // How often the transcript was laid out (Game::transcriptLines(), the
    // scroll position back at the top): repaint it when not 0.
    int transcriptLayouts = 0;
    // The command input box is to be emptied.
    bool inputCleared = false;
    // The pictures shown, in order: the last is what the picture box shows.
    std::vector<PictureChoice> pictures;
    // One record per clause the call ran, in order: how it ended and why.
    std::vector<ClauseRecord> clauses;
    // The saved state (what the state file holds) differs from the one
    // before the call: the autosave is due.
    bool stateChanged = false;
};

// The values of the turn loop that are not saved with a game.
struct TurnState {
    std::string replyText; // the reply built by the scripts or the built-in verbs
    std::string turnReply; // what the history records: trace + reply in analysis mode
    bool analysisMode = false;
    std::string returnCode; // the last "ret:" (returns::kPlain for a line without one)
    std::string enteredCode;
    bool testedItemCarried = false;
    bool lineMatched = false;
    bool roomChangedInPass = false;
    bool handsFullWarned = false;
    int clausesNotUnderstood = 0; // clauses of the last typed line whose English was not understood
    ClauseReading clause;         // how the clause that ran last ended
    ClauseRecord asked;        // a clause whose reply asked for a thing; the next line may answer
    int helpReadingsLeft = 0;  // readings the learner help may still try for this typed line
    int helpSentencesLeft = 0; // sentences it may still read one at a time in this line
    bool sentenceBeganWithAnd = false; // the help left out an "and" the sentence began with
    int personThisLine = 0;            // the person a clause of this typed line that ran named last
    // The pronoun memory before the clause ran: the help's readings of it
    // ("here it is" -> "give it to joe") read "it" as the clause did.
    std::array<int, kMaxObjects + 1> pronounsBefore{};
    int candidateBefore = 0;
    bool victoryPending = false; // returns::kVictory ran; the host's timer opens the victory screen
    bool victoryScreenOpen = false;            // the host opened it (lblOpWin "EndScreen")
    std::string inputBox;                      // the command input box as the turn sees it
    std::vector<std::string> pendingSentences; // the sentences of the typed line still to run
    std::string lastTypedLine; // the last line typed that "again" repeats (line_commands.h)
    bool newGameAsked = false; // the last reply asked whether to start a new game
    RoomEffects effects;       // this pass's darkness, variants and texts
    RoomView room;             // the last description of the current room
    PictureChoice picture;     // what the picture box shows
};

// The learner help tries at most this many other readings for one typed
// line (each is one analysis and one command), whatever the line holds.
constexpr int kHelpReadingsPerLine = 24;
// It reads at most this many sentences of one line one at a time (each is a
// turn of its own); what follows is one clause, as the rules read it, so a
// line of up to three sentences is read sentence by sentence.
constexpr int kHelpSentencesPerLine = 2;
// What undo brings back for one turn (engine/undo.h): everything a turn
// changes, and the line that was typed.
struct UndoStep {
    std::string command;
    GameState state;
    int previousRoom = 1;
    ParserState parser;
    TurnState turn;
};

// Before-line passes of one clause stop after this many even if the player
// keeps moving (the loop would never end otherwise); the reply then says so
// and the game goes on.
constexpr int kMaxBeforePasses = 100;

// The longest reply that texts added after the command can make (the
// transcript shows at most 101 lines of 85 characters); beyond it the reply
// ends with kReplyCut.
constexpr std::size_t kMaxReplyBytes = 8000;
constexpr const char* kReplyCut = "(The rest of this reply is left out: it grew too long.)";

class Game {
  public:
    // Takes over a world made by loadWorld (new or loaded game).  `random`
    // draws item 108's location; without one the game uses a generator
    // seeded from the time of day.
    // `lexicon`: the word and verb tables of this very world, indexed once and
    // shared by games of one world (a program that starts many games of one
    // world); without one the game indexes them itself.  `helpWords`: the
    // learner help's tables of the world, built by the first game of it that
    // needs them and shared with the others (learner_help_vocabulary.h);
    // without one the game builds its own.
    Game(World world, GameHost& host, std::unique_ptr<RandomSource> random = nullptr,
         std::shared_ptr<const Lexicon> lexicon = nullptr,
         std::shared_ptr<help::HelpWordsShelf> helpWords = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The end of loading: one before-line pass with its hands-full check,
    // the room panel, the room picture, the transcript; then the tip of the
    // day when the world asks for it.
    TurnResult start();

    // One whole turn for the line typed into the input box (Windows-1250).
    // A final "*" turns on analysis mode for every clause of the line.  An
    // empty line records nothing but still runs the before-lines and
    // redraws the room panel.
    TurnResult submitCommand(std::string_view typedLine);
    // The inventory picture: an "inventory" entry in the transcript; no
    // before-lines, no action counted, no room panel redraw.
    TurnResult clickInventory();
    // After a saved game was loaded: the automatic "refresh" command.
    TurnResult refreshAfterLoad();
    // Takes back the last turn that changed the game (the typed "undo" and
    // Ctrl+Z): "(Undone: take the newspaper)", or "Nothing to undo.".  The
    // room notes stay as they are.
    TurnResult undo();
    bool canUndo() const { return !undoSteps_.empty(); }
    // The host opened the victory screen (its timer fired).
    void victoryScreenOpened();

    // Writes "Quillbrook\data\quicksave.dat" (before the menu, the map and
    // the save/load dialog open).  Throws DataError when it cannot be written.
    void saveState();
    // On activation when the map handed notes back: reads and deletes
    // "Quillbrook\data\quicksavenotes.dat".  False when there was none.
    bool reloadNotes();

    // The transcript: the stored lines, the scroll position and the 13
    // painted line boxes.
    const TranscriptLayout& transcript() const { return transcript_; }
    void setScrollTop(int value) { transcript_.setScrollTop(value); }
    std::vector<StyledLine> visibleTranscript() const;
    StyledLine transcriptLineRuns(int index) const;

    // The room panel: the marked-up text and its paragraphs of runs.
    const std::string& roomPanelText() const { return turn_.room.panelText; }
    std::vector<StyledParagraph> roomPanel() const;

    PictureChoice picture() const { return turn_.picture; }

    // The help for near misses (learner_help.h): on unless switched off.
    void setLearnerHelp(bool on) { learnerHelp_ = on; }
    bool learnerHelp() const { return learnerHelp_; }
    // What the front-end knows of English and Czech words (a real English
    // word is never corrected into another one; Czech lines are read in
    // English).  Without it the help knows the world's words alone.
    void setWordKnowledge(std::shared_ptr<const WordKnowledge> knowledge);

    bool analysisMode() const { return turn_.analysisMode; }
    const std::string& returnCode() const { return turn_.returnCode; }
    bool victoryPending() const { return turn_.victoryPending; }
    bool stopped() const { return stopped_; }

    const World& world() const { return world_; }
    const GameState& state() const { return world_.state; }
    const ParserState& parser() const { return parser_; }
    const TurnState& turn() const { return turn_; }

    // The log every typed line and every reply is appended to.
    static constexpr const char* kLogName = "Quillbrook\\data\\log.txt";

  private:
    friend class TurnRunner;

    // Which kind of script line an action comes from: a few actions differ.
    enum class ScriptKind { CommandLine, BeforeLine };

    void runTurn(std::string_view typedLine, bool logLine = true);
    // Line commands (line_commands.cpp): true when the line was one.
    bool runLineCommand(std::string_view typedLine);
    void recordLineReply(std::string_view typedLine, std::string_view reply);
    std::string takeSentence();
    // Conventions of parser games (game_conventions.cpp).
    bool runAllExcept(const std::string& clause);
    bool answerConvention();
    std::string takeAllFrom(const std::string& placeText, bool surface);
    ParserState probeClause(const std::string& text);
    bool commandsBlocked() const;
    std::string takeTypedLine();
    std::string takePendingClause();
    // Analyses parser_.workText and applies the state changes it asks for.
    void analyseWorkText();
    void executeCommand();
    void finishCommand();
    void recordExchange();
    void shiftHistory();
    void runBeforePasses();
    void openScreen(ScreenRequest screen);
    bool parseClause(const std::string& clause, bool afterConjunction);
    void helpNearMiss(const std::string& clause, bool afterConjunction, const ClauseRecord* asked);
    void teach();
    // Notes the person the clause that ran named, if any.
    void notePersonSpokenTo();
    std::optional<std::string> whereTheThingIs(const std::string& be, bool wordsBefore);
    std::optional<std::string> wayToAPlaceNotVisited();
    const help::HelpVocabulary& helpVocabulary();
    // The learner help's reading before the rules (learner_help.h), and its
    // echo once the clause ran.
    EarlyReading readEarly(const std::string& clause, bool firstClause);
    void echoEarly(const EarlyReading& early);

    // Room panel and picture.
    void describeRoom();
    void showRoomPicture();
    void showPicture(const PictureChoice& picture);
    void enterRoom();
    void layoutTranscript();
    void clearInputBox();
    void appendToReply(std::string_view text);

    // Scripts.
    bool findCommandLine();
    void runCommandLine(const CommandLine& line);
    void beforePass();
    void runBeforeLine(const BeforeLine& line);
    void checkHands();
    // One handler per kind of script action.
    void applyRoomEffects(const ScriptActions& actions);
    void moveItems(const ScriptActions& actions);
    void applyChange(const Change& change, ScriptKind kind);
    void addPoints(const ScriptActions& actions);
    void applyReturnCode(const ScriptActions& actions, ScriptKind kind);
    void applyPronoun(const ScriptActions& actions);

    void log(std::string_view line);
    // Runs one call from outside: a critical error stops the game; the
    // result collects what the call added.  `before` is the saved state
    // before the call when the caller has a copy already.
    template <class F> TurnResult guarded(F&& body, const GameState* before = nullptr);

    // Undo (game_undo.cpp).
    UndoStep undoStep(std::string_view typedLine) const;
    void keepUndoStep(UndoStep step);
    void takeBack();
    void runUndo();

    World world_;
    LogFile log_; // kLogName below the world's root, kept open
    GameHost& host_;
    std::unique_ptr<RandomSource> random_;
    std::shared_ptr<const Lexicon> sharedLexicon_;
    const Lexicon& lexicon_; // *sharedLexicon_
    ParserState parser_;
    TurnState turn_;
    TranscriptLayout transcript_;
    TranscriptCache transcriptCache_;
    int scriptLine_ = -1; // the command line findCommandLine chose
    TurnResult result_;   // what the current call has added so far
    int exchangesAdded_ = 0;
    bool stopped_ = false;
    bool transcriptStale_ = false; // laid out at the end of the current call
    bool learnerHelp_ = true;
    // The words the learner help knows, built (or taken from the shelf)
    // when it first helps.
    std::unique_ptr<help::HelpVocabulary> helpVocabulary_;
    std::shared_ptr<help::HelpWordsShelf> helpWords_;
    std::shared_ptr<const WordKnowledge> wordKnowledge_;
    std::string unknownCzech_; // the clause's Czech word without English
    // The person a clause that ran last named ("hello joe", "ask joe about
    // the gang"): a question that names nobody goes to them.  A hint for
    // the help only, kept out of the game's state.
    int personSpokenTo_ = 0;
    // The last line's clause with the word the help offered ("Did you mean
    // THROW?"): a "yes" on the next line runs it.
    std::string offeredLine_;
    std::deque<UndoStep> undoSteps_; // newest last, at most kUndoTurns
};

} // namespace qb
