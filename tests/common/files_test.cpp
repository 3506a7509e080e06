// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "support/scratch_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qb {
namespace {
namespace fs = std::filesystem;

// Covers the way from bytes to values: text is split into lines or read field by field, files are
// written through a replacing write, and world-style names are matched to real paths below a root.
// The line and field tests work on strings alone. The tests that touch the disk use this fixture,
// which gives each of them its own folder and deletes it with its contents afterwards, so they can
// count files and create folders freely.
class TempDir : public ::testing::Test {
  protected:
    void SetUp() override { dir = qb::testing::freshScratchDir("qb-files"); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// A single CR LF anywhere decides for the whole text: "a\r\nb\nc" is two lines, the second with a
// bare LF in it. A line end at the close of the text adds no empty line after it, and joinLines
// ends the last line too.
TEST(Lines, AFileWithCrLfEndsLinesOnlyThereOneWithoutAtLf) {
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b\nc"}));
    EXPECT_EQ(splitLines("a\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(splitLines(""), std::vector<std::string>{});
    EXPECT_EQ(splitLines("a\rb\r\n"), (std::vector<std::string>{"a\rb"})); // a lone CR stays
    EXPECT_EQ(joinLines({"a", "b"}), "a\r\nb\r\n");
}

TEST(FieldReaderTest, TextFields) {
    struct Case {
        std::string text;
        std::vector<std::string> fields;
    } cases[] = {
        {"Yes\r\nNo\r\n", {"Yes", "No"}},
        {"  lead, b ,c\r\n", {"lead", "b ", "c"}}, // leading blanks dropped only
        {"\"a, b\",c\n", {"a, b", "c"}},           // quotes keep commas
        {"\"quoted\" junk,next\r\n", {"quoted", "next"}},
        {"\r\nafter empty\r\n", {"", "after empty"}},
        {"one,,three\n", {"one", "", "three"}},
        {fromUtf8("pozn§ámka°s\r\n"), {fromUtf8("pozn§ámka°s")}},
        {"last", {"last"}},
    };
    for (const auto& c : cases) {
        FieldReader reader(c.text, "test.dat");
        // Each case lists its fields in reading order; the atEnd check after the loop catches a
        // field too many. An unquoted field keeps its trailing blank, and text between a closing
        // quote and the comma is dropped.
        for (const auto& expected : c.fields)
            EXPECT_EQ(reader.readText(), expected) << c.text;
        EXPECT_TRUE(reader.atEnd()) << c.text;
    }
}

TEST(FieldReaderTest, NumbersAreEndedByBlanksToo) {
    // The blanks after -5 and the line end count as one ending, so the next number is 3 and not an
    // empty field read as 0. The comma then ends 3 and the line end ends 4.
    FieldReader reader(" 12 -5  \r\n 3,4\r\nwhole line, with comma\r\n 7\r\n", "state.dat");
    EXPECT_EQ(reader.readNumber(), 12);
    EXPECT_EQ(reader.readNumber(), -5);
    EXPECT_EQ(reader.readNumber(), 3);
    EXPECT_EQ(reader.readNumber(), 4);
    EXPECT_EQ(reader.readWholeLine(), "whole line, with comma");
    EXPECT_EQ(reader.lineNumber(), 4);
    EXPECT_EQ(reader.readNumber(), 7);
    EXPECT_TRUE(reader.atEnd());
}

TEST(FieldReaderTest, ABareLineFeedIsTextInACrLfFile) {
    // Text fields and whole lines run over a bare LF when the file ends its
    // lines in CR LF; the line numbers count CR LF only.
    FieldReader crLf("note\none\r\n 5\r\nwhole\nline\r\nlast", "state.dat");
    EXPECT_EQ(crLf.readText(), "note\none");
    EXPECT_EQ(crLf.readNumber(), 5);
    EXPECT_EQ(crLf.readWholeLine(), "whole\nline");
    EXPECT_EQ(crLf.lineNumber(), 4);
    EXPECT_EQ(crLf.readText(), "last");
    EXPECT_TRUE(crLf.atEnd());

    FieldReader lf("note\none\n 5\nwhole\n", "state.dat");
    EXPECT_EQ(lf.readText(), "note");
    EXPECT_EQ(lf.readText(), "one");
    EXPECT_EQ(lf.readNumber(), 5);
    EXPECT_EQ(lf.readWholeLine(), "whole");
    EXPECT_EQ(lf.lineNumber(), 5);
    EXPECT_TRUE(lf.atEnd());
}

TEST(FieldReaderTest, ReadingPastTheEndNamesTheFile) {
    FieldReader reader(" 1\r\n", "Quillbrook\\data\\quicksave.dat");
    // Takes the only number, so that the next read is the one that must throw.
    reader.readNumber();
    try {
        reader.readNumber();
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.file(), "Quillbrook\\data\\quicksave.dat");
        // The message has to name the file too, since the user may see only that text.
        EXPECT_NE(std::string(e.what()).find("quicksave.dat"), std::string::npos);
    }
}

TEST_F(TempDir, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
    fs::path target = dir / "save.dat";
    writeFileAtomic(target, "old\r\n");
    writeFileAtomic(target, "new\r\n");
    EXPECT_EQ(*readFileBytes(target), "new\r\n");
    int files = 0;
    // Counts whatever is in the folder, so a leftover temporary file under any name would make it
    // two.
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);
    // A missing parent folder is an error and is not created on the way.
    EXPECT_THROW(writeFileAtomic(dir / "missing-folder" / "x.dat", "x"), DataError);
}

TEST_F(TempDir, PathsAreFoundWithoutRegardToCase) {
    fs::create_directories(dir / "Quillbrook" / "Data");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the lookups begin.
    std::ofstream(dir / "Quillbrook" / "Data" / "ITEMS.dat") << "x";
    fs::create_directories(dir / "Dictionary" / "Cze");
    std::ofstream(dir / "Dictionary" / "Cze" / "č.dat") << "x";

    EXPECT_EQ(resolvePath(dir, "Quillbrook\\data\\items.dat"),
              dir / "Quillbrook" / "Data" / "ITEMS.dat");
    EXPECT_EQ(resolvePath(dir, "quillbrook/DATA/Items.DAT"),
              dir / "Quillbrook" / "Data" / "ITEMS.dat");
    // Looked-up names are in the program's one-byte code page, while the file on disk has a
    // Unicode name. The match therefore needs both a conversion and case folding of accented
    // letters.
    EXPECT_EQ(resolvePath(dir, fromUtf8("Dictionary\\Cze\\Č.dat")),
              dir / "Dictionary" / "Cze" / "č.dat");
    // A file that does not exist yet keeps its name, under the existing folders.
    EXPECT_EQ(resolvePath(dir, "quillbrook\\data\\log.txt"),
              dir / "Quillbrook" / "Data" / "log.txt");
}

TEST_F(TempDir, NamesNeverLeaveTheRoot) {
    // Refused here are steps to a parent folder, even after a valid folder name, paths from the
    // root with either slash, a drive letter, a line feed, the empty name and a name that ends in
    // a separator.
    for (const char* name : {"..\\secret", "Quillbrook\\..\\..\\etc\\passwd", "\\etc\\passwd",
                             "/etc/passwd", "C:\\Windows", "a\nb", "", "Quillbrook\\"})
        EXPECT_FALSE(resolvePath(dir, name)) << name;
    // A single dot stays in the same folder, so it is allowed.
    EXPECT_TRUE(resolvePath(dir, ".\\a.txt"));
}

} // namespace
} // namespace qb
