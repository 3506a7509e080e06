// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/lesson.h"

#include "common/files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qb {
namespace {
using test::cp;

namespace fs = std::filesystem;

// Exercises LessonList, which loads the player's word list, takes added dictionary entries and
// writes the file back only if words were added. The tests follow that order of load, add and
// writeIfGrown in a temporary folder, then read the file or load it into a second list to compare.
// houseEntry and czechHouse describe the same word from both directions; the flag passed with an
// entry tells which direction it has.
DictEntry houseEntry() {
    return {"house",          "n",
            cp("d\xC5\xAFm"), "a building where people live",
            "house.png",      "house.am.wav|'haus"};
}
// Headword and translation trade places compared with houseEntry, and the note, definition and
// picture are empty.
DictEntry czechHouse() {
    return {cp("d\xC5\xAFm"), "", "house", "", "", "house.am.wav|'haus"};
}

class LessonFolder : public ::testing::Test {
  protected:
    // The folder has to exist beforehand, because writeIfGrown does not create it.
    void SetUp() override { fs::create_directories(dir.path() / "Tutorix" / "Lessons"); }
    fs::path file() const { return dir.path() / "Tutorix" / "Lessons" / "My Quillbrook Vcb.txt"; }
    // Writes two head lines and then seven lines a word, so 998 words make 6988 lines. The words
    // are numbered from 1, which lets a test tell which of them were kept.
    void writeLesson(int words) {
        std::vector<std::string> lines{"title", "3"};
        for (int i = 1; i <= words; ++i)
            lines.insert(lines.end(),
                         {"w" + std::to_string(i), "n", "def", "cz", "<none>", "|x", "---"});
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a list loads it.
        std::ofstream(file(), std::ios::binary) << joinLines(lines);
    }
    test::TempDir dir;
};

TEST_F(LessonFolder, EnglishAndCzechWordsMakeTwoPlusFourteenLines) {
    LessonList lesson;
    lesson.load(dir.path());
    // A missing file counts as an empty list.
    EXPECT_EQ(lesson.count(), 0);
    lesson.add(houseEntry(), false);
    lesson.add(czechHouse(), true);
    ASSERT_TRUE(lesson.writeIfGrown(dir.path()));

    const auto lines = readLines(file());
    ASSERT_TRUE(lines);
    const std::vector<std::string> expected{
        cp("My Quillbrook Vocab/inf:Slov\xC3\xAD\xC4\x8Dka ulo\xC5\xBE"
           "en\xC3\xA1 ve h\xC5\x99"
           "e Quillbrook"),
        "3",
        "house",
        "n",
        "a building where people live",
        cp("d\xC5\xAFm"),
        "house.png",
        "house.am.wav|'haus",
        "---",
        "house",
        "",
        "",
        cp("d\xC5\xAFm"),
        "<none>",
        "house.am.wav|'haus",
        "---",
    };
    EXPECT_EQ(*lines, expected);
    const auto bytes = readFileBytes(file());
    // Sixteen line ends for sixteen lines: the last line is ended as well.
    EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\n'), 16);
    EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\r'), 16);
    // Nothing but the lesson is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()),
              1);

    // Loading the file again must give equal words, so nothing is lost or altered on the way
    // through the file.
    LessonList again;
    again.load(dir.path());
    EXPECT_EQ(again.words(), lesson.words());
    EXPECT_EQ(again.countAtLoad(), 2);
}

TEST_F(LessonFolder, AVisitThatAddsNothingLeavesTheFileAlone) {
    writeLesson(3);
    const auto before = fs::last_write_time(file());
    LessonList lesson;
    lesson.load(dir.path());
    EXPECT_EQ(lesson.count(), 3);
    // Growth is measured against the count at load, and three words are still three.
    EXPECT_FALSE(lesson.writeIfGrown(dir.path()));
    EXPECT_EQ(fs::last_write_time(file()), before);
}

