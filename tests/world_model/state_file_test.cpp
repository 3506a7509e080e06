// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/data_error.h"
#include "common/files.h"
#include "common/text.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qb {
namespace {
namespace fs = std::filesystem;

// Plays a small world forward, writes its state to quicksave.dat, and checks what comes back
// through the reader, the saved-game loader and the copier. SetUp loads a fresh scratch copy of
// the fixture before each test, so a test may change both the files and the model. Where a test
// needs a rich state, playSomeWay fills it with awkward values; the refusal tests then edit the
// composed lines and write them back over the file. The files lie under root, which TearDown
// deletes.
class StateFile : public ::testing::Test {
  protected:
    void SetUp() override {
        root = qb::testing::scratchCopyOfWorld("tests/fixtures/foundation", "qb-state");
        fs::create_directories(root / "Quillbrook" / "saved");
        world = loadWorld(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path data(const char* name) { return root / "Quillbrook" / "data" / name; }

    // A game some way in: every kind of field holds something worth losing.
    void playSomeWay() {
        GameState& s = world.state;
        s.score = 35;
        s.currentRoom = 2;
        s.turnCount = 17;
        // Mixes signs and widths: item 1 gets location -3 and unseen 0, item 2 gets -2 and 1, item
        // 3 gets -99 and -1. The layout test expects exactly these pairs.
        for (int item = 1; item <= s.itemCount; ++item) {
            s.itemLocation[item] = item % 3 == 0 ? -99 : item - 4;
            s.itemUnseen[item] = item % 3 - 1;
        }
        for (int entry = 0; entry < kHistorySize; ++entry) {
            s.historyCommands[entry] = ">take lamp " + std::to_string(entry);
            s.historyReplies[entry] = " I see!i a lamp i!, <hidden> and \"quotes\", commas.";
        }
        s.historyCommands[3] = "!end"; // a typed "!end" is an ordinary line
        s.historyReplies[4] = "";
        s.roomKnown = {};
        s.roomKnown[1] = 2;
        s.roomKnown[2] = 1;
        // Slot 0 gets a note too, because the file carries it: three rooms make four note lines.
        s.roomNotes[0] = "";
        s.roomNotes[1] = fromUtf8("Tady je kůň§druhý řádek°s čárkou");
        s.roomNotes[2] = "!end";
        s.roomNotes[3] = "  kept after blanks";
    }

    World world;
    fs::path root;
};

TEST_F(StateFile, WritingAndReadingRestoresEveryField) {
    playSomeWay();
    writeStateFile(world);
    // Starts as a default state, so whatever matches afterwards must have come from the file.
    GameState read;
    readStateFile(root, files::kStateFile, read);
    GameState expected = world.state;
    expected.roomNotes[3] = "kept after blanks"; // text fields drop leading blanks
    EXPECT_EQ(read, expected);
}

TEST_F(StateFile, LayoutNumbersCarryABlankAndEndsWithEnd) {
    playSomeWay();
    auto lines = splitLines(composeStateFile(world));
    // The heading is the name of the current room, here room 2, and not its number.
    EXPECT_EQ(lines[0], "Saloon");
    EXPECT_EQ(lines[1], " 35");
    EXPECT_EQ(lines[4], " 10");
    // A number that is not negative carries a leading blank, and another blank parts the pair, so
    // -3 and 0 give two blanks between them while -99 and -1 give one.
    EXPECT_EQ(lines[5], "-3  0");
    EXPECT_EQ(lines[7], "-99 -1");
    EXPECT_EQ(lines[6], "-2  1");
    // Five lines up to the item count, ten items, forty lines of commands and replies, the room
    // count, two blocks of four for slots 0 to 3, and "!end": 65 in all.
    EXPECT_EQ(lines.size(), 5u + 10 + 40 + 1 + 4 + 4 + 1);
    EXPECT_EQ(lines.back(), "!end");
    EXPECT_EQ(composeStateFile(world).substr(0, 8), "Saloon\r\n");
}

// The world has three rooms, so room 7 has no name to put in the heading. The last check also
// relies on the fixture holding no quicksave.dat of its own.
TEST_F(StateFile, CurrentRoomWithoutARecordIsCriticalAndWritesNothing) {
    world.state.currentRoom = 7;
    EXPECT_THROW(writeStateFile(world), CriticalError);
    EXPECT_FALSE(fs::exists(data("quicksave.dat")));
}

TEST_F(StateFile, FilesThatLieAboutTheirCountsAreRefused) {
    playSomeWay();
    const auto good = splitLines(composeStateFile(world));
    struct Case {
        std::size_t line; // 0-based line to replace
        const char* value;
        const char* expected; // part of the message
    } cases[] = {
        {4, " 201", "line 5: item count 201 is outside 0..200"},
        {4, "-1", "item count -1"},
        {55, " 101", "room count 101 is outside 0..100"},
        {55, " 99", "a number is expected"}, // promises more rooms than it holds
        {4, " 30", "a number is expected"},  // history text read as numbers
        {5, "x 1", "line 6: a number is expected"},
    };
    for (const auto& c : cases) {
        auto lines = good;
        lines[c.line] = c.value;
        writeFileAtomic(data("quicksave.dat"), joinLines(lines));
        GameState kept = world.state;
        try {
            readStateFile(root, files::kStateFile, kept);
            ADD_FAILURE() << "accepted " << c.value;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("quicksave.dat"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
        EXPECT_EQ(kept, world.state) << "the running game must be kept";
    }
}

TEST_F(StateFile, MissingStateFileIsRefused) {
    GameState s;
    EXPECT_THROW(readStateFile(root, files::kStateFile, s), DataError);
}

// Only the state travels in the file. The previous room and the hidden flags are changed before
// saving to show that loading sets them afresh.
TEST_F(StateFile, LoadingASavedGameTakesItsStateAndResetsTheRest) {
    playSomeWay();
    world.itemHidden[6] = 1;
    world.previousRoom = 3;
    writeStateFile(world);
    World loaded = loadWorld(root, LoadMode::SavedGame);
    GameState expected = world.state;
    expected.roomNotes[3] = "kept after blanks";
    EXPECT_EQ(loaded.state, expected);
    EXPECT_EQ(loaded.previousRoom, 1);
    EXPECT_EQ(loaded.itemHidden[6], 0); // hidden flags come from items.dat
}

TEST_F(StateFile, StateOfAnotherWorldIsRefusedOnLoad) {
    auto lines = splitLines(composeStateFile(world));
    lines[4] = " 9";
    // Dropping one item line keeps the file in step with its count of nine, so the refusal must
    // come from comparing it with the world's ten items.
    lines.erase(lines.begin() + 5); // consistent file, but nine items
    writeFileAtomic(data("quicksave.dat"), joinLines(lines));
    EXPECT_THROW(loadWorld(root, LoadMode::SavedGame), DataError);
}

// The copier cannot stop at the first "!end", since a typed command and a note hold that text too;
// it has to follow the counts to the closing one. Junk after that is left out of the copy, and a
// source without it yields no copy at all.
TEST_F(StateFile, CopyEndsAtTheEndThatClosesTheLayout) {
    playSomeWay(); // a history line and a note read "!end"
    writeStateFile(world);
    std::string original = *readFileBytes(data("quicksave.dat"));
    writeFileAtomic(data("quicksave.dat"), original + "trailing junk\r\n");
    copyStateFile(root, files::kStateFile, "Quillbrook\\saved\\saved2.sav");
    EXPECT_EQ(*readFileBytes(root / "Quillbrook" / "saved" / "saved2.sav"), original);

    auto cut = splitLines(original);
    cut.pop_back(); // no "!end"
    writeFileAtomic(data("quicksave.dat"), joinLines(cut));
    EXPECT_THROW(copyStateFile(root, files::kStateFile, "Quillbrook\\saved\\saved3.sav"),
                 DataError);
    EXPECT_FALSE(fs::exists(root / "Quillbrook" / "saved" / "saved3.sav"));
}

// Unlike the state file, this file keeps the leading blanks of a note, so the notes are compared
// unchanged. It can be read once: the second call finds nothing and returns false.
TEST_F(StateFile, NotesComeBackThroughTheHandBackFileWhichIsThenDeleted) {
    playSomeWay();
    World other = world;
    writeNotesHandBack(world);
    other.state.roomNotes = {};
    ASSERT_TRUE(readNotesHandBack(other));
    for (int room = 0; room <= world.state.roomCount; ++room)
        EXPECT_EQ(other.state.roomNotes[room], world.state.roomNotes[room]) << room;
    EXPECT_FALSE(fs::exists(data("quicksavenotes.dat")));
    EXPECT_FALSE(readNotesHandBack(other));
}

} // namespace
} // namespace qb
