// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave: kept after the turns that changed the game, removed by a
// win, refused (and put aside, never deleted) when damaged.
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "engine/autosave_keeper.h"
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "model/autosave.h"
#include "model/autosave_writer.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

namespace fs = std::filesystem;

class Autosave : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world",
                                                "quillbrook-autosave-test");
        game_ = std::make_unique<Game>(loadWorld(root_), host_, std::make_unique<SeededRandom>(1));
        game_->start();
    }
    // A typed line, kept as a front-end keeps it.
    void play(const char* line) {
        keeper_.afterCall(*game_, game_->submitCommand(line).stateChanged);
    }
    // What is on disk once the writer has done what it was asked.
    std::string autosaveText() const {
        AutosaveWriter::shared().settle();
        return readFileBytes(systemPath(root_, files::kAutosave)).value_or("(missing)");
    }

    fs::path root_;
    // Declared before game_, so it is destroyed after the game that was given it.
    QuietHost host_;
    std::unique_ptr<Game> game_;
    AutosaveKeeper keeper_;
};

TEST_F(Autosave, KeptAfterEachTurnAndLoadedAsASlotIs) {
    // Starting a game writes no autosave; the first one comes from a turn.
    EXPECT_FALSE(autosaveExists(root_));
    play("east");
    play("take hat");
    EXPECT_EQ(autosaveText(), composeStateFile(game_->world()));
    // The autosave is copied unchanged over the state file, and the usual loader then reads it in
    // SavedGame mode, the path a slot takes.
    const AutosavedGame kept = loadAutosaveIntoStateFile(root_, game_->world());
    EXPECT_EQ(kept.roomName, "Store");
    EXPECT_EQ(readFileBytes(systemPath(root_, files::kStateFile)), autosaveText());
    World loaded = loadWorld(root_, LoadMode::SavedGame);
    EXPECT_EQ(loaded.state, game_->state());
}

TEST_F(Autosave, AWonGameIsNotKept) {
    for (const char* line : {"east", "take brass lamp", "west", "north", "descend", "type 1234"})
        play(line);
    // Without this the check after the win would also pass if no autosave had ever been written.
    ASSERT_TRUE(autosaveExists(root_));
    play("take the gold coins");
    ASSERT_TRUE(game_->victoryPending());
    EXPECT_FALSE(autosaveExists(root_));
    keeper_.keep(*game_); // leaving the won game
    EXPECT_FALSE(autosaveExists(root_));
}

// Only the newest owner's game is written: a game screen going away (an old
// keeper) cannot write its game over the one that took its place, nor bring
// back an autosave removed by a new game on purpose.
TEST_F(Autosave, AnOldGameNeverLandsAfterANewerOneOrAfterARemoval) {
    play("east");
    play("take hat");
    const std::string oldGame = autosaveText();

    Game newer(loadWorld(root_), host_, std::make_unique<SeededRandom>(1));
    newer.start();
    AutosaveKeeper newerKeeper;
    newerKeeper.afterCall(newer, newer.submitCommand("north").stateChanged);
    play("drop hat"); // the old screen, after the new one took over
    EXPECT_EQ(keeper_.keep(*game_), std::nullopt);
    EXPECT_EQ(autosaveText(), composeStateFile(newer.world()));
    EXPECT_NE(autosaveText(), oldGame);

    newerKeeper.startOver(root_); // restart: a new game in place of this one
    EXPECT_FALSE(autosaveExists(root_));
    play("east");
    keeper_.keep(*game_);
    EXPECT_FALSE(autosaveExists(root_)) << "an old game came back after the removal";
    Game restarted(loadWorld(root_), host_, std::make_unique<SeededRandom>(1));
    restarted.start();
    newerKeeper.afterCall(restarted, restarted.submitCommand("east").stateChanged);
    EXPECT_EQ(autosaveText(), composeStateFile(restarted.world())); // the keeper goes on

    removeAutosave(root_); // as the continue question's NO does it
    newerKeeper.afterCall(restarted, restarted.submitCommand("west").stateChanged);
    EXPECT_FALSE(autosaveExists(root_));
}

