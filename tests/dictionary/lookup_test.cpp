// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_lookup.h"
#include "dictionary/irregular_forms.h"
#include "dictionary/word_forms.h"

#include "common/files.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qb {
namespace {
using test::cp;
using test::fixtureRoot;

// Reads slots 1 to matchCount(), which is where the newest lookup sits. Slot numbers are absolute,
// so call this straight after an English search, not after stepping back through the history.
std::vector<std::string> blockHeadwords(const DictionaryLookup& d) {
    std::vector<std::string> heads;
    for (int i = 1; i <= d.matchCount(); ++i)
        heads.push_back(d.slot(i).headword);
    return heads;
}

// Hidden buttons are skipped, so an empty result means that no button shows.
std::vector<std::string> visibleButtons(const DictionaryLookup& d) {
    std::vector<std::string> captions;
    for (const auto& b : d.buttons())
        if (b.visible) captions.push_back(b.caption);
    return captions;
}

// The files are read again when they change, and found again where they
// went: a folder renamed in another case, a file taken away.
TEST(DictionaryFiles, FollowTheFilesAsTheyChange) {
    test::TempDir dir;
    namespace fs = std::filesystem;
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the next scan. Binary mode keeps the line ends as given.
    auto write = [&](const fs::path& name, const std::string& text) {
        fs::create_directories((dir.path() / name).parent_path());
        std::ofstream(dir.path() / name, std::ios::binary) << text;
    };
    // A record is seven lines with the headword first; the digits are fillers that no check here
    // reads.
    auto record = [](const std::string& head) { return head + "\nn\n1\n2\n3\n4\n5\n"; };
    // Copies the headwords out of the pointers, so that results are compared by text and not by
    // address.
    auto heads = [](const std::vector<const DictEntry*>& found) {
        std::vector<std::string> out;
        for (const DictEntry* e : found)
            out.push_back(e->headword);
        return out;
    };
    // One object serves the whole test. A new one for each step would read everything afresh and
    // prove nothing about noticing changes.
    DictionaryFiles files(dir.path());
    EXPECT_TRUE(files.scan(DictLanguage::English, "cat").empty());
    EXPECT_FALSE(files.irregularBase(irregularFormsFile, "went").fileFound);

    // Both files were missing a moment ago, so a failed attempt must not be remembered as the
    // final answer.
    write("Dictionary/Eng/c.dat", record("cat"));
    write("Dictionary/irreg.dat", "go,+went\n");
    EXPECT_EQ(heads(files.scan(DictLanguage::English, "cat")), std::vector<std::string>{"cat"});
    EXPECT_EQ(files.irregularBase(irregularFormsFile, "went").base, "go");

    // Equal headwords are separate entries and both come back, while "cow" from the same file is
    // left out. The new texts also differ in length from the old ones; keep it so, since two
    // writes this close together can carry the same time stamp.
    write("Dictionary/Eng/c.dat", record("cat") + record("cat") + record("cow"));
    write("Dictionary/irreg.dat", "wend,+went\n");
    EXPECT_EQ(heads(files.scan(DictLanguage::English, "cat")),
              (std::vector<std::string>{"cat", "cat"}));
    EXPECT_EQ(files.irregularBase(irregularFormsFile, "went").base, "wend");

    // On a case-sensitive file system this is a different path. The new file holds just "cow", so
    // finding "cat" would mean stale content, and the irregular list is not written again, so it
    // must count as missing.
    fs::remove_all(dir.path() / "Dictionary");
    write("DICTIONARY/ENG/C.DAT", record("cow"));
    EXPECT_TRUE(files.scan(DictLanguage::English, "cat").empty());
    EXPECT_EQ(heads(files.scan(DictLanguage::English, "cow")), std::vector<std::string>{"cow"});
    EXPECT_FALSE(files.irregularBase(irregularFormsFile, "went").fileFound);

    fs::remove_all(dir.path() / "DICTIONARY");
    EXPECT_TRUE(files.scan(DictLanguage::English, "cow").empty());
}

// Trimming runs from the end and stops at the first letter, or when one character is left: "42"
// loses the 2 and keeps the 4. The apostrophe in "don't" lies behind a letter and stays, while an
// accented letter at the end counts as a non-letter.
TEST(WordForms, SearchCleaningDropsTrailingNonLetters) {
    const std::pair<std::string, std::string> cases[] = {
        {"house!!", "house"}, {"!", "!"},  {"house 2", "house"},
        {"a", "a"},           {"x!", "x"}, {cp("caf\xC3\xA9"), "caf"},
        {"don't", "don't"},   {"42", "4"},
    };
    for (const auto& [typed, cleaned] : cases)
        EXPECT_EQ(cleanEnglishSearch(typed), cleaned) << typed;
}

// One rule is applied per word, so the order decides. "flies" turns "ies" into "y", but the
// shorter "dies" just loses "es". After "ing" goes, a doubled last letter is halved, vowels too:
// "seeing" becomes "see" and then "se". Endings match in either case, and what remains keeps the
// case it was typed in.
TEST(WordForms, StemRulesInOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {"flies", "fly"},      {"happily", "happy"}, {"tidier", "tidy"},    {"cried", "cry"},
        {"happiest", "happy"}, {"running", "run"},   {"sleeping", "sleep"}, {"biggest", "big"},
        {"stopped", "stop"},   {"bigger", "big"},    {"boxes", "box"},      {"Tom's", "Tom"},
        {"slowly", "slow"},    {"cats", "cat"},      {"sing", "sing"},      {"bus", "bus"},
        {"dies", "di"},        {"tie", "tie"},       {"RUNNING", "RUN"},    {"Flies", "Fly"},
        {"hous", "hou"},       {"seeing", "se"},     {"bed", "bed"},        {"axed", "ax"},
    };
    for (const auto& [word, stem] : cases)
        EXPECT_EQ(wordStem(word), stem) << word;
}

