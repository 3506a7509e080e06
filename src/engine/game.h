#pragma once
// One game: the loaded world, its changeable state and the turn.
//
// The host (game screen, terminal front-end, tests) owns one Game for every
// new or loaded game, feeds it the player's input and paints what it reads
// back: the transcript lines, the room panel and the picture choice.  The
// engine asks the host for what only a screen can do through GameHost.
//
// Text going in and out is Windows-1250 (std::string of its bytes): convert
// with fromUtf8/toUtf8 (common/text.h) at the screen or terminal edge.
//
// Errors: loadWorld throws DataError for bad world data before a Game
// exists.  A current room without a record during the game makes the Game
// call GameHost::criticalError and refuse every later call (stopped()).  A
// state file that cannot be written throws DataError out of saveState().
#include "engine/game_host.h"
#include "engine/room_description.h"
#include "engine/transcript.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "language/random_source.h"
#include "model/world.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The values of the turn loop that are not saved with a game.
struct TurnState {
    std::string replyText; // the reply built by the scripts or the built-in verbs
    std::string turnReply; // what the history records: trace + reply in analysis mode
    bool analysisMode = false;
    std::string returnCode; // the last "ret:" ("1" for a line without one)
    std::string enteredCode;
    bool testedItemCarried = false;
    bool lineMatched = false;
    bool roomChangedInPass = false;
    bool handsFullWarned = false;
    int clausesNotUnderstood = 0;   // clauses of the last typed line that were not understood
    bool victoryPending = false;    // "ret:3" ran; the host's timer opens the victory screen
    bool victoryScreenOpen = false; // the host opened it (lblOpWin "EndScreen")
    std::string inputBox;           // the command input box as the turn sees it
    RoomEffects effects;            // this pass's darkness, variants and texts
    RoomView room;                  // the last description of the current room
    PictureChoice picture;          // what the picture box shows
};

// Before-line passes of one clause stop after this many even if the player
// keeps moving (the loop would never end otherwise); the reply then says so
// and the game goes on.
constexpr int kMaxBeforePasses = 100;

class Game {
  public:
    // Takes over a world made by loadWorld (new or loaded game).  `random`
    // draws item 108's location; without one the game uses a generator
    // seeded from the time of day.
    Game(World world, GameHost& host, std::unique_ptr<RandomSource> random = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The end of loading: one before-line pass with its hands-full check,
    // the room panel, the room picture, the transcript; then the tip of the
    // day when the world asks for it.
    void start();

    // One whole turn for the line typed into the input box (Windows-1250).
    // A final "*" turns on analysis mode for every clause of the line.  An
    // empty line records nothing but still runs the before-lines and
    // redraws the room panel.
    void submitCommand(std::string_view typedLine);
    // The inventory picture: an "inventory" entry in the transcript; no
    // before-lines, no action counted, no room panel redraw.
    void clickInventory();
    // After a saved game was loaded: the automatic "refresh" command.
    void refreshAfterLoad();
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

    void runTurn(std::string_view typedLine);
    // Analyses parser_.workText and applies the state changes it asks for.
    void analyseWorkText();
    void executeCommand();
    void recordExchange();
    void runBeforePasses();
    bool parseClause(const std::string& clause, bool afterConjunction);
    void helpNearMiss(const std::string& clause, bool afterConjunction);

    // Room panel and picture.
    void describeRoom();
    void showRoomPicture();
    void showPicture(const PictureChoice& picture);
    void enterRoom();
    void layoutTranscript();
    void appendToReply(std::string_view text);

    // Scripts.
    bool findCommandLine();
    void runCommandLine(const std::string& line);
    void beforePass();
    void runBeforeLine(const std::string& line);
    void checkHands();
    void moveItems(const std::string& line);
    void applyChanges(const std::string& line, bool inCommandLine);
    void applyReturnCode(const std::string& line, bool inCommandLine);
    void applyPronoun(const std::string& line);

    void log(std::string_view line);
    template <class F> void guarded(F&& body);

    World world_;
    GameHost& host_;
    std::unique_ptr<RandomSource> random_;
    Lexicon lexicon_;
    ParserState parser_;
    TurnState turn_;
    TranscriptLayout transcript_;
    int scriptLine_ = -1; // the command line findCommandLine chose
    bool stopped_ = false;
    bool learnerHelp_ = true;
};

} // namespace qb
