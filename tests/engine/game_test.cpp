// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "engine/transcript.h"

#include "common/data_error.h"
#include "common/files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

namespace fs = std::filesystem;

// One game of a world folder with the random draws seeded with 1.
struct Session {
    // The constructor stores the path and nothing else. `game` stays null until newGame() or
    // loadGame() has run, so submit() and newestReply() need one of them first.
    explicit Session(fs::path root) : root(std::move(root)) {}
    void newGame() { start(LoadMode::NewGame); }
    // As the load dialog restarts the game: the state file, then "refresh".
    void loadGame() {
        start(LoadMode::SavedGame);
        // This has to follow start(), which puts the loaded game into `game`. If start() throws,
        // the line is not reached and the old game is not refreshed.
        game->refreshAfterLoad();
    }
    // The turn; returns how many exchanges it recorded.
    int submit(const char* line) {
        const int before = game->state().turnCount;
        game->submitCommand(line);
        return game->state().turnCount - before;
    }
    // The reference points into the running game's history, whose entry 0 is the newest. The next
    // turn puts another reply there, and a restart destroys the game that owns it, so use it at
    // once or copy it.
    const std::string& newestReply() const { return game->state().historyReplies[0]; }

    fs::path root;
    // Declared before `game` so that it is destroyed after it, because the game is handed this
    // host. It also lives on across restarts, so a message recorded by one game is still there in
    // the next.
    QuietHost host;
    std::unique_ptr<Game> game;

  private:
    void start(LoadMode mode) {
        World world = loadWorld(root, mode); // throws before the running game is replaced
        // Each start gets a fresh generator with seed 1, so a new game and a loaded one both begin
        // at the same point of the random sequence.
        game = std::make_unique<Game>(std::move(world), host, std::make_unique<SeededRandom>(1));
        game->start();
    }
};

// A private copy of the fixture world; `extraBeforeLines` go in front of the
// before-lines' end marker.
fs::path copyFixture(const std::string& name, const std::string& extraBeforeLines = {}) {
    const fs::path target = qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world",
                                                            "quillbrook-engine-test-" + name);
    if (!extraBeforeLines.empty()) {
        const fs::path file = target / "Quillbrook/data/beforecom.dat";
        std::string text = *readFileBytes(file);
        text.insert(text.find("!end"), extraBeforeLines);
        writeFileAtomic(file, text);
    }
    return target;
}

TEST(Game, ARoomWithoutRecordStopsTheGameThroughTheHost) {
    const fs::path root = copyFixture("critical");
    QuietHost host;
    World world = loadWorld(root);
    // Set after loading, so the loader does not see the bad room, and before the world is moved
    // into the game.
    world.state.currentRoom = 9;
    Game game(std::move(world), host, std::make_unique<SeededRandom>(1));
    game.start();
    EXPECT_TRUE(game.stopped());
    EXPECT_EQ(host.criticalMessage, "Critical error has occured.");
    // A stopped game ignores commands: the turn counter stays at 0.
    game.submitCommand("look");
    EXPECT_EQ(game.state().turnCount, 0);
}

TEST(Game, AMoveIntoAMissingRoomIsCriticalToo) {
    // Cell 0 is the current room. Once the player stands in room 6 the condition holds and
    // "chg:0=42" sends him to a room that has no record.
    const fs::path root = copyFixture("critical-move", "con:0=6/chg:0=42/\r\n");
    Session session(root);
    session.newGame();
    session.submit("north");
    session.submit("pull"); // into the back room, whose before-line moves on to room 42
    EXPECT_TRUE(session.game->stopped());
    EXPECT_EQ(session.host.criticalMessage, "Critical error has occured.");
}

