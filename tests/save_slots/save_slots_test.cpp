// SPDX-License-Identifier: GPL-3.0-or-later
// The four save slots: their labels, saving into them and loading from them.
// A slot that is not a whole state of the running world is refused before
// the state file is touched.
#include "common/data_error.h"
#include "common/files.h"
#include "common/text.h"
#include "model/save_slots.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace qb {
namespace {
namespace fs = std::filesystem;

// Each test works on its own copy of the foundation world with four empty slots and a state file
// holding a game in progress. The tests call the slot functions directly and compare files byte
// for byte, so an unwanted write shows up even if the values in it are right.
class SaveSlots : public ::testing::Test {
  protected:
    void SetUp() override {
        root = qb::testing::scratchCopyOfWorld("tests/fixtures/foundation", "qb-slots");
        fs::create_directories(root / "Quillbrook" / "saved");
        for (int slot = 1; slot <= kSlotCount; ++slot)
            put(slot, "<empty>\r\n 0\r\n!end\r\n");
        world = loadWorld(root);
        // Score and room give the caption "Saloon ( 35%)". The history line and the note add free
        // text, so the round trip covers more than numbers.
        world.state.score = 35;
        world.state.currentRoom = 2;
        world.state.historyCommands[0] = ">north";
        world.state.roomNotes[1] = "a note";
        writeStateFile(world);
    }
    // A read-only slot 3 may be left by a test, and some systems refuse to delete such a file. The
    // error code overload is used because slot 3 may also be missing by now, which would otherwise
    // throw.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(slotPath(3), fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(root);
    }
    fs::path slotPath(int slot) {
        return root / "Quillbrook" / "saved" / ("saved" + std::to_string(slot) + ".sav");
    }
    fs::path statePath() { return root / "Quillbrook" / "data" / "quicksave.dat"; }
    void put(int slot, const std::string& bytes) { writeFileAtomic(slotPath(slot), bytes); }

    World world;
    fs::path root;
};

TEST_F(SaveSlots, LabelsShowNameAndScoreOrEmpty) {
    // The caption needs only the first two lines, name and score. The blank in "( 35%)" is the
    // place of the sign: 35 shows as " 35" and -5 as "-5".
    struct Case {
        const char* content; // nullptr: no file
        const char* label;
    } cases[] = {
        {"<empty>\r\n 0\r\n", "<empty>"},
        {"Saloon\r\n 35\r\n", "Saloon ( 35%)"},
        {"Saloon\r\n 0\r\n", "Saloon ( 0%)"},
        {"Saloon\r\n-5\r\n", "Saloon (-5%)"},
        {"<EMPTY>\r\n 0\r\n", "<EMPTY> ( 0%)"}, // only the exact text means empty
        {"Saloon\r\n", "<empty>"},              // second field missing
        {"Saloon\r\nlots\r\n", "<empty>"},      // second field not a number
        {"", "<empty>"},
        {nullptr, "<empty>"},
    };
    for (const auto& c : cases) {
        // Removing the slot first gives the nullptr row a missing file instead of the content of
        // the row before it.
        fs::remove(slotPath(1));
        if (c.content) put(1, c.content);
        EXPECT_EQ(slotCaption(root, 1), c.label) << (c.content ? c.content : "(no file)");
    }
    EXPECT_EQ(slotFileName(4), "Quillbrook\\saved\\saved4.sav");
}

TEST_F(SaveSlots, SavingCopiesUpToTheEndAndLoadsBack) {
    const std::string state = *readFileBytes(statePath());
    // The extra line stands after "!end". The slot must equal the text without it, so copying
    // stops at the closing line.
    writeFileAtomic(statePath(), state + "left over from an older file\r\n");
    saveStateToSlot(root, 2);
    EXPECT_EQ(*readFileBytes(slotPath(2)), state);
    EXPECT_EQ(slotCaption(root, 2), "Saloon ( 35%)");

    // Another game in the state file; loading slot 2 brings the saved one back.
    World other = loadWorld(root);
    // Overwrites the state file with a freshly loaded game, so the comparison below passes only if
    // slot 2 was really copied back.
    writeStateFile(other);
    loadSlotIntoStateFile(root, 2, world);
    EXPECT_EQ(*readFileBytes(statePath()), state);
    EXPECT_EQ(loadWorld(root, LoadMode::SavedGame).state, world.state);
}

TEST_F(SaveSlots, BrokenSlotsAreRefusedAndTheStateFileStaysAsItWas) {
    const std::string state = *readFileBytes(statePath());
    auto lines = splitLines(state);
    // Keeps the first `from` lines and drops the rest: without(20) leaves 20 lines, and
    // without(lines.size() - 1) loses just the closing "!end".
    auto without = [&](std::size_t from) {
        return joinLines(std::vector<std::string>(lines.begin(), lines.begin() + from));
    };
    auto otherWorld = lines;
    // Count and item lines are reduced together, so the file is whole in itself and only the world
    // passed in shows that it does not fit.
    otherWorld[4] = " 9";
    otherWorld.erase(otherWorld.begin() + 5);
    auto noSuchRoom = lines;
    // Index 2 is the current room. The layout stays intact, so only a check against the world's
    // rooms can refuse this one.
    noSuchRoom[2] = " 47";
    std::mt19937 random(11);
    std::string garbage(3000, '\0');
    for (char& c : garbage)
        c = static_cast<char>(random());

    struct Case {
        const char* what;
        std::string content;
        const char* expected; // part of the message
    } cases[] = {
        {"cut after the items", without(20), "the file ends where"},
        {"no closing line", without(lines.size() - 1), "\"!end\" expected"},
        {"another world's", joinLines(otherWorld), "another world"},
        {"a room this world lacks", joinLines(noSuchRoom), "room 47"},
        {"random bytes", garbage, "saved3.sav"},
        {"empty file", "", "the file ends where"},
    };
    for (const auto& c : cases) {
        put(3, c.content);
        try {
            loadSlotIntoStateFile(root, 3, world);
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL
            // would leave the test here.
            ADD_FAILURE() << c.what << " was loaded";
        } catch (const DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Quillbrook\\saved\\saved3.sav"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        }
        // The check on its own must refuse whatever loading refuses. The state file is compared
        // after both calls, so neither may have touched it.
        EXPECT_THROW(checkSlotLoadable(root, 3, world), DataError) << c.what;
        EXPECT_EQ(*readFileBytes(statePath()), state) << c.what;
    }
    fs::remove(slotPath(3));
    // A missing slot has the caption "<empty>", yet loading it is an error like any damaged slot.
    EXPECT_THROW(loadSlotIntoStateFile(root, 3, world), DataError);
    EXPECT_EQ(*readFileBytes(statePath()), state);
}

TEST_F(SaveSlots, AReadOnlySlotIsNotReplaced) {
    const std::string old = *readFileBytes(slotPath(3));
    fs::permissions(slotPath(3), fs::perms::owner_write, fs::perm_options::remove);
    try {
        saveStateToSlot(root, 3);
        FAIL() << "saved into a read-only slot";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("saved3.sav"), std::string::npos);
    }
    EXPECT_EQ(*readFileBytes(slotPath(3)), old);
    // A refused save must not leave a temporary file beside the slots either.
    for (const auto& entry : fs::directory_iterator(root / "Quillbrook" / "saved"))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

} // namespace
} // namespace qb
