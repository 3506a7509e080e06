// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary manager's word list, flashcard order and exports.
#include "common/files.h"
#include "common/text.h"
#include "frontends/words/word_export.h"
#include "frontends/words/word_list.h"
#include "frontends/words/word_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace qb::words {
namespace {
namespace fs = std::filesystem;

class Scratch {
  public:
    Scratch() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("quillbrook-words-" + std::to_string(rd()));
        fs::create_directories(path_ / "Quillbrook" / "data");
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path listFile() const { return path_ / "Quillbrook" / "data" / "mywords.dat"; }

  private:
    fs::path path_;
};

LearnerWord word(const char* english, const char* czech, const char* definition = "",
                 const char* sound = "") {
    LearnerWord w;
    w.english = english;
    w.czech = fromUtf8(czech);
    w.definition = definition;
    w.soundField = sound;
    return w;
}

TEST(WordList, KeepsWordsAndBoxesAcrossSaveAndLoad) {
    Scratch dir;
    WordList list;
    EXPECT_TRUE(list.add(word("house", "dům", "a dwelling", "house.am.wav|haus")));
    EXPECT_TRUE(list.add(word("gold", "zlato")));
    // The same English, Czech and definition (any case) is one word.
    EXPECT_FALSE(list.add(word("House", "DŮM", "A dwelling")));
    // Another sense of the same headword is another word.
    EXPECT_TRUE(list.add(word("house", "dům", "a building")));
    // Tabs and line breaks from an entry cannot break the file's lines.
    EXPECT_TRUE(list.add(word("odd\tword", "x\r\ny")));
    list.answer(0, true);
    list.save(dir.path());

    WordList again;
    again.load(dir.path());
    ASSERT_EQ(again.words().size(), 4u);
    EXPECT_EQ(again.words()[0].box, 2);
    EXPECT_EQ(again.words()[0].czech, fromUtf8("dům"));
    EXPECT_EQ(again.words()[3].english, "odd word");
    EXPECT_EQ(again.words()[3].czech, "x  y");
    EXPECT_EQ(again.step(), list.step());
    EXPECT_EQ(again.words(), std::vector<LearnerWord>({list.words()[0], list.words()[1],
                                                       list.words()[2], again.words()[3]}));
    // The file is Windows-1250 with CR LF line ends.
    const std::string bytes = *readFileBytes(dir.listFile());
    EXPECT_NE(bytes.find("house\td\xF9m\t\ta dwelling\thouse.am.wav|haus\t2\t"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
}

TEST(WordList, BrokenOrForeignFilesGiveWhatCanBeRead) {
    Scratch dir;
    auto loaded = [&](const std::string& text) {
        writeFileAtomic(dir.listFile(), text);
        WordList list;
        list.load(dir.path());
        return list;
    };
    // Not a list file at all: nothing is read from it.
    EXPECT_TRUE(loaded("house\r\n").words().empty());
    // Lines with the wrong number of fields are skipped; boxes and steps
    // out of range are brought into range; a repeated word is read once.
    const WordList list = loaded("Quillbrook words\r\n-7\r\n"
                                 "house\td\xF9m\t\t\t\t99\tx\r\n"
                                 "short\tline\r\n"
                                 "\tno english\t\t\t\t1\t0\r\n"
                                 "gold\tzlato\t\t\t\t-3\t99999999999999999999\r\n"
                                 "HOUSE\tD\xD9M\t\t\t\t1\t0\r\n");
    EXPECT_EQ(list.step(), 0);
    ASSERT_EQ(list.words().size(), 2u);
    EXPECT_EQ(list.words()[0].box, WordList::boxes);
    EXPECT_EQ(list.words()[0].due, 0);
    EXPECT_EQ(list.words()[1].box, 1);
}

TEST(WordList, ANotYetCardComesBackBeforeAKnownOne) {
    WordList list;
    for (const char* w : {"house", "gold", "horse", "knife"})
        list.add(word(w, "x"));
    // Every new card is due; the first in the list comes first.
    ASSERT_EQ(list.nextCard(), 0u);
    list.answer(0, true); // house: known
    ASSERT_EQ(list.nextCard(), 1u);
    list.answer(1, false); // gold: not yet
    // gold comes back after the two cards still waiting, well before house.
    std::vector<std::string> order;
    for (int i = 0; i < 4; ++i) {
        const std::size_t c = *list.nextCard();
        order.push_back(list.words()[c].english);
        list.answer(c, true);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"horse", "knife", "gold", "house"}));
    // Not yet puts a card back into box 1; known moves it up to box 5 at most.
    list.answer(0, false);
    EXPECT_EQ(list.words()[0].box, 1);
    for (int i = 0; i < 10; ++i)
        list.answer(0, true);
    EXPECT_EQ(list.words()[0].box, WordList::boxes);
    EXPECT_FALSE(WordList().nextCard().has_value());
}

TEST(WordExport, AnkiFileHasItsHeaderAndOneTabSeparatedLinePerWord) {
    const std::vector<LearnerWord> words{
        word("house", "dům", "a dwelling that serves as living quarters", "house.am.wav|haus"),
        word("gold", "zlato", "", ""), word("tab\tin", "\"quoted\"", "two\nlines")};
    const std::string text = ankiText(words);
    std::vector<std::string> lines;
    for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "#separator:tab");
    EXPECT_EQ(lines[1], "#html:false");
    EXPECT_EQ(lines[2], "#tags:quillbrook");
    EXPECT_EQ(lines[3], "house /ha\xCA\x8As/\td\xC5\xAFm \xE2\x80\x93 a dwelling that serves as "
                        "living quarters");
    EXPECT_EQ(lines[4], "gold\tzlato");
    // One tab per line whatever the fields hold, and no field opens a quote.
    EXPECT_EQ(lines[5], "tab in\t'quoted\" \xE2\x80\x93 two lines");
}

TEST(WordExport, CsvQuotesWhatNeedsQuoting) {
    const std::string text =
        csvText({word("house", "dům", "a dwelling, a \"home\""), word("gold", "zlato")});
    EXPECT_EQ(text, "\xEF\xBB\xBF"
                    "English,Transcription,Czech,Definition,Box\r\n"
                    "house,,d\xC5\xAFm,\"a dwelling, a \"\"home\"\"\",1\r\n"
                    "gold,,zlato,,1\r\n");
}

TEST(WordLookup, EnglishFormsThenCzechThenNothing) {
    DictionaryLookup lookup(QUILLBROOK_DICT_FIXTURE);
    const WordResult went = lookUpWord(lookup, "went");
    ASSERT_FALSE(went.entries.empty());
    EXPECT_EQ(went.entries[0].headword, "go");
    EXPECT_FALSE(went.czech);
    const WordResult dum = lookUpWord(lookup, fromUtf8("dům"));
    ASSERT_FALSE(dum.entries.empty());
    EXPECT_TRUE(dum.czech);
    EXPECT_EQ(dum.entries[0].translation, "house");
    EXPECT_TRUE(lookUpWord(lookup, fromUtf8("dům"), true).entries.empty());
    for (const char* hostile : {"../../x", "c:\\x", "\x01\x02", "/etc/passwd"})
        EXPECT_TRUE(lookUpWord(lookup, hostile).entries.empty()) << hostile;
}

} // namespace
} // namespace qb::words
