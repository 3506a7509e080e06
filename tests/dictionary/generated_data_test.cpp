// SPDX-License-Identifier: GPL-3.0-or-later
// The generated data set, when the test scripts point QUILLBROOK_DICT_DIR at
// it (the "Dictionary" folder the generator built).
#include "dictionary/dictionary_lookup.h"

#include "common/files.h"
#include "common/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qb {
namespace {
namespace fs = std::filesystem;
using test::cp;

// Checks a generated dictionary folder in two ways: byte by byte as files, and through
// DictionaryLookup as a player would search it. SetUp takes the folder from the environment, skips
// the test when there is none, and sets root so that root / "Dictionary" leads to the data,
// through a temporary link if the folder has another name. The file checks use folder directly,
// while translations and the recording test search below root.
class GeneratedDictionary : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* env = std::getenv("QUILLBROOK_DICT_DIR");
        // The skip returns from SetUp and the test body does not run, so the tests may rely on
        // folder and root being set.
        if (!env || !*env)
            GTEST_SKIP() << "QUILLBROOK_DICT_DIR is not set: no generated data set to check";
        folder = env;
        if (!fs::is_directory(folder / "Eng"))
            GTEST_SKIP() << "QUILLBROOK_DICT_DIR=" << env
                         << " holds no generated data set (no Eng folder)";
        // The lookups read "Dictionary\..." below a working directory.
        if (equalsNoCase(folder.filename().string(), "Dictionary")) {
            root = folder.parent_path();
        } else {
            // Also taken when the path ends in a slash, since its file name is then empty; the
            // link works for that case too.
            link = std::make_unique<test::TempDir>();
            // The target must be absolute: a relative one would be resolved from the temporary
            // folder and not from the working directory.
            fs::create_directory_symlink(fs::absolute(folder), link->path() / "Dictionary");
            root = link->path();
        }
    }

    // Gives the matches as "headword = translation" in slot order. Each call makes a new lookup,
    // so no earlier search can affect the result.
    std::vector<std::string> translations(const std::string& word, DictDirection direction) {
        DictionaryLookup d(root);
        // A copy, because search takes the text by reference and may shorten it.
        std::string box = word;
        d.search(box, direction);
        std::vector<std::string> found;
        for (int i = 1; i <= d.matchCount(); ++i)
            found.push_back(d.slot(i).headword + " = " + d.slot(i).translation);
        return found;
    }

    fs::path folder, root;
    // Has to live as long as root, which may point into this temporary folder.
    std::unique_ptr<test::TempDir> link;
};

// Every line ends in CR LF, and no byte is one that Windows-1250 leaves
// unused (a UTF-8 file would show those).
void checkText(const fs::path& file, std::size_t recordLines) {
    const auto bytes = readFileBytes(file);
    ASSERT_TRUE(bytes) << file;
    ASSERT_FALSE(bytes->empty()) << file;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        const unsigned char c = static_cast<unsigned char>((*bytes)[i]);
        if (c == '\n') {
            // The test for i > 0 comes first, so a line feed at the very start fails instead of
            // reading before the buffer.
            ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r')
                << file << ": bare line feed at byte " << i;
            ++lines;
        } else if (c == '\r') {
            ASSERT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n')
                << file << ": lone CR at byte " << i;
        }
        // Works only because c is unsigned: where plain char is signed, these bytes would be
        // negative and never equal the constants.
        ASSERT_FALSE(c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
            << file << ": byte " << int(c) << " at " << i << " is not Windows-1250 text";
    }
    // The last line must be ended too, otherwise it would be missing from the count of lines used
    // below.
    ASSERT_EQ(bytes->back(), '\n') << file;
    // Zero marks a file that is not made of fixed-size records, and leaves out the record checks.
    if (recordLines) {
        EXPECT_EQ(lines % recordLines, 0u) << file << " holds " << lines << " lines";
        const auto all = splitLines(*bytes);
        // Steps from headword to headword: with seven lines to a record these are indexes 0, 7, 14
        // and so on.
        for (std::size_t i = 0; i < all.size(); i += recordLines)
            ASSERT_FALSE(all[i].empty()) << file << ": empty headword on line " << i + 1;
    }
}

