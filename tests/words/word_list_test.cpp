// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary manager's word list, flashcard order and exports.
#include "common/files.h"
#include "common/text.h"
#include "dictionary/met_words.h"
#include "frontends/words/word_export.h"
#include "frontends/words/word_list.h"
#include "frontends/words/word_lookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace qb::words {
namespace {
namespace fs = std::filesystem;

// A temporary folder for one test, with the Quillbrook/data folder that the list, the review log
// and the met words are kept in. It goes away with the object, so every path taken from it is good
// only while the object lives.
class Scratch {
  public:
    Scratch() {
        // A random number in the name keeps tests that run at the same time out of each other's
        // folders.
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("quillbrook-words-" + std::to_string(rd()));
        fs::create_directories(path_ / "Quillbrook" / "data");
    }
    ~Scratch() {
        // The overload with an error code is needed because a destructor must not throw: a file
        // that cannot be removed would otherwise end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path listFile() const { return path_ / "Quillbrook" / "data" / "mywords.dat"; }

  private:
    fs::path path_;
};

// Builds a word from literals. The Czech text is given in UTF-8 and converted to the program's own
// encoding; the other fields are taken as they stand.
LearnerWord word(const char* english, const char* czech, const char* definition = "",
                 const char* sound = "") {
    LearnerWord w;
    w.english = english;
    w.czech = fromUtf8(czech);
    w.definition = definition;
    w.soundField = sound;
    return w;
}

// A fixed moment in seconds, so that due times can be compared exactly and no test depends on the
// clock.
constexpr Seconds t0 = 1'700'000'000;

TEST(WordList, KeepsWordsSentencesAndSchedulesAcrossSaveAndLoad) {
    Scratch dir;
    WordList list;
    EXPECT_TRUE(list.add(word("house", "dům", "a dwelling", "house.am.wav|haus"), t0));
    LearnerWord gold = word("gold", "zlato");
    gold.source = WordSource::Game;
    gold.sentence = fromUtf8("I see a heap of gold under the boulder.");
    EXPECT_TRUE(list.add(gold, t0 + 5));
    // The same English, Czech and definition (any case) is one word.
    EXPECT_FALSE(list.add(word("House", "DŮM", "A dwelling"), t0));
    // Another sense of the same headword is another word.
    EXPECT_TRUE(list.add(word("house", "dům", "a building"), t0));
    // Tabs and line breaks from an entry cannot break the file's lines.
    EXPECT_TRUE(list.add(word("odd\tword", "x\r\ny"), t0));
    // A first Good leads to the ten-minute learning step, hence 600 seconds. The time of this
    // answer also becomes the list's last practice, which is checked after loading.
    const ReviewRecord r = list.answer(0, Grade::Good, t0 + 60);
    EXPECT_EQ(r.interval, 600);
    list.save(dir.path());

    WordList again;
    // The load time differs from the answer time on purpose: lastPractice must come from the file
    // as t0 + 60, not from the t0 + 100 given here.
    again.load(dir.path(), t0 + 100);
    ASSERT_EQ(again.words().size(), 4u);
    EXPECT_EQ(again.words()[3].english, "odd word");
    // CR and LF each become a space of their own, so two spaces stand between x and y.
    EXPECT_EQ(again.words()[3].czech, "x  y");
    EXPECT_EQ(again.lastPractice(), t0 + 60);
    // Everything survives, the schedule to the sixth decimal.
    for (std::size_t i = 0; i < 3; ++i) {
        const LearnerWord& a = again.words()[i];
        const LearnerWord& b = list.words()[i];
        EXPECT_EQ(a.english, b.english);
        EXPECT_EQ(a.sentence, b.sentence);
        EXPECT_EQ(a.source, b.source);
        EXPECT_EQ(a.added, b.added);
        EXPECT_EQ(a.memory.due, b.memory.due);
        EXPECT_EQ(a.memory.state, b.memory.state);
        // The file keeps six decimals, so the stability read back may differ slightly from the one
        // in memory.
        EXPECT_NEAR(a.memory.stability, b.memory.stability, 1e-6);
    }
    // The file is Windows-1250 with CR LF line ends.
    const std::string bytes = *readFileBytes(dir.listFile());
    EXPECT_TRUE(bytes.starts_with("Quillbrook words 2\r\n"));
    // In Windows-1250 the letter ů is the single byte F9; in UTF-8 it would take two, and this
    // search would fail.
    EXPECT_NE(bytes.find("house\td\xF9m\t\ta dwelling\thouse.am.wav|haus\tmanager\t\t"),
              std::string::npos);
    EXPECT_NE(bytes.find("\tgame\tI see a heap of gold under the boulder.\t"), std::string::npos);
}

TEST(WordList, TheBoxLayoutIsTakenOver) {
    Scratch dir;
    // In this layout each word line has seven fields and ends with its box and one more number.
    // The rows try box 1, box 2, the highest box 5, a box out of range, and a line that is too
    // short.
    writeFileAtomic(dir.listFile(), "Quillbrook words\r\n12\r\n"
                                    "house\td\xF9m\t\ta dwelling\t\t1\t3\r\n"
                                    "gold\tzlato\t\t\t\t2\t9\r\n"
                                    "horse\tk\xF9\xF2\t\t\t\t5\t40\r\n"
                                    "knife\tn\xF9\xBE\t\t\t\t99\t0\r\n"
                                    "short\tline\r\n");
    WordList list;
    const Seconds now = t0;
    list.load(dir.path(), now);
    ASSERT_EQ(list.words().size(), 4u);
    // Box 1: a new card; boxes 2..5: in review, stability doubling from a
    // first Good's, answered that many days ago and due now.
    EXPECT_TRUE(list.words()[0].memory.isNew());
    const double good = Scheduler().initialStability(Grade::Good);
    // Box 2 gives a first Good's stability and each further box doubles it, so box 5 gives good *
    // 2 * 2 * 2. Box 99 is treated as box 5. Entry 0 is a filler, as the new card is checked
    // above.
    const double expected[] = {0, good, good * 8, good * 8};
    for (std::size_t i = 1; i < 4; ++i) {
        const CardMemory& m = list.words()[i].memory;
        EXPECT_EQ(m.state, CardState::Review) << i;
        EXPECT_DOUBLE_EQ(m.stability, expected[i]) << i;
        EXPECT_EQ(m.due, now) << i;
        // Recall is 0.9 when exactly as many days have passed as the stability says. The tolerance
        // leaves room for a last review that lies only about that far back.
        EXPECT_NEAR(Scheduler().retrievability(m, now), 0.9, 0.02) << i;
    }
    // The new card counts as due too, together with the three that fall due exactly now.
    EXPECT_EQ(list.dueCards(now).size(), 4u);
    // Saved, it is in the new layout and reads back the same.
    list.save(dir.path());
    WordList again;
    // The later load time would show a second takeover: last reviews worked out anew would then
    // lie 999 seconds later than the saved ones.
    again.load(dir.path(), now + 999);
    EXPECT_EQ(again.words().size(), 4u);
    EXPECT_EQ(again.words()[2].memory.lastReview, list.words()[2].memory.lastReview);
}

TEST(WordList, BrokenOrForeignFilesGiveWhatCanBeRead) {
    Scratch dir;
    // Each call overwrites the same list file and reads it into a fresh list, so nothing is
    // carried over from the call before.
    auto loaded = [&](const std::string& text) {
        writeFileAtomic(dir.listFile(), text);
        WordList list;
        list.load(dir.path(), t0);
        return list;
    };
    // Not a list file at all: nothing is read from it.
    EXPECT_TRUE(loaded("house\r\n").words().empty());
    // Lines with the wrong number of fields are skipped; a memory that
    // cannot be read makes a new card; a bad time is "never"; a repeated
    // word is read once.
    const WordList list =
        loaded("Quillbrook words 2\r\nyesterday\r\n-4\r\n"
               "house\td\xF9m\t\t\t\tgame\tin a house\t-\t2\t0\tnan\t99\tsoon\t-\r\n"
               "short\tline\r\n"
               "\tno english\t\t\t\tgame\t\t-\t1\t0\t0\t0\t-\t-\r\n"
               "gold\tzlato\t\t\t\tweird\t\t-\t2\t0\t3.5\t4.25\t2023-01-01T00:00:00Z\t-\r\n"
               "HOUSE\tD\xD9M\t\t\t\tgame\t\t-\t1\t0\t0\t0\t-\t-\r\n");
    // The second line of the file, "yesterday", is no time, so there was no last practice; the
    // negative number on the third line is read as 0.
    EXPECT_FALSE(list.lastPractice());
    EXPECT_EQ(list.lessonTaken(), 0);
    // Only house and gold remain. The last line repeats house in capitals, and the comparison
    // ignores case for the Czech letter too (D9 against F9).
    ASSERT_EQ(list.words().size(), 2u);
    // The stability "nan" spoils the whole memory, though the state before it is readable. The
    // word and its sentence are still kept.
    EXPECT_TRUE(list.words()[0].memory.isNew());
    EXPECT_EQ(list.words()[0].sentence, "in a house");
    // An unknown source does not cost the word its line: it falls back to Manager and its memory
    // is read as usual.
    EXPECT_EQ(list.words()[1].source, WordSource::Manager);
    EXPECT_EQ(list.words()[1].memory.state, CardState::Review);
    EXPECT_DOUBLE_EQ(list.words()[1].memory.stability, 3.5);
}

TEST(WordList, DueCardsComeFirstAndLearningCardsMayBeTakenEarly) {
    WordList list;
    for (const char* w : {"house", "gold", "horse"})
        list.add(word(w, "x"), t0);
    // Cards never answered are due at once, in the order they were added.
    EXPECT_EQ(list.dueCards(t0), (std::vector<std::size_t>{0, 1, 2}));
    list.answer(0, Grade::Easy, t0);  // house: 8 days
    list.answer(1, Grade::Again, t0); // gold: 1 minute
    list.answer(2, Grade::Good, t0);  // horse: 10 minutes
    EXPECT_TRUE(list.dueCards(t0).empty());
    // Nothing due: the learning card due first is taken a little early; a
    // card in review days away is not.
    EXPECT_EQ(list.nextCard(t0), 1u);
    list.answer(1, Grade::Good, t0 + 60); // gold: 10 more minutes
    // Gold is now due at t0 + 660 and horse at t0 + 600, so horse has become the earliest learning
    // card.
    EXPECT_EQ(list.nextCard(t0 + 60), 2u);
    // At t0 + 660 both are due, gold exactly then, so the limit is inclusive. They are ordered by
    // due time, not by their place in the list.
    EXPECT_EQ(list.dueCards(t0 + 11 * 60), (std::vector<std::size_t>{2, 1}));
    list.answer(1, Grade::Good, t0 + 20 * 60);
    list.answer(2, Grade::Good, t0 + 20 * 60);
    // The second Good took both cards out of learning. All three are now in review, days away, so
    // there is nothing to take early.
    EXPECT_FALSE(list.nextCard(t0 + 20 * 60));
    // gold, forgotten once, comes back after a day; horse after two.
    EXPECT_EQ(list.words()[1].memory.due, t0 + 20 * 60 + secondsPerDay);
    EXPECT_EQ(list.words()[2].memory.due, t0 + 20 * 60 + 2 * secondsPerDay);
    // The earliest due time of all: gold after one day, before horse after two and house after
    // eight.
    EXPECT_EQ(list.nextDue(), t0 + 20 * 60 + secondsPerDay);
    // Hard, Good and Easy never come back sooner than Again.
    LearnerWord fresh = word("knife", "n\xF9\xBE");
    list.add(fresh, t0);
    Seconds before = 0;
    for (Grade g : allGrades) {
        // The spans of a new card are 60, 330 and 600 seconds and then 8 days. Starting from 0
        // makes sure that Again also lies in the future.
        const Seconds span = list.intervalIf(3, g, t0);
        EXPECT_GT(span, before) << gradeName(g);
        before = span;
    }
}

TEST(WordList, NewWordsSinceTheLastPracticeAndTheLesson) {
    Scratch dir;
    fs::create_directories(dir.path() / "Tutorix" / "Lessons");
    // The unnamed stream is closed at the end of this statement, so the lesson is fully written
    // before takeLesson reads it. Binary mode keeps the CR LF pairs as given.
    std::ofstream(dir.path() / "Tutorix" / "Lessons" / "My Quillbrook Vcb.txt", std::ios::binary)
        << "My Quillbrook Vocab/inf:x\r\n3\r\nhorse\r\nn\r\na horse\r\nk\xF9\xF2\r\n<none>\r\n\r\n"
           "---\r\n";
    WordList list;
    list.add(word("house", "dům"), t0);
    EXPECT_TRUE(list.takeLesson(dir.path(), t0 + 1));
    ASSERT_EQ(list.words().size(), 2u);
    EXPECT_EQ(list.words()[1].source, WordSource::Lesson);
    EXPECT_EQ(list.words()[1].czech, "k\xF9\xF2");
    // Taken once: removed from the list, it does not come back.
    list.remove(1);
    // The lesson file is unchanged and horse is no longer in the list, so the refusal cannot come
    // from the check for repeated words; the list has to remember what it took.
    EXPECT_FALSE(list.takeLesson(dir.path(), t0 + 2));
    EXPECT_EQ(list.words().size(), 1u);

    list.add(word("gold", "zlato"), t0 + 10);
    // Before the first practice every word counts as new, and the latest added comes first.
    EXPECT_EQ(list.newSinceLastPractice(), (std::vector<std::size_t>{1, 0}));
    list.answer(0, Grade::Good, t0 + 20);
    list.add(word("knife", "x"), t0 + 30);
    // Practice at t0 + 20 draws the line for the whole list: gold, added at t0 + 10, is no longer
    // new although it was never answered itself, while knife from t0 + 30 is.
    EXPECT_EQ(list.newSinceLastPractice(), (std::vector<std::size_t>{2}));
    // Here only the time of adding counts, so gold is back.
    EXPECT_EQ(list.newest(2), (std::vector<std::size_t>{2, 1}));
}

TEST(WordList, AnswersAreAppendedToTheReviewLog) {
    Scratch dir;
    WordList list;
    list.add(word("house", "dům"), t0);
    // Grades have the numbers the log shows, Again 1 and Good 3, so the answers fall at t0 + 60
    // and t0 + 180.
    for (Grade g : {Grade::Again, Grade::Good})
        ASSERT_TRUE(appendReview(dir.path(), list.answer(0, g, t0 + 60 * static_cast<int>(g))));
    // Appended in order: time, word, grade, seconds until due, memory.
    const auto log = readLines(dir.path() / "Quillbrook" / "data" / "myreviews.dat");
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 2u);
    // A first Again gives 60 seconds and the starting stability 0.212, written with six decimals.
    // The Czech word stands in the log in Windows-1250, as in the word list.
    EXPECT_EQ((*log)[0], formatUtc(t0 + 60) + "\thouse\td\xF9m\t1\t60\t0.212000\t6.413300");
    EXPECT_TRUE((*log)[1].starts_with(formatUtc(t0 + 180) + "\thouse\td\xF9m\t3\t600\t0.2"))
        << (*log)[1];
}

TEST(MetWords, TheSentenceAroundASelection) {
    struct Case {
        const char* text;
        const char* selected;
        const char* sentence;
    };
    for (const Case& c : {
             Case{"I am in a saloon. A gun lies here! Take it?", "gun", "A gun lies here!"},
             Case{"I am in a saloon. A gun lies here! Take it?", "saloon", "I am in a saloon."},
             Case{"Take it? Yes.", "Yes", "Yes."},
             Case{"No full stop here", "stop", "No full stop here"},
             Case{"Mr.Smith is   here.\nA door.", "Smith", "Mr.Smith is here."},
             Case{"Two words. Across two. Sentences.", "words. Across", "Two words. Across two."},
         }) {
        const std::string text = c.text;
        const std::size_t at = text.find(c.selected);
        // The selection is given as a half-open byte range. The full stop in "Mr.Smith" ends
        // nothing because no space follows it, runs of spaces and line breaks shrink to one space,
        // and a selection over two sentences brings both.
        EXPECT_EQ(sentenceAround(text, at, at + std::strlen(c.selected)), c.sentence) << c.text;
    }
    // A line of the transcript is found in the reply it was cut from.
    const std::vector<std::string> replies{"Something else.",
                                           "I open the door. Behind it a dark cellar waits "
                                           "for me. It smells of old wine."};
    const std::string line = "  Behind it a dark cellar";
    const std::size_t at = line.find("cellar");
    // The transcript line stops at "cellar", but the reply goes on, so the sentence is completed
    // from there up to its full stop.
    EXPECT_EQ(sentenceInTexts(replies, line, at, at + 6), "Behind it a dark cellar waits for me.");
    // With no replies to search, the line itself has to serve, without its leading spaces.
    EXPECT_EQ(sentenceInTexts({}, line, at, at + 6), "Behind it a dark cellar");
    // A huge text is cut around the selection.
    const std::string huge = std::string(5000, 'a') + " gold " + std::string(5000, 'b');
    // The text has 10006 bytes and no sentence end, so only the size limit can stop it. The word
    // starts at 5001, after 5000 letters and a space, and must survive the cut.
    const std::string cut = sentenceAround(huge, 5001, 5005);
    EXPECT_LE(cut.size(), maxSentenceBytes);
    EXPECT_NE(cut.find("gold"), std::string::npos);
}

TEST(MetWords, AreHandedOverOnceAndBounded) {
    Scratch dir;
    EXPECT_TRUE(appendMetWord(dir.path(), {100, "game", "gold\tbar", "A {heap}\r\nof gold."}));
    EXPECT_TRUE(appendMetWord(dir.path(), {101, "dictionary", "house", ""}));
    // A word of nothing but spaces is refused and leaves no line, so only two entries are taken
    // below.
    EXPECT_FALSE(appendMetWord(dir.path(), {102, "game", "   ", "x"}));
    const auto taken = takeMetWords(dir.path());
    ASSERT_EQ(taken.size(), 2u);
    // The tab, the CR and the LF each turn into one space, which keeps an entry on one line.
    // Braces stay as they are here; markWord deals with them later.
    EXPECT_EQ(taken[0], (MetWord{100, "game", "gold bar", "A {heap}  of gold."}));
    EXPECT_EQ(taken[1], (MetWord{101, "dictionary", "house", ""}));
    // Taking the words also clears them, so a second call must not deliver them again.
    EXPECT_TRUE(takeMetWords(dir.path()).empty());
    // A file grown past its bound takes no more.
    const std::string sentence(maxSentenceBytes, 's');
    int written = 0;
    // The loop is meant to end when an entry is refused; the count only keeps it from running
    // forever if that never happens.
    while (appendMetWord(dir.path(), {1, "game", "word", sentence}) && written < 10000)
        ++written;
    EXPECT_LT(written, 10000);
    // The last accepted entry may carry the file over its bound, so one full sentence and 300
    // bytes for the other fields are allowed on top.
    EXPECT_LE(fs::file_size(dir.path() / "Quillbrook/data/metwords.dat"),
              maxMetFileBytes + maxSentenceBytes + 300);
    // The marked word of a met sentence, and braces of the text itself.
    EXPECT_EQ(markWord("Gold! I see {gold} here: golden gold.", "gold"),
              "{Gold}! I see (gold) here: golden gold.");
    EXPECT_EQ(markWord("No such word.", "gold"), "No such word.");
    const MarkedSentence m = splitMarked("I see the {Horses} here.", "horse");
    // A mark in the sentence decides over the word passed in, so the inflected form "Horses" is
    // picked out whole.
    EXPECT_EQ(m.before + "|" + m.word + "|" + m.after, "I see the |Horses| here.");
    // Without braces the first match of the word is used, and the second one stays in the text
    // after it.
    const MarkedSentence plain = splitMarked("A horse, a horse!", "horse");
    EXPECT_EQ(plain.before + "|" + plain.word + "|" + plain.after, "A |horse|, a horse!");
}

TEST(WordExport, AnkiFileHasItsHeaderAndOneTabSeparatedLinePerWord) {
    const std::vector<LearnerWord> words{
        word("house", "dům", "a dwelling that serves as living quarters", "house.am.wav|haus"),
        word("gold", "zlato", "", ""), word("tab\tin", "\"quoted\"", "two\nlines")};
    const std::string text = ankiText(words);
    std::vector<std::string> lines;
    // Only text that ends in a line feed is collected, so the count of six also shows that the
    // last line is ended.
    for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "#separator:tab");
    EXPECT_EQ(lines[1], "#html:false");
    EXPECT_EQ(lines[2], "#tags:quillbrook");
    // The transcription is the part of the sound field after the bar, with "au" written as a
    // diphthong in phonetic letters. A dash joins the Czech and the definition in one field.
    EXPECT_EQ(lines[3], "house /ha\xCA\x8As/\td\xC5\xAFm \xE2\x80\x93 a dwelling that serves as "
                        "living quarters");
    // With no sound and no definition, the slashes and the dash are left out as well.
    EXPECT_EQ(lines[4], "gold\tzlato");
    // One tab per line whatever the fields hold, and no field opens a quote.
    EXPECT_EQ(lines[5], "tab in\t'quoted\" \xE2\x80\x93 two lines");
}