// For an English entry the definition counts as well, so another sense of the same word can be
// added. For a Czech entry the word pair alone decides, and a different translation is enough.
TEST_F(LessonFolder, TheDisplayedEntryCannotBeAddedTwice) {
    LessonList lesson;
    lesson.load(dir.path());
    EXPECT_TRUE(lesson.canAdd(houseEntry(), false));
    lesson.add(houseEntry(), false);

    DictEntry shouting = houseEntry();
    shouting.headword = "HOUSE";
    // The accented capital shows that the comparison folds Czech letters and not just ASCII ones.
    shouting.translation = cp("D\xC5\xAEM");
    EXPECT_FALSE(lesson.canAdd(shouting, false)); // compared without regard to case
    DictEntry otherSense = houseEntry();
    otherSense.definition = "a family of noble people";
    EXPECT_TRUE(lesson.canAdd(otherSense, false));
    EXPECT_FALSE(lesson.canAdd(czechHouse(), true)); // Czech rule: dům / house is there
    DictEntry czechOther = czechHouse();
    czechOther.translation = "home";
    EXPECT_TRUE(lesson.canAdd(czechOther, true));
}

TEST_F(LessonFolder, NineHundredNinetyNineWordsAtMost) {
    writeLesson(998);
    LessonList lesson;
    lesson.load(dir.path());
    EXPECT_EQ(lesson.count(), 998);
    EXPECT_TRUE(lesson.canAdd(houseEntry(), false));
    lesson.add(houseEntry(), false);
    EXPECT_EQ(lesson.count(), 999);
    EXPECT_FALSE(lesson.canAdd(czechHouse(), true));
    // add keeps the limit by itself: called although canAdd said no, it leaves the count at 999.
    lesson.add(czechHouse(), true);
    EXPECT_EQ(lesson.count(), 999);
    EXPECT_TRUE(lesson.writeIfGrown(dir.path()));

    // Of 1005 words the first 999 are loaded. As nothing is written afterwards, the six surplus
    // words stay in the file.
    writeLesson(1005);
    LessonList full;
    full.load(dir.path());
    EXPECT_EQ(full.count(), 999);
    EXPECT_EQ(full.words().back().english, "w999");
    EXPECT_FALSE(full.canAdd(houseEntry(), false));
    EXPECT_FALSE(full.writeIfGrown(dir.path()));
}

TEST_F(LessonFolder, FileNamesAreFoundWhateverTheirCase) {
    // Clears the folders made by SetUp, so that only the lower-case path is there to be found.
    fs::remove_all(dir.path() / "Tutorix");
    fs::create_directories(dir.path() / "tutorix" / "lessons");
    std::ofstream(dir.path() / "tutorix" / "lessons" / "my quillbrook vcb.txt", std::ios::binary)
        << "t\r\n3\r\nhorse\r\nn\r\nan animal\r\nkun\r\n-\r\n|hq:s\r\n---\r\n";
    LessonList lesson;
    lesson.load(dir.path());
    ASSERT_EQ(lesson.count(), 1);
    EXPECT_EQ(lesson.words()[0].soundField, "|hq:s");
    lesson.add(houseEntry(), false);
    EXPECT_TRUE(lesson.writeIfGrown(dir.path()));
    LessonList again;
    again.load(dir.path());
    // Two words on reloading show that the old word and the new one reached the file that load
    // reads.
    EXPECT_EQ(again.count(), 2);
}

// Does without the fixture, whose SetUp would create the folder. The list has grown from 0 to 1,
// yet nothing is written and no folder appears.
TEST(Lesson, MissingFolderWritesNothing) {
    test::TempDir dir;
    LessonList lesson;
    lesson.load(dir.path());
    lesson.add(houseEntry(), false);
    EXPECT_FALSE(lesson.writeIfGrown(dir.path()));
    EXPECT_FALSE(fs::exists(dir.path() / "Tutorix"));
}

} // namespace
} // namespace qb