TEST_F(GeneratedDictionary, LetterFilesAreRecordsOfWindows1250Lines) {
    std::size_t english = 0, czech = 0;
    for (const auto& entry : fs::directory_iterator(folder / "Eng")) {
        // A fatal failure in checkText ends only that call, so the remaining files are still
        // checked.
        checkText(entry.path(), 7);
        ++english;
    }
    for (const auto& entry : fs::directory_iterator(folder / "Cze")) {
        checkText(entry.path(), 4);
        ++czech;
    }
    // Without these minimums two empty folders would pass, as the loops above would check nothing.
    EXPECT_GE(english, 26u);
    EXPECT_GE(czech, 26u);
    checkText(folder / "irreg.dat", 0);
    checkText(folder / "irregverbs.dat", 0);
    // Czech letters name files too, in UTF-8 on this file system.
    EXPECT_TRUE(fs::exists(folder / "Cze" / "\xC4\x8D.dat")); // č.dat
}

bool holds(const std::vector<std::string>& found, const std::string& text) {
    for (const auto& f : found)
        if (f == text) return true;
    return false;
}

TEST_F(GeneratedDictionary, RealWordsAreFound) {
    struct Case {
        std::string typed;
        DictDirection direction;
        std::string expected; // "headword = translation" of one of the matches
        bool whole = false;   // expected is only the headword's start
    };
    const auto house = translations("house", DictDirection::English);
    ASSERT_FALSE(house.empty());
    // Only the start is compared, so further translations may follow the first. It must be the
    // first match, not just one of them.
    EXPECT_TRUE(house[0].rfind(cp("house = d\xC5\xAFm"), 0) == 0) << toUtf8(house[0]);

    // The " = " belongs to the comparison, so that "run" is not satisfied by an entry such as
    // "runner".
    auto startsWithWord = [](const std::vector<std::string>& found, const std::string& head) {
        for (const auto& f : found)
            if (f.rfind(head + " = ", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(startsWithWord(translations("run", DictDirection::English), "run"));
    // The inflected word may have entries of its own; the test asks only that the base form is
    // among the matches.
    EXPECT_TRUE(startsWithWord(translations("running", DictDirection::English), "run"));
    EXPECT_TRUE(startsWithWord(translations("went", DictDirection::English), "go"));
    EXPECT_TRUE(startsWithWord(translations("better", DictDirection::English), "good"));
    EXPECT_TRUE(startsWithWord(translations("children", DictDirection::English), "child"));
    EXPECT_TRUE(startsWithWord(translations("flies", DictDirection::English), "fly"));
    EXPECT_TRUE(holds(translations(cp("d\xC5\xAFm"), DictDirection::CzechEnglish),
                      cp("d\xC5\xAFm = house")));
    EXPECT_TRUE(holds(translations(cp("pes"), DictDirection::CzechEnglish), cp("pes = dog")));
}

// Looks at the raw sound field of the first match: the transcription must be in it, and the
// recording it names must be a real file.
TEST_F(GeneratedDictionary, EntriesCarryTranscriptionsAndTheGameWordsRecordings) {
    DictionaryLookup d(root);
    std::string box = "house";
    d.search(box, DictDirection::English);
    ASSERT_GE(d.matchCount(), 1);
    const std::string& sound = d.slot(1).soundField;
    EXPECT_NE(sound.find("haus"), std::string::npos) << sound;
    // house is a word of the game: its recording is in the sound bank.
    if (sound.rfind("house.am.wav|", 0) == 0) {
        // Throws if the file is missing, which the test framework reports as a failure.
        const auto size = fs::file_size(folder / "SndBank" / "house.am.wav");
        EXPECT_GT(size, 1000u);
    } else {
        ADD_FAILURE() << "house has no recording: " << sound;
    }
}

} // namespace
} // namespace qb
