// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/data_error.h"
#include "common/files.h"
#include "common/text.h"
#include "model/scramble.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qb {
namespace {
namespace fs = std::filesystem;

// Loads a small world from scratch copies and checks the tables, the starting state and the
// messages for bad files. The fixture below is only copied, never written to; each WorldCopy test
// edits its own copy under root through write or scramble, then calls the loader, with loadError
// turning a refusal into text to search. The first test stands apart and checks the line
// scrambling itself, which the later tests use to build their files.
const fs::path kFixture = fs::path(QUILLBROOK_SOURCE_DIR) / "tests/fixtures/foundation";

// A writable copy of the fixture world, with a file replaced where a test
// needs it.
class WorldCopy : public ::testing::Test {
  protected:
    void SetUp() override { root = qb::testing::scratchCopyOfWorld(kFixture, "qb-world"); }
    void TearDown() override { fs::remove_all(root); }
    fs::path data(const char* name) { return root / "Quillbrook" / "data" / name; }
    // The file must exist, since the result is dereferenced without a check.
    std::vector<std::string> lines(const char* name) { return *readLines(data(name)); }
    void write(const char* name, const std::vector<std::string>& lines) {
        writeFileAtomic(data(name), joinLines(lines));
    }
    void scramble(const char* name, const std::string& header) {
        auto text = lines(name);
        text[0] = header;
        for (std::size_t i = 1; i < text.size(); ++i)
            text[i] = scrambleLine(text[i]);
        write(name, text);
    }
    // Gives the message of a DataError, or "no error" when the world loads. Other kinds of
    // exception pass through and fail the test.
    std::string loadError() {
        try {
            loadWorld(root);
        } catch (const DataError& e) {
            return e.what();
        }
        return "no error";
    }
    fs::path root;
};

TEST(Scramble, ShiftRisesAndFallsBetweenItsBounds) {
    std::string zeros(12, '\x40');
    std::string scrambled = scrambleLine(zeros);
    // The shift repeats every six bytes: 3, 5, 7, 9, 7, 5. The first byte 0x40 thus becomes 0x43
    // and the fourth 0x49.
    const int expected[] = {3, 5, 7, 9, 7, 5, 3, 5, 7, 9, 7, 5};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(static_cast<unsigned char>(scrambled[i]), 0x40 + expected[i]) << i;
    // Every byte value must survive the round trip, also high ones whose sum leaves the byte
    // range, such as 250 + 9 = 259. Twenty bytes take each value through the whole cycle of
    // shifts.
    for (int b = 0; b < 256; ++b) {
        std::string line(20, static_cast<char>(b));
        EXPECT_EQ(descrambleLine(scrambleLine(line)), line);
        // A scrambled line must not hold a line break, or the file would be cut in the wrong
        // place. Bytes below 32 are left out because they can become one: 7 + 3 = 10, a line feed.
        if (b >= 32) {
            for (char c : scrambleLine(line))
                EXPECT_TRUE(c != '\r' && c != '\n') << b;
        }
    }
}

TEST_F(WorldCopy, LoadsTablesAndStartingState) {
    World w = loadWorld(root);
    ASSERT_EQ(w.state.itemCount, 10);
    // Ten items and an empty slot 0, so that an item's number is its index.
    EXPECT_EQ(w.itemRecords.size(), 11u);
    EXPECT_EQ(w.itemRecords[0], "");
    EXPECT_EQ(w.itemRecord(4).substr(0, 7), "*itm:04"); // "*" is no comment in items.dat
    EXPECT_EQ(w.state.roomCount, 3);
    ASSERT_EQ(w.commandLines.size(), 2u); // comments dropped, also just before "!end"
    EXPECT_EQ(w.commandLines[1], "cmd:201010/txt:I drop the map./");
    ASSERT_EQ(w.beforeLines.size(), 1u);
    EXPECT_EQ(w.wordTable, (std::vector<std::string>{"*n", "map", "lamp", "*vb", "take"}));
    // The empty entry keeps its place, so "drop" stands at index 3. In commands.dat a blank line
    // is an error instead.
    EXPECT_EQ(w.verbTable, (std::vector<std::string>{"take", "get", "", "drop"}));
    EXPECT_TRUE(w.tipsAtStart); // "yes" on line 2
    EXPECT_EQ(w.state.currentRoom, 1);
    EXPECT_EQ(w.previousRoom, 1);

    // Locations come from "loc:", not from initial.dat (which says 55).
    const int locations[] = {0, 0, 0, -5, 2, 0, 0, 4, 0, 0, 0};
    for (int item = 1; item <= 10; ++item)
        EXPECT_EQ(w.state.itemLocation[item], locations[item]) << item;
    // Items 1, 2 and 10 start at 0 and the other seven at -1; slot 0 is only filler.
    const int unseen[] = {0, 0, 0, -1, -1, -1, -1, -1, -1, -1, 0};
    for (int item = 1; item <= 10; ++item)
        EXPECT_EQ(w.state.itemUnseen[item], unseen[item]) << item;
    EXPECT_EQ(w.itemHidden[3], 1);
    EXPECT_EQ(w.itemHidden[9], 1); // "HID:1" found without regard to case
    EXPECT_EQ(w.itemHidden[6], 0);
}

TEST_F(WorldCopy, ScrambledFilesLoadIntoTheSameModel) {
    // Must be loaded before the files are scrambled, as both loads read the same folder.
    World plain = loadWorld(root);
    // The header counts in any mix of case. With four files and three spellings, the last file
    // takes the first spelling again.
    const char* headers[] = {"encrypted", "ENCRYPTED", "Encrypted"};
    const char* files[] = {"items.dat", "rooms.dat", "commands.dat", "beforecom.dat"};
    for (int i = 0; i < 4; ++i)
        scramble(files[i], headers[i % 3]);
    World scrambled = loadWorld(root);
    EXPECT_EQ(scrambled.itemRecords, plain.itemRecords);
    EXPECT_EQ(scrambled.roomRecords, plain.roomRecords);
    EXPECT_EQ(scrambled.commandLines, plain.commandLines);
    EXPECT_EQ(scrambled.beforeLines, plain.beforeLines);
    EXPECT_EQ(scrambled.state, plain.state);
}

TEST_F(WorldCopy, EndMarkerIsFoundOnlyAfterDescrambling) {
    // A plain "!end" inside a scrambled file is just another scrambled line:
    // descrambled it is garbage, so the real (scrambled) marker must end it.
    auto text = lines("commands.dat");
    text[0] = "encrypted";
    for (std::size_t i = 1; i < text.size(); ++i)
        text[i] = scrambleLine(text[i]);
    // Lands behind the header and one more line. That line is a comment, recognised and dropped
    // once descrambled, so the false marker becomes the first command line and the two real ones
    // make three.
    text.insert(text.begin() + 2, "!end");
    write("commands.dat", text);
    World w = loadWorld(root);
    EXPECT_EQ(w.commandLines.size(), 3u);
    EXPECT_EQ(w.commandLines[0], descrambleLine("!end"));
}

// A first line that is not the scramble header is skipped whatever it says. Here that costs one
// record: nine items are left against the ten that initial.dat counts, and the error names
// initial.dat.
TEST_F(WorldCopy, AnyOtherHeaderReadsPlainAndLosesTheFirstLine) {
    auto text = lines("items.dat");
    text.erase(text.begin()); // the first record now stands where the header goes
    write("items.dat", text);
    // initial.dat still promises ten items, so the world no longer fits it.
    EXPECT_NE(loadError().find("initial.dat"), std::string::npos);
}

TEST_F(WorldCopy, BadFilesStopWithTheirNameAndLine) {
    struct Case {
        const char* file;
        std::vector<std::string> content;
        const char* expected;
    } cases[] = {
        {"rooms.dat",
         {"plain", "rm:01/desc:x/nme:A/exs:000000000000000000000000/shw:0/"},
         "rooms.dat, line 2: the end marker \"rm:00\" is missing"},
        {"commands.dat",
         {"plain", "cmd:101/txt:x/", "", "!end"},
         "commands.dat, line 3: a blank line stands where a record is expected"},
        {"WordID.dat", {"*n", "lamp"}, "WordID.dat, line 2: the end marker \"*end\" is missing"},
        {"initial.dat",
         {"Main Street", " 0", " 1"},
         "initial.dat, line 4: the file ends where a number should be"},
    };
    for (const auto& c : cases) {
        // Takes a new copy for each case, so that the fault of the case before cannot be the one
        // reported.
        SetUp();
        write(c.file, c.content);
        EXPECT_NE(loadError().find(c.expected), std::string::npos) << loadError();
    }
    SetUp();
    fs::remove(data("verbs.dat"));
    EXPECT_NE(loadError().find("verbs.dat: the file is missing"), std::string::npos);
}

TEST_F(WorldCopy, MoreLinesThanATableHoldsIsAnError) {
    std::vector<std::string> before{"plain"};
    for (int i = 0; i < kMaxBeforeLines + 1; ++i)
        before.push_back("bfr:/txt:x/");
    before.push_back("!end");
    write("beforecom.dat", before);
    EXPECT_NE(loadError().find("beforecom.dat, line 403: more lines than the table holds (401)"),
              std::string::npos)
        << loadError();
}

TEST_F(WorldCopy, IniSettings) {
    struct Case {
        const char* value;
        bool tips;
    } cases[] = {{"Yes", true}, {"YES", true}, {"No", false}, {"maybe", false}, {"", false}};
    for (const auto& c : cases) {
        write("ini.dat", {"Quillbrook", c.value, "3", "0", "0"});
        EXPECT_EQ(readTipsAtStart(root), c.tips) << c.value;
    }
    fs::remove(data("ini.dat"));
    EXPECT_FALSE(readTipsAtStart(root));
}

} // namespace
} // namespace qb