// The forms in the order they are looked up, then the headwords found, in the order of their
// slots.
struct ScanCase {
    const char* typed;
    std::vector<std::string> scans;
    std::vector<std::string> matches;
};

// The order is the typed word, its stem if that differs, the stem (or the unchanged word) plus
// "e", then the irregular base: "better", "bet", "bete", "good". A hit does not end the search, so
// "better" also finds "good". Repeated forms are kept, which is why "axes" lists "axe" twice, once
// from the added "e" and once as the base.
TEST(EnglishLookup, ScansEveryFormAndCollectsMatchesInOneBlock) {
    const ScanCase cases[] = {
        {"flies", {"flies", "fly", "flye"}, {"flies", "fly", "fly", "flye"}},
        {"running", {"running", "run", "rune"}, {"run", "run", "run", "run", "run", "rune"}},
        {"sing", {"sing", "singe"}, {"sing", "singe"}},
        {"bus", {"bus", "buse"}, {"bus", "buse"}},
        {"went", {"went", "wente", "go"}, {"go"}},
        {"better", {"better", "bet", "bete", "good"}, {"better", "good"}},
        {"children", {"children", "childrene", "child"}, {"child"}},
        {"boxes", {"boxes", "box", "boxe"}, {"box"}},
        {"Tom's", {"Tom's", "Tom", "Tome"}, {"Tom"}},
        {"hoping", {"hoping", "hop", "hope"}, {"hop", "hope"}},
        {"stopped", {"stopped", "stop", "stope"}, {"stop"}},
        {"tabl", {"tabl", "table"}, {"table"}},
        {"hous", {"hous", "hou", "houe"}, {}}, // the "s" rule comes first
        {"HOUSE", {"HOUSE", "HOUSEe"}, {"house", "house"}},
        {"mice", {"mice", "micee", "mouse"}, {}},
        {"axes", {"axes", "ax", "axe", "axe"}, {}},
    };
    for (const auto& c : cases) {
        // A new lookup for each case keeps earlier results out of the slots. The word needs a
        // string of its own because search() writes the cleaned text back into it.
        DictionaryLookup d(fixtureRoot());
        std::string box = c.typed;
        const auto outcome = d.search(box, DictDirection::English);
        EXPECT_EQ(d.scannedForms(), c.scans) << c.typed;
        EXPECT_EQ(blockHeadwords(d), c.matches) << c.typed;
        EXPECT_EQ(outcome,
                  c.matches.empty() ? SearchOutcome::EnglishNoMatch : SearchOutcome::EnglishEntry)
            << c.typed;
        EXPECT_FALSE(d.installNoticeShown());
    }
}