// A write that fails (here: "saved" is a file, not a folder) is told once,
// at the next call, and again only after writes worked in between.
TEST_F(Autosave, AFailedWriteIsToldOnceUntilOneWorksAgain) {
    const fs::path saved = systemPath(root_, files::kAutosave).parent_path();
    fs::remove_all(saved);
    writeFileAtomic(saved, "in the way");
    auto call = [this](const char* line) {
        auto told = keeper_.afterCall(*game_, game_->submitCommand(line).stateChanged);
        AutosaveWriter::shared().settle();
        return told;
    };
    EXPECT_EQ(call("east"), std::nullopt); // written behind the turn: told at the next call
    const auto told = call("west");
    ASSERT_TRUE(told);
    EXPECT_NE(told->find("The game could not be kept on disk: "), std::string::npos) << *told;
    EXPECT_NE(told->find("autosave.sav"), std::string::npos) << *told;
    EXPECT_EQ(call("east"), std::nullopt);
    EXPECT_EQ(call("west"), std::nullopt);

    fs::remove(saved);
    fs::create_directories(saved);
    EXPECT_EQ(call("east"), std::nullopt);
    EXPECT_EQ(call("west"), std::nullopt);
    EXPECT_EQ(autosaveText(), composeStateFile(game_->world()));

    fs::remove_all(saved);
    writeFileAtomic(saved, "in the way");
    EXPECT_EQ(call("east"), std::nullopt);
    EXPECT_TRUE(keeper_.keep(*game_)) << "leaving tells it at once";
}

TEST_F(Autosave, ADamagedOneIsRefusedNamingTheFileAndPutAside) {
    play("east");
    const std::string whole = autosaveText();
    std::string otherWorld = whole;
    // The pattern is 7 characters long: two line breaks of 2 and " 18" between them. If the
    // world's item count changes, find gives npos and replace throws.
    otherWorld.replace(otherWorld.find("\r\n 18\r\n"), 7, "\r\n 17\r\n"); // the item count
    std::string strangeRoom = whole;
    strangeRoom.replace(strangeRoom.find("\r\n 3\r\n"), 5, "\r\n 42\r\n"); // the current room
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"no !end", whole.substr(0, whole.rfind("!end"))},
        {"another world", otherWorld},
        {"a room the world lacks", strangeRoom},
        {"not a state file", "hello\r\n"},
    };
    const fs::path file = systemPath(root_, files::kAutosave);
    int number = 0;
    for (const auto& c : cases) {
        writeFileAtomic(file, c.text);
        // The check has to throw a DataError that names the autosave. ADD_FAILURE notes a missing
        // one without ending the test, so the remaining cases still run.
        try {
            checkAutosave(root_, game_->world());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), files::kAutosave) << c.what;
        }
        // Loading has to refuse the file by itself, without relying on the check before it. This
        // comes before the file is put aside, while it is still in its place.
        EXPECT_THROW(loadAutosaveIntoStateFile(root_, game_->world()), DataError) << c.what;
        const std::string keptAs = setAutosaveAside(root_);
        ++number;
        // The first damaged file gets the plain name and later ones a number, from "-2" up to "-6"
        // for the six cases, so no earlier one is overwritten.
        EXPECT_EQ(keptAs, number == 1 ? "Quillbrook\\saved\\autosave-damaged.sav"
                                      : "Quillbrook\\saved\\autosave-damaged-" +
                                            std::to_string(number) + ".sav");
        EXPECT_FALSE(autosaveExists(root_));
        EXPECT_EQ(readFileBytes(systemPath(root_, keptAs)), c.text) << c.what;
    }
    const std::string note = damagedAutosaveNote("Quillbrook\\saved\\autosave.sav, line 3: x",
                                                 "Quillbrook\\saved\\autosave-damaged.sav");
    EXPECT_NE(note.find("autosave.sav"), std::string::npos);
    EXPECT_NE(note.find("a new game starts"), std::string::npos);
}

} // namespace
} // namespace qb