TEST(WordExport, CsvQuotesWhatNeedsQuoting) {
    const std::string text =
        csvText({word("house", "dům", "a dwelling, a \"home\""), word("gold", "zlato")});
    // The byte order mark has a literal of its own because the E of "English" is a hex digit and
    // would be read as part of the escape. Only the field with a comma and quotes is quoted, and
    // its inner quotes are doubled.
    EXPECT_EQ(text, "\xEF\xBB\xBF"
                    "English,Transcription,Czech,Definition,Sentence,Due\r\n"
                    "house,,d\xC5\xAFm,\"a dwelling, a \"\"home\"\"\",,\r\n"
                    "gold,,zlato,,,\r\n");
}

TEST(WordLookup, EnglishFormsThenCzechThenNothing) {
    DictionaryLookup lookup(QUILLBROOK_DICT_FIXTURE);
    const WordResult went = lookUpWord(lookup, "went");
    ASSERT_FALSE(went.entries.empty());
    // The entry is found through the irregular form: "went" leads to the headword "go", and the
    // result counts as English.
    EXPECT_EQ(went.entries[0].headword, "go");
    EXPECT_FALSE(went.czech);
    const WordResult dum = lookUpWord(lookup, fromUtf8("dům"));
    ASSERT_FALSE(dum.entries.empty());
    EXPECT_TRUE(dum.czech);
    EXPECT_EQ(dum.entries[0].translation, "house");
    // The same word finds nothing once the last argument is true, so that argument switches off
    // the Czech search.
    EXPECT_TRUE(lookUpWord(lookup, fromUtf8("dům"), true).entries.empty());
    // Text shaped like a path or made of control characters must simply give no entries.
    for (const char* hostile : {"../../x", "c:\\x", "\x01\x02", "/etc/passwd"})
        EXPECT_TRUE(lookUpWord(lookup, hostile).entries.empty()) << hostile;
}

} // namespace
} // namespace qb::words