TEST(EnglishLookup, MatchesFillTheButtonsAndTheFirstIsSelected) {
    DictionaryLookup d(fixtureRoot());
    std::string box = "running";
    ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    EXPECT_EQ(d.selectedEntry(), 1);
    EXPECT_EQ(visibleButtons(d), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_FALSE(d.buttons()[0].enabled);
    EXPECT_TRUE(d.buttons()[1].enabled);
    EXPECT_FALSE(d.nextEnabled());
    EXPECT_FALSE(d.prevEnabled()); // nothing older yet
    // The literal is split because "e" is a hex digit and would otherwise be read as part of the
    // escape before it.
    EXPECT_EQ(d.selected().translation, cp("b\xC4\x9B\xC5\xBE"
                                           "et"));

    // Buttons count from 0 and entries from 1, so button 2 selects entry 3. The button of the
    // selected entry is the disabled one, and the one selected before is enabled again.
    d.selectButton(2);
    EXPECT_EQ(d.selectedEntry(), 3);
    EXPECT_FALSE(d.buttons()[2].enabled);
    EXPECT_TRUE(d.buttons()[0].enabled);
    EXPECT_EQ(d.selected().translation, cp("s\xC3\xA9rie"));

    d.selectButton(7); // hidden: nothing happens
    EXPECT_EQ(d.selectedEntry(), 3);
}

TEST(EnglishLookup, TrailingCharactersAreCleanedIntoTheSearchBox) {
    DictionaryLookup d(fixtureRoot());
    std::string box = "house!!";
    EXPECT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    EXPECT_EQ(box, "house");
    // The cleaned word is what gets looked up; the text with "!!" is not among the forms.
    EXPECT_EQ(d.scannedForms().front(), "house");

    box = "!";
    EXPECT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishNoMatch);
    EXPECT_EQ(box, "!");
    EXPECT_EQ(d.selected(), DictionaryLookup::noMatchEntry());
}

TEST(EnglishLookup, EmptySearchBoxDoesNothing) {
    DictionaryLookup d(fixtureRoot());
    std::string box = "house";
    d.search(box, DictDirection::English);
    // A copy, so that the later comparison would notice the slot being overwritten.
    const DictEntry before = d.slot(1);
    box.clear();
    EXPECT_EQ(d.search(box, DictDirection::English), SearchOutcome::Nothing);
    EXPECT_EQ(d.search(box, DictDirection::CzechEnglish), SearchOutcome::Nothing);
    EXPECT_EQ(d.slot(1), before);
    // Had an empty search opened a new block, "house" would have moved ten slots on, to slot 11.
    EXPECT_TRUE(d.slot(11).headword.empty());
}

// A block has ten slots but takes at most nine matches. The numbered translations show that the
// first nine are kept in order and the tenth is dropped, leaving slot 10 empty.
TEST(EnglishLookup, TenMatchesStoreNine) {
    DictionaryLookup d(fixtureRoot());
    std::string box = "set";
    ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    EXPECT_EQ(d.matchCount(), 9);
    EXPECT_EQ(visibleButtons(d).size(), 9u);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(d.slot(i).translation, "sada " + std::to_string(i));
    for (int i = 10; i <= 100; ++i)
        EXPECT_TRUE(d.slot(i).headword.empty()) << i;
}

