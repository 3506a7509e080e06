// SPDX-License-Identifier: GPL-3.0-or-later
// Undo: what a turn changed comes back, the notes stay, the history shows
// what was undone; twenty turns deep; nothing to undo at the start and
// after a load.
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "engine/undo.h"

#include "model/state_file.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

namespace fs = std::filesystem;

class Undo : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world", "quillbrook-undo-test");
        start(LoadMode::NewGame);
    }
    void start(LoadMode mode) {
        game_ = std::make_unique<Game>(loadWorld(root_, mode), host_,
                                       std::make_unique<SeededRandom>(1));
        game_->start();
    }
    const std::string& newestCommand() const { return game_->state().historyCommands[0]; }
    const std::string& newestReply() const { return game_->state().historyReplies[0]; }
    // A note for `room` as the map hands notes back.
    void writeNote(int room, const std::string& note) {
        GameState notes = game_->state();
        notes.roomNotes[room] = note;
        writeNotesHandBack(root_, notes);
        ASSERT_TRUE(game_->reloadNotes());
    }

    fs::path root_;
    QuietHost host_;
    std::unique_ptr<Game> game_;
};

TEST_F(Undo, TakesBackEverythingATurnChangedButTheNotes) {
    const GameState atStart = game_->state();
    game_->submitCommand("north");
    const GameState inSaloon = game_->state();
    const int previousRoom = game_->world().previousRoom;
    // Place, things, score, turns, the action counter and a pronoun change.
    const TurnResult given = game_->submitCommand("give letter to bartender");
    ASSERT_TRUE(given.stateChanged);
    ASSERT_EQ(game_->state().score, 20);
    ASSERT_NE(game_->state().itemLocation[10], inSaloon.itemLocation[10]);
    writeNote(2, "the bartender knows the code");

    const TurnResult undone = game_->submitCommand("undo");
    EXPECT_TRUE(undone.stateChanged);
    EXPECT_TRUE(undone.roomPanelRebuilt);
    ASSERT_EQ(undone.exchanges.size(), 1u);
    EXPECT_EQ(undone.exchanges[0].command, "undo");
    EXPECT_EQ(undone.exchanges[0].reply, " (Undone: give letter to bartender)");
    GameState expected = inSaloon;
    expected.roomNotes[2] = "the bartender knows the code"; // the notes stay
    // The history as it was, with the undo's own line on top.
    for (int entry = kHistorySize - 1; entry > 0; --entry) {
        expected.historyCommands[entry] = expected.historyCommands[entry - 1];
        expected.historyReplies[entry] = expected.historyReplies[entry - 1];
    }
    expected.historyCommands[0] = "undo";
    expected.historyReplies[0] = " (Undone: give letter to bartender)";
    EXPECT_EQ(game_->state(), expected);
    EXPECT_EQ(game_->world().previousRoom, previousRoom);

    // The turn before goes too: back on the street, where the game began.
    game_->submitCommand("UNDO.");
    EXPECT_EQ(newestReply(), " (Undone: north)");
    EXPECT_EQ(game_->state().currentRoom, atStart.currentRoom);
    EXPECT_EQ(game_->state().turnCount, atStart.turnCount);
    EXPECT_EQ(game_->state().itemLocation, atStart.itemLocation);
    EXPECT_EQ(game_->state().roomKnown, atStart.roomKnown);
    EXPECT_EQ(game_->state().roomNotes[2], "the bartender knows the code");
    EXPECT_NE(game_->roomPanelText().find("main street"), std::string::npos);
    EXPECT_FALSE(game_->canUndo());
}

TEST_F(Undo, TwentyTurnsDeepThenNothing) {
    game_->submitCommand("undo");
    EXPECT_EQ(newestReply(), std::string(" ") + kNothingToUndo);
    EXPECT_EQ(game_->state().turnCount, 0); // no turn counted

    for (std::size_t turn = 1; turn <= kUndoTurns + 5; ++turn)
        game_->submitCommand(turn % 2 ? "east" : "west");
    const int turns = game_->state().turnCount;
    for (std::size_t undo = 0; undo < kUndoTurns; ++undo) {
        game_->submitCommand("undo");
        ASSERT_EQ(newestReply().rfind(" (Undone: ", 0), 0u) << undo;
    }
    EXPECT_EQ(game_->state().turnCount, turns - static_cast<int>(kUndoTurns));
    const GameState deepest = game_->state();
    game_->submitCommand("undo");
    EXPECT_EQ(newestReply(), std::string(" ") + kNothingToUndo);
    EXPECT_EQ(game_->state().currentRoom, deepest.currentRoom);
    EXPECT_EQ(game_->state().turnCount, deepest.turnCount);
}

TEST_F(Undo, ALoadedGameHasNothingToUndo) {
    game_->submitCommand("east");
    game_->submitCommand("take hat");
    game_->saveState();
    start(LoadMode::SavedGame);
    game_->refreshAfterLoad(); // part of the load, not a turn to take back
    const TurnResult result = game_->submitCommand("undo");
    EXPECT_EQ(newestReply(), std::string(" ") + kNothingToUndo);
    EXPECT_EQ(game_->state().currentRoom, 3);
    EXPECT_EQ(game_->state().itemLocation[13], kCarried); // the hat stays taken
    EXPECT_FALSE(result.roomPanelRebuilt);
}

TEST(UndoCommand, OnlyTheWordAlone) {
    for (const char* line : {"undo", "UNDO", " Undo. ", "undo!"})
        EXPECT_TRUE(isUndoCommand(line)) << line;
    for (const char* line : {"", "undo the knot", "undone", "redo", "u", "undo*"})
        EXPECT_FALSE(isUndoCommand(line)) << line;
}

} // namespace
} // namespace qb
