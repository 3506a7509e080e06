// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_lookup.h"
#include "dictionary/lookup_help.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qb {
namespace {
using test::cp;
using test::fixtureRoot;

// Writes a Windows-1250 file of CR LF lines (the lines given in UTF-8).
void writeLines(const std::filesystem::path& file, std::initializer_list<const char*> lines) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const char* l : lines)
        out << fromUtf8(l) << "\r\n";
}

std::vector<std::string> storedHeadwords(const DictionaryLookup& d, bool translations = false) {
    std::vector<std::string> out;
    for (int i = 1; i <= d.matchCount(); ++i)
        out.push_back(toUtf8(translations ? d.slot(i).translation : d.slot(i).headword));
    return out;
}

// A small data set where the stem and the irregular base name the same
// headword, a record is repeated, and Czech words carry accents.
class HelpData : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto dict = dir_.path() / "Dictionary";
        writeLines(dict / "Eng" / "r.dat",
                   {"run",     "v", "běžet", "move fast", "", "|ran",     "-----",
                    "running", "n", "běh",   "the act",   "", "|'raning", "-----",
                    "run",     "n", "série", "a series",  "", "|ran",     "-----",
                    "run",     "n", "série", "a series",  "", "|ran",     "-----"});
        writeLines(dict / "Eng" / "h.dat",
                   {"house", "n", "dům",    "a building", "", "|haus", "-----",
                    "horse", "n", "kůň",    "an animal",  "", "|ho:s", "-----",
                    "hose",  "n", "hadice", "a pipe",     "", "|houz", "-----"});
        writeLines(dict / "Eng" / "m.dat",
                   {"mouse", "n", "myš", "an animal", "", "|maus", "-----"});
        writeLines(dict / "Cze" / "n.dat",
                   {"náčelník", "chief", "|či:f", "-", "nacelnik", "nonsense", "|", "-"});
        writeLines(dict / "Cze" / "č.dat",
                   {"čaj", "tea", "|tí", "-", "Čaj", "tea", "|tí", "-", "čaj", "tea", "|tí", "-"});
        writeLines(dict / "Cze" / "d.dat", {"dům", "house", "|haus", "-"});
        writeLines(dict / "irreg.dat", {""});
        writeLines(dict / "irregverbs.dat", {"run,+ran,+running"});
    }
    test::TempDir dir_;
};

TEST_F(HelpData, ALookupOffersOneEntryOnce) {
    DictionaryLookup d(dir_.path());
    std::string box = "running";
    ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    // running, then run by its stem and again as the irregular base of
    // "running": each record once, the repeated record of "run (n)" too.
    EXPECT_EQ(d.scannedForms(), (std::vector<std::string>{"running", "run", "rune", "run"}));
    EXPECT_EQ(storedHeadwords(d), (std::vector<std::string>{"running", "run", "run"}));
    EXPECT_EQ(storedHeadwords(d, true), (std::vector<std::string>{"běh", "běžet", "série"}));

    // Two Czech records that differ only in the case of the headword are two
    // entries; the same record twice is one.
    box = cp("\xC4\x8D"
             "aj");
    ASSERT_EQ(d.search(box, DictDirection::CzechEnglish), SearchOutcome::CzechEntry);
    EXPECT_EQ(d.matchCount(), 2);
}

TEST_F(HelpData, CzechWithoutAccentsOnlyWhereTheExactLookupFindsNothing) {
    struct Case {
        const char* typed;
        std::vector<std::string> found;
        bool withoutAccents;
    };
    const Case cases[] = {
        {"nacelnik", {"nacelnik"}, false},            // an exact match wins alone
        {"NÁCELNIK", {"náčelník", "nacelnik"}, true}, // partly accented, any case
        {"cAJ", {"čaj", "Čaj"}, true},                // the accented letter files too
        {"dum", {"dům"}, true},
        {"dům", {"dům"}, false},
        {"dumy", {}, false},
    };
    for (const auto& c : cases) {
        DictionaryLookup d(dir_.path());
        d.setHelp({.suggestions = false, .accentFreeCzech = true});
        std::string box = fromUtf8(c.typed);
        d.search(box, DictDirection::CzechEnglish);
        EXPECT_EQ(storedHeadwords(d), c.found) << c.typed;
        EXPECT_EQ(d.foundWithoutAccents(), c.withoutAccents) << c.typed;
    }
    // Switched off, the rules alone answer.
    DictionaryLookup off(dir_.path());
    std::string box = "dum";
    EXPECT_EQ(off.search(box, DictDirection::CzechEnglish), SearchOutcome::CzechNoMatch);
}

TEST_F(HelpData, SuggestionsAreHeadwordsOneEditAway) {
    DictionaryFiles files(dir_.path());
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"housse", {"house"}},                 // a letter too many
        {"hous", {"house"}},                   // one missing
        {"hosue", {"hose", "house"}},          // one too many; swapped neighbours
        {"Mouse", {"house"}},                  // the first letter replaced: another letter file
        {"house", {"hose", "mouse", "horse"}}, // the word itself is not offered
        {"xyzzy", {}},
    };
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(suggestHeadwords(files, word), expected) << word;
    EXPECT_EQ(suggestHeadwords(files, "house", 2), (std::vector<std::string>{"hose", "mouse"}));
}

TEST_F(HelpData, SuggestionsFollowOnlyAnEnglishLookupWithoutAMatch) {
    DictionaryLookup d(dir_.path());
    d.setHelp({.suggestions = true, .accentFreeCzech = false});
    std::string box = "housse";
    ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishNoMatch);
    EXPECT_EQ(d.suggestions(), (std::vector<std::string>{"house"}));
    EXPECT_EQ(d.selected(), DictionaryLookup::noMatchEntry());
    box = "hose";
    ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    EXPECT_TRUE(d.suggestions().empty());

    DictionaryLookup off(dir_.path());
    box = "housse";
    off.search(box, DictDirection::English);
    EXPECT_TRUE(off.suggestions().empty());
}

TEST(FoldAccents, FoldsLettersAndCaseOnly) {
    EXPECT_EQ(foldAccents(cp("N\xC3\xA1\xC4\x8D"
                             "eln\xC3\xADk \xC5\xBD\xC3\x9Dl\xC4\x9B \xC5\xAF!")),
              "nacelnik zyle u!");
}

// "Next >" after a Czech lookup that moved the selection back from an older
// block to the newest one must not step past slot 0.
TEST(History, NextAfterACzechLookupStaysInsideTheHistory) {
    DictionaryLookup d(fixtureRoot());
    for (const char* w : {"house", "table"}) {
        std::string box = w;
        ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    }
    d.showOlder();
    ASSERT_EQ(d.selectedEntry(), 11);
    ASSERT_TRUE(d.nextEnabled());
    std::string box = cp("\xC4\x8D"
                         "aj");
    ASSERT_EQ(d.search(box, DictDirection::CzechEnglish), SearchOutcome::CzechEntry);
    EXPECT_EQ(d.selectedEntry(), 1);
    EXPECT_FALSE(d.nextEnabled());
    EXPECT_TRUE(d.prevEnabled());
    d.showNewer();
    EXPECT_EQ(d.selectedEntry(), 1);
    EXPECT_EQ(d.selected().translation, "tea");
    d.showOlder();
    EXPECT_EQ(d.selected().headword, "house");
}

} // namespace
} // namespace qb