TEST(EnglishLookup, FirstCharacterNamesOnlyAFileInsideItsFolder) {
    // The fixture's Eng folder holds ".dat" with the headword "/etc": a slash
    // must never turn into a path separator.
    for (std::string typed : {std::string("/etc"), std::string("\x01") + "etc",
                              std::string("\\etc"), std::string("..etc")}) {
        DictionaryLookup d(fixtureRoot());
        EXPECT_EQ(d.search(typed, DictDirection::English), SearchOutcome::EnglishNoMatch) << typed;
    }
}

TEST(EnglishLookup, AnyTextIsSafeToSearch) {
    // Every byte as the first character, in both directions, and a very long
    // word: no crash, no file outside the dictionary's folders.
    DictionaryLookup d(fixtureRoot());
    // Zero is left out here and tried inside a word below. The same object takes all 510 searches,
    // so the history overflows many times as well.
    for (int b = 1; b < 256; ++b) {
        for (auto direction : {DictDirection::English, DictDirection::CzechEnglish}) {
            std::string box = std::string(1, static_cast<char>(b)) + "ouse";
            d.search(box, direction);
            ASSERT_LE(d.matchCount(), 9);
        }
    }
    std::string box(10000, 'h');
    box += "ing!!";
    EXPECT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishNoMatch);
    // 10000 letters plus "ing"; cleaning took off the two exclamation marks.
    EXPECT_EQ(box.size(), 10003u);
    // Joined from pieces because a plain literal would end at the zero byte. No result is checked:
    // the search just has to return.
    std::string withNul = std::string("house") + '\0' + "x";
    d.search(withNul, DictDirection::CzechEnglish);
}

// The history is 100 slots in ten blocks of ten. Each English lookup takes slots 1 to 10 and moves
// the older blocks on by ten, so the eleventh pushes "house" out.
TEST(History, ElevenLookupsKeepTheLastTen) {
    DictionaryLookup d(fixtureRoot());
    const char* words[] = {"house", "how", "hop", "hope",  "fly", "run",
                           "sing",  "bus", "go",  "table", "cat"};
    for (const char* w : words) {
        std::string box = w;
        ASSERT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry) << w;
    }
    EXPECT_TRUE(d.prevEnabled());
    std::vector<std::string> seen{d.selected().headword};
    while (d.prevEnabled()) {
        d.showOlder();
        seen.push_back(d.selected().headword);
        // Ends the loop if prevEnabled() should stay true for good; ten entries are expected.
        ASSERT_LE(seen.size(), 11u);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"cat", "table", "go", "bus", "sing", "run", "fly",
                                              "hope", "hop", "how"}));
    // The tenth block starts at 9 * 10 + 1 = 91.
    EXPECT_EQ(d.selectedEntry(), 91);
    for (int i = 91; i <= 100; ++i)
        EXPECT_NE(d.slot(i).headword, "house") << i; // gone
    d.showOlder();                                   // disabled: nothing happens
    EXPECT_EQ(d.selectedEntry(), 91);

    // And back again with "Next >".
    std::vector<std::string> back;
    while (d.nextEnabled()) {
        d.showNewer();
        back.push_back(d.selected().headword);
        ASSERT_LE(back.size(), 10u);
    }
    // Nine steps lead from the tenth block to the first; the starting entry is not collected.
    EXPECT_EQ(back.size(), 9u);
    EXPECT_EQ(d.selectedEntry(), 1);
    EXPECT_EQ(back.back(), "cat");
    EXPECT_TRUE(d.prevEnabled());
}

