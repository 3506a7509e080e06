// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a state file, copying it into a slot and checking a slot go through
// one reader of the layout: a damaged file is refused by all of them, never
// read with its values shifted by one and never copied into a slot that then
// no longer loads.
#include "common/data_error.h"
#include "common/files.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace qb {
namespace {
namespace fs = std::filesystem;

class StateLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = qb::testing::scratchCopyOfWorld("tests/fixtures/foundation", "qb-layout");
        fs::create_directories(root / "Quillbrook" / "saved");
        world = loadWorld(root);
        // A game just begun: most history lines are empty, which is where a
        // reader that skips blank lines between numbers goes furthest astray.
        world.state.score = 5;
        world.state.historyCommands[0] = ">look";
        world.state.historyReplies[0] = " I am in the hall.";
    }
    void TearDown() override { fs::remove_all(root); }

    World world;
    fs::path root;
};

TEST_F(StateLayoutTest, ReadingAndCopyingAgreeOnDamagedFiles) {
    const auto good = splitLines(composeStateFile(world));
    const std::size_t firstItem = 5;
    const std::size_t roomCountLine = firstItem + world.state.itemCount + 40;
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;
    } cases[] = {
        {"an item line lacks its second number", [&](auto& l) { l[firstItem] = "-1"; }},
        {"an item line holds a third number", [&](auto& l) { l[firstItem] = l[firstItem] + " 7"; }},
        {"an item line is split over two lines",
         [&](auto& l) {
             l[firstItem] = "-1";
             l.insert(l.begin() + firstItem + 1, " 0");
         }},
        {"a blank line before the score", [&](auto& l) { l.insert(l.begin() + 1, ""); }},
        {"a history line is missing", [&](auto& l) { l.erase(l.begin() + firstItem + 20); }},
        {"a visit line is missing", [&](auto& l) { l.erase(l.begin() + roomCountLine + 1); }},
        {"two numbers on the score line", [&](auto& l) { l[1] = " 5  3"; }},
    };
    const std::string slot = "Quillbrook\\saved\\saved1.sav";
    for (const auto& c : cases) {
        auto lines = good;
        c.damage(lines);
        const std::string text = joinLines(lines);
        writeFileAtomic(root / "Quillbrook" / "data" / "quicksave.dat", text);
        bool readRefused = false, copyRefused = false;
        try {
            parseStateFile(text, files::kStateFile);
        } catch (const DataError&) {
            readRefused = true;
        }
        try {
            copyStateFile(root, files::kStateFile, slot);
        } catch (const DataError&) {
            copyRefused = true;
        }
        EXPECT_TRUE(readRefused) << c.what << ": read with shifted values";
        EXPECT_TRUE(copyRefused) << c.what << ": copied into a slot";
    }

    // The undamaged file goes through both, and the copy reads back the same.
    writeFileAtomic(root / "Quillbrook" / "data" / "quicksave.dat", joinLines(good));
    copyStateFile(root, files::kStateFile, slot);
    GameState copied;
    readStateFile(root, slot, copied);
    EXPECT_EQ(copied, world.state);
}

TEST_F(StateLayoutTest, ErrorsNameTheLineThatIsWrong) {
    auto lines = splitLines(composeStateFile(world));
    lines[6] = "-1";
    try {
        parseStateFile(joinLines(lines), "saved2.sav");
        FAIL() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "saved2.sav");
        EXPECT_EQ(e.line(), 7);
    }
}

} // namespace
} // namespace qb
