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
    std::string autosaveText() const {
        return readFileBytes(systemPath(root_, files::kAutosave)).value_or("(missing)");
    }

    fs::path root_;
    QuietHost host_;
    std::unique_ptr<Game> game_;
    AutosaveKeeper keeper_;
};

TEST_F(Autosave, KeptAfterEachTurnAndLoadedAsASlotIs) {
    EXPECT_FALSE(autosaveExists(root_));
    play("east");
    play("take hat");
    EXPECT_EQ(autosaveText(), composeStateFile(game_->world()));
    const AutosavedGame kept = loadAutosaveIntoStateFile(root_, game_->world());
    EXPECT_EQ(kept.roomName, "Store");
    EXPECT_EQ(readFileBytes(systemPath(root_, files::kStateFile)), autosaveText());
    World loaded = loadWorld(root_, LoadMode::SavedGame);
    EXPECT_EQ(loaded.state, game_->state());
}

TEST_F(Autosave, AWonGameIsNotKept) {
    for (const char* line : {"east", "take brass lamp", "west", "north", "descend", "type 1234"})
        play(line);
    ASSERT_TRUE(autosaveExists(root_));
    play("take the gold coins");
    ASSERT_TRUE(game_->victoryPending());
    EXPECT_FALSE(autosaveExists(root_));
    keeper_.keep(*game_); // leaving the won game
    EXPECT_FALSE(autosaveExists(root_));
}

TEST_F(Autosave, ADamagedOneIsRefusedNamingTheFileAndPutAside) {
    play("east");
    const std::string whole = autosaveText();
    std::string otherWorld = whole;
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
        try {
            checkAutosave(root_, game_->world());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), files::kAutosave) << c.what;
        }
        EXPECT_THROW(loadAutosaveIntoStateFile(root_, game_->world()), DataError) << c.what;
        const std::string keptAs = setAutosaveAside(root_);
        ++number;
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