// After three lookups "table" starts at slot 1, the failed "zzzz" at 11 and "house" at 21. The
// failed one shows a fixed entry and no buttons, yet it can be stepped through like the others.
TEST(History, NoMatchLookupOccupiesABlock) {
    DictionaryLookup d(fixtureRoot());
    for (const char* w : {"house", "zzzz", "table"}) {
        std::string box = w;
        d.search(box, DictDirection::English);
    }
    ASSERT_TRUE(d.prevEnabled());
    d.showOlder();
    EXPECT_EQ(d.selectedEntry(), 11);
    EXPECT_EQ(d.selected().definition, "no match found");
    EXPECT_EQ(d.selected().translation, cp("v\xC3\xBDraz nenalezen"));
    EXPECT_TRUE(visibleButtons(d).empty());
    EXPECT_TRUE(d.prevEnabled());
    d.showOlder();
    EXPECT_EQ(d.selected().headword, "house");
    EXPECT_FALSE(d.prevEnabled());
    // The buttons are set again for the block stepped to, with its first entry selected.
    EXPECT_EQ(visibleButtons(d), (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(d.buttons()[0].enabled);
}

TEST(CzechLookup, FindsByFirstLetterWhateverItsCase) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {cp("d\xC5\xAFm"), {"house"}},
        {cp("D\xC5\xAEM"), {"house"}},
        {cp("\xC4\x8D"
            "aj"),
         {"tea"}},
        {cp("\xC4\x8C"
            "AJ"),
         {"tea"}},
        {cp("moucha"), {"fly", "flies"}},
        {cp("d\xC5\xAFm!"), {}}, // no cleaning in this direction
        {cp("xyz"), {}},
    };
    for (const auto& [word, english] : cases) {
        DictionaryLookup d(fixtureRoot());
        std::string box = word;
        const auto outcome = d.search(box, DictDirection::CzechEnglish);
        std::vector<std::string> found;
        // In this direction the headword holds the Czech word, so the English answer is read from
        // the translation.
        for (int i = 1; i <= d.matchCount(); ++i)
            found.push_back(d.slot(i).translation);
        EXPECT_EQ(found, english) << toUtf8(word);
        EXPECT_EQ(outcome,
                  english.empty() ? SearchOutcome::CzechNoMatch : SearchOutcome::CzechEntry);
        EXPECT_EQ(box, word);
    }
}