TEST(Game, EndlessMovesOfTheBeforeLinesStopAfterAHundredPasses) {
    // The two lines feed each other: room 1 leads to room 3 and room 3 back to room 1, so without
    // a limit the passes would not end.
    const fs::path root = copyFixture("endless", "con:0=1/chg:0=3/\r\ncon:0=3/chg:0=1/\r\n");
    Session session(root);
    session.newGame();
    EXPECT_EQ(session.submit("look"), 1);
    EXPECT_FALSE(session.game->stopped());
    const std::string note =
        "(The world moved me on a hundred times in one turn, so I stay where I am now.)";
    const std::string& reply = session.newestReply();
    // Guards the subtraction below. With a reply shorter than the note the unsigned difference
    // would wrap round and substr() would throw.
    ASSERT_GE(reply.size(), note.size());
    EXPECT_EQ(reply.substr(reply.size() - note.size()), note);
    // The game goes on.
    EXPECT_EQ(session.submit("score"), 1);
}

TEST(Game, AFiringBeforeLineEndsTheBlockOfTheVictoryCode) {
    // The line needs room 5 and item 18 at location 0. It has "txt:" but no "ret:", which gives
    // the return code "1". Victory stays pending, yet the next "look" still counts as a turn.
    const fs::path root = copyFixture("unblock", "con:0=5:18=0/txt:The coins are heavy./\r\n");
    Session session(root);
    session.newGame();
    for (const char* command : {"east", "take brass lamp", "west", "north", "descend", "type 1234"})
        session.submit(command);
    session.submit("take coins");
    EXPECT_TRUE(session.game->victoryPending());
    EXPECT_EQ(session.game->returnCode(), "1"); // the before-line without "ret:"
    EXPECT_EQ(session.submit("look"), 1);       // the command was carried out
}

TEST(Game, SaveAndLoadKeepTheTranscriptAndStartAfresh) {
    const fs::path root = copyFixture("save-load");
    Session session(root);
    session.newGame();
    for (const char* command : {"east", "take hat", "wear hat", "west", "north", "look"})
        session.submit(command);
    // A copy, not a reference, because the move south below changes the live state. Without that
    // move the load could do nothing and the comparison would still pass.
    const GameState saved = session.game->state();
    const auto lines = session.game->transcript().lines;
    session.game->saveState();

    session.submit("south");
    session.loadGame();
    // The automatic refresh leaves no trace.
    EXPECT_EQ(session.game->state(), saved);
    EXPECT_EQ(session.game->transcript().lines, lines);
    EXPECT_EQ(session.game->world().previousRoom, 1);
    EXPECT_EQ(session.game->returnCode(), "");
    // previousRoom 1 after a load: the street's way is offered as "back".
    EXPECT_EQ(session.game->turn().room.exitsSentence, "I can go !idowni! or !iback southi!.");
}

TEST(Game, ABrokenStateFileIsRefusedAndTheRunningGameKept) {
    const fs::path root = copyFixture("broken-load");
    Session session(root);
    session.newGame();
    session.submit("east");
    writeFileAtomic(root / "Quillbrook/data/quicksave.dat", "Street\r\n 0\r\n 1\r\n");
    // loadWorld() throws on the three-line state file before `game` is assigned, so the player is
    // still in room 3 and can walk back west to room 1.
    EXPECT_THROW(session.loadGame(), DataError);
    EXPECT_EQ(session.game->state().currentRoom, 3);
    session.submit("west");
    EXPECT_EQ(session.game->state().currentRoom, 1);
}

// The panel paragraph of the turn's result that lists the things, as text.
std::string thingsParagraph(const Game& game, const TurnResult& result) {
    const auto panel = game.roomPanel();
    if (result.thingsParagraph < 0 || result.thingsParagraph >= static_cast<int>(panel.size()))
        return {};
    return plainText(panel[result.thingsParagraph]);
}