// A Czech hit replaces entries at the start of the newest block and moves nothing. Here "running"
// fills slots 1 to 6 and "table" starts at 11; "čaj" then takes slot 1, and slots 2 to 6 keep what
// "running" left there.
TEST(CzechLookup, OverwritesBlockZeroWithoutOpeningABlock) {
    DictionaryLookup d(fixtureRoot());
    for (const char* w : {"table", "running"}) {
        std::string box = w;
        d.search(box, DictDirection::English);
    }
    ASSERT_TRUE(d.prevEnabled());
    std::string box = cp("\xC4\x8D"
                         "aj");
    ASSERT_EQ(d.search(box, DictDirection::CzechEnglish), SearchOutcome::CzechEntry);
    EXPECT_EQ(visibleButtons(d), (std::vector<std::string>{"1"}));
    const DictEntry tea = d.selected();
    EXPECT_EQ(tea.headword, cp("\xC4\x8D"
                               "aj"));
    EXPECT_EQ(tea.translation, "tea");
    EXPECT_EQ(tea.soundField, cp("|t\xC3\xAD"));
    // Fields that a Czech match does not supply are emptied, so nothing of the earlier "run" entry
    // shows through.
    EXPECT_TRUE(tea.grammarNote.empty() && tea.definition.empty() && tea.pictureFile.empty());
    EXPECT_TRUE(d.prevEnabled());
    EXPECT_FALSE(d.nextEnabled());

    d.showOlder();
    EXPECT_EQ(d.selected().headword, "table");
    d.showNewer();
    EXPECT_EQ(d.selectedEntry(), 1);
    EXPECT_EQ(d.selected(), tea);
    // Right after the search one button showed, for the single match. Coming back through the
    // history shows a button for each filled slot, so the leftovers of "running" appear again.
    EXPECT_EQ(visibleButtons(d), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(d.slot(2).headword, "run");
    EXPECT_EQ(d.slot(6).headword, "rune");
}

// Unlike a failed English search, this one takes no block: the entry chosen with button 3, number
// 4, stays selected.
TEST(CzechLookup, NoMatchLeavesTheHistoryAlone) {
    DictionaryLookup d(fixtureRoot());
    std::string box = "running";
    d.search(box, DictDirection::English);
    d.selectButton(3);
    box = "nic";
    EXPECT_EQ(d.search(box, DictDirection::CzechEnglish), SearchOutcome::CzechNoMatch);
    EXPECT_EQ(d.selectedEntry(), 4);
    EXPECT_EQ(d.slot(1).headword, "run");
    EXPECT_EQ(box, "nic");
}

TEST(IrregularForms, FieldsQuotesAndFirstBaseWins) {
    // A field with "+" is a form of the last base before it, even across a line end, so "+mouses"
    // belongs to "mouse". Spaces and quotes around a field are dropped. "+orphan" comes before any
    // base and gets an empty one, and "better" stays with "good" although "well" claims it later.
    const auto forms = parseIrregularForms(
        "+orphan\ngo,+went,+gone\n good , +better\nwell,+better\n\"axe\", +axes\n"
        "mouse, \"+mice\"\n+mouses\n",
        "irreg.dat");
    const std::pair<std::string, std::string> cases[] = {
        {"went", "go"},    {"GONE", "go"}, {"better", "good"},  {"axes", "axe"},
        {"mice", "mouse"}, {"orphan", ""}, {"mouses", "mouse"},
    };
    for (const auto& [form, base] : cases) {
        // The keys are stored in lower case, so the form has to be lowered before the lookup.
        auto it = forms.baseOfForm.find(lowerCase(form));
        // Must stop the test on failure, because the next line reads through the iterator.
        ASSERT_NE(it, forms.baseOfForm.end()) << form;
        EXPECT_EQ(it->second, base) << form;
    }
    EXPECT_EQ(forms.baseOfForm.count("go"), 0u); // a base never matches itself
}

// Gives each test its own writable folder holding just the "h" file, so tests can change it
// without touching the shared fixture. The irregular lists are left out on purpose: the first test
// relies on that.
class DictionaryCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        // copy_file does not create folders, so they have to exist first.
        std::filesystem::create_directories(dir.path() / "Dictionary" / "Eng");
        std::filesystem::copy_file(fixtureRoot() / "Dictionary" / "Eng" / "h.dat",
                                   dir.path() / "Dictionary" / "Eng" / "h.dat");
    }
    test::TempDir dir;
};

// A missing irregular list raises the notice but does not stop the search: both "house" entries
// are still found.
TEST_F(DictionaryCopy, MissingIrregularFilesShowTheNoticeAndLookupsGoOn) {
    DictionaryLookup d(dir.path());
    std::string box = "house";
    EXPECT_EQ(d.search(box, DictDirection::English), SearchOutcome::EnglishEntry);
    EXPECT_TRUE(d.installNoticeShown());
    EXPECT_EQ(d.matchCount(), 2);
}

TEST_F(DictionaryCopy, AChangedLetterFileIsReadAgain) {
    DictionaryLookup d(dir.path());
    std::string box = "house";
    d.search(box, DictDirection::English);
    EXPECT_EQ(d.matchCount(), 2);
    {
        // The inner block closes the stream, so the new content is complete on disk before the
        // second search.
        std::ofstream out(dir.path() / "Dictionary" / "Eng" / "h.dat",
                          std::ios::binary | std::ios::trunc);
        // Three records replace the two of the copied file. The fourth line of a record is the
        // definition, and the translation is written directly as a Windows-1250 byte.
        for (const char* definition : {"one", "two", "parliament"})
            out << "house\r\nn\r\nd\xF9m\r\n" << definition << "\r\n\r\n|haus\r\n-\r\n";
    }
    box = "house";
    // The same object has already read the old file, so a count of 3 proves that it was read
    // again.
    d.search(box, DictDirection::English);
    EXPECT_EQ(d.matchCount(), 3);
    EXPECT_EQ(d.slot(3).definition, "parliament");
}

} // namespace
} // namespace qb