// What a turn changed on the room panel: the room entered, the things that
// came or went (darkness lists none), the paragraphs that are new, looking
// around.  The cellar is dark here until the hat is worn as well.
TEST(Game, TheTurnResultSaysWhatChangedOnThePanel) {
    const fs::path root = copyFixture("panel", "con:0=4:13x-99/dk:1/ret:5/\r\n");
    // The built-ins refuse in the dark; the world's own lines do not.
    const fs::path commands = root / "Quillbrook/data/commands.dat";
    std::string text = *readFileBytes(commands);
    text.insert(text.find("!end"), "601013/con:0=4/chg:13=-99/txt:I put on the hat./\r\n"
                                   "201012/con:0=4/chg:12=4/txt:I put the lamp down./\r\n");
    writeFileAtomic(commands, text);
    Session play(root);
    play.newGame();
    Game& game = *play.game;
    for (const char* line : {"east", "take brass lamp", "take hat", "take old lamp"})
        game.submitCommand(line);

    TurnResult r = game.submitCommand("examine boots");
    EXPECT_TRUE(r.roomPanelChanged); // "I notice some boots" -> "I can see the boots"
    EXPECT_FALSE(r.thingsChanged);
    EXPECT_FALSE(r.roomEntered);
    ASSERT_EQ(r.newPanelParagraphs.size(), game.roomPanel().size());
    EXPECT_TRUE(r.newPanelParagraphs.at(r.thingsParagraph));
    EXPECT_EQ(thingsParagraph(game, r), "I can only see the boots.");
    EXPECT_FALSE(r.newPanelParagraphs.at(0)); // the description stays

    r = game.submitCommand("west");
    EXPECT_TRUE(r.roomEntered);
    r = game.submitCommand("north and south");
    EXPECT_FALSE(r.roomEntered) << "back in the room it started in";
    game.submitCommand("north");
    game.submitCommand("down");
    ASSERT_EQ(game.state().currentRoom, 4);
    r = game.submitCommand("drop old lamp");
    EXPECT_FALSE(r.thingsChanged) << "nothing shows in the dark";
    EXPECT_EQ(r.thingsParagraph, -1);
    r = game.submitCommand("wear hat");
    EXPECT_TRUE(r.roomPanelChanged) << play.newestReply() << "\n" << game.roomPanelText();
    EXPECT_FALSE(r.roomEntered);
    EXPECT_TRUE(r.thingsChanged) << "the light shows the lamp";
    EXPECT_EQ(thingsParagraph(game, r), "I can only see the old lamp.");
    EXPECT_TRUE(r.newPanelParagraphs.at(r.thingsParagraph));
    EXPECT_FALSE(r.lookedAround);

    EXPECT_TRUE(game.submitCommand("look").lookedAround);
    EXPECT_FALSE(game.submitCommand("").lookedAround) << "no clause looked around";
    EXPECT_TRUE(game.submitCommand("take old lamp and look").lookedAround);
    EXPECT_FALSE(game.submitCommand("look and drop old lamp").lookedAround);
}

TEST(Game, TheScreenGetsThirteenPaintedLineBoxesAndTheRoomPanelRuns) {
    const fs::path root = copyFixture("runs");
    Session session(root);
    session.newGame();
    session.submit("east");
    auto boxes = session.game->visibleTranscript();
    // One exchange fills three lines (echo, reply, empty prompt), but the list is padded to the
    // full thirteen boxes. The size is asserted because the checks below index into it.
    ASSERT_EQ(boxes.size(), 13u);
    EXPECT_EQ(boxes[0], (StyledLine{{RunStyle::Echo, "east"}}));
    EXPECT_EQ(plainText(boxes[1]), " Okay, I go to the east.");
    EXPECT_EQ(boxes[2], (StyledLine{{RunStyle::Echo, "  "}}));
    EXPECT_TRUE(boxes[3].empty());
    auto panel = session.game->roomPanel();
    ASSERT_EQ(panel.size(), 3u);
    EXPECT_EQ(panel[2], (StyledParagraph{{RunStyle::Ordinary, "I can go "},
                                         {RunStyle::Highlighted, "back west"},
                                         {RunStyle::Ordinary, "."}}));
}

} // namespace
} // namespace qb
