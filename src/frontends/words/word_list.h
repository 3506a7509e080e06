// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's own word list of the vocabulary manager, kept in the play
// directory as "Quillbrook\data\mywords.dat" (Windows-1250, CR LF), with the
// flashcard schedule of every word (fsrs.h).  The file is the manager's
// alone: it is replaced atomically on every change, and the game never reads
// it.  Every answer is also appended to the review log
// "Quillbrook\data\myreviews.dat" beside it, which is never rewritten, so a
// better schedule can later replay the learner's whole history.
//
// File layout: line 1 "Quillbrook words 2", line 2 the time of the last
// practice ("-" before the first), line 3 how many words of the game's
// lesson file have been taken into the list, then one line a word, fields
// separated by tabs: English, Czech, grammar note, definition, sound field,
// source, the sentence the word was met in, the time it was added, state,
// step, stability, difficulty, due time, time of the last answer.  Times are
// "YYYY-MM-DDTHH:MM:SSZ" (UTC) or "-".
//
// The older layout (line 1 "Quillbrook words", line 2 a practice-step
// counter, words with English, Czech, grammar note, definition, sound field,
// box 1..5 and due step) is read too and taken over: see takeOverBox.
#include "dictionary/dict_entry.h"
#include "frontends/words/fsrs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::words {

inline constexpr std::string_view wordListFileName = "Quillbrook\\data\\mywords.dat";
inline constexpr std::string_view reviewLogFileName = "Quillbrook\\data\\myreviews.dat";

// Where a word came from; shown on its card and in the list.
enum class WordSource { Manager, Game, Dictionary, Lesson };
const char* sourceTag(WordSource source);   // "manager", "game", ... (the file's)
const char* sourceLabel(WordSource source); // "met in the game", ... (the learner's)

struct LearnerWord {
    std::string english;
    std::string czech;
    std::string grammarNote;
    std::string definition;
    std::string soundField;
    WordSource source = WordSource::Manager;
    std::string sentence; // where the word was met (empty: nowhere in particular)
    Seconds added = 0;
    CardMemory memory;

    bool operator==(const LearnerWord&) const = default;
};

// One line of the review log.
struct ReviewRecord {
    Seconds time = 0;
    std::string english;
    std::string czech;
    Grade grade = Grade::Good;
    Seconds interval = 0; // until the card is due again
    double stability = 0;
    double difficulty = 0;
};

class WordList {
  public:
    static constexpr int capacity = 5000;
    static constexpr int oldBoxes = 5;
    // How far ahead a learning card may be practised when nothing else is
    // due (its steps are minutes long).
    static constexpr Seconds learnAhead = 20 * 60;

    // Reads the list from the play directory; a missing file is an empty
    // list, and lines that do not hold a word are skipped.  A list in the
    // older layout is taken over at `now`.
    void load(const std::filesystem::path& root, Seconds now);
    // Writes the list atomically.  Throws DataError when it cannot.
    void save(const std::filesystem::path& root) const;

    // The word of a dictionary entry (an English entry, or a Czech one whose
    // headword is the Czech word when `czechEntry`).  Tabs and line breaks
    // in the entry become blanks.
    static LearnerWord fromEntry(const DictEntry& entry, bool czechEntry);

    // The index of a word with the same English, Czech and definition
    // (without regard to case), if the list holds one.
    std::optional<std::size_t> find(const LearnerWord& word) const;
    // Adds a new card at the end, added and due at `now`; false when it is
    // there already or the list is full.  A word met again keeps its card
    // and takes the new sentence when it had none.
    bool add(LearnerWord word, Seconds now);
    void remove(std::size_t index);

    // The cards due at `now`, the earliest due first.
    std::vector<std::size_t> dueCards(Seconds now) const;
    // The card to practise next: the earliest due at `now`; when none is
    // due, a learning card due within learnAhead.  Nothing otherwise.
    std::optional<std::size_t> nextCard(Seconds now) const;
    // The words added since the last practice, the newest first.
    std::vector<std::size_t> newSinceLastPractice() const;
    // The newest words, at most `count`, the newest first.
    std::vector<std::size_t> newest(std::size_t count) const;
    // The earliest time a card falls due (nothing for an empty list).
    std::optional<Seconds> nextDue() const;

    // Answers a card at `now`: its new schedule, and the record for the
    // review log.
    ReviewRecord answer(std::size_t index, Grade grade, Seconds now);
    // What each grade would do to the card: the time until it is due again.
    Seconds intervalIf(std::size_t index, Grade grade, Seconds now) const;

    // Takes the words of the game's lesson file that the list has not taken
    // yet (source Lesson); true when the list changed.
    bool takeLesson(const std::filesystem::path& root, Seconds now);

    const std::vector<LearnerWord>& words() const { return words_; }
    std::optional<Seconds> lastPractice() const { return lastPractice_; }
    int lessonTaken() const { return lessonTaken_; }

  private:
    std::vector<LearnerWord> words_;
    std::optional<Seconds> lastPractice_;
    int lessonTaken_ = 0;
    Scheduler scheduler_;
};

// The schedule a card of the box version starts with at `now`: box 1 (not
// yet known) is a new card; boxes 2..5 are cards in review whose stability
// doubles from the first Good's (2.3 days for box 2 up to 18.5 days for box
// 5), last answered that many days ago, so they fall due at once, as a card
// answered on its day.
CardMemory takeOverBox(int box, Seconds now);

// The sentence with the first whole-word occurrence of `form` (without
// regard to case) in braces: "I see a heap of {gold}."  Braces already in
// the sentence become parentheses; a form not found leaves it unmarked.
std::string markWord(std::string_view sentence, std::string_view form);
// A sentence split around its marked word; without a mark, around the first
// whole-word occurrence of `word`; without that, all of it is `before`.
struct MarkedSentence {
    std::string before, word, after;
};
MarkedSentence splitMarked(std::string_view sentence, std::string_view word);

// The file's text for a list (for the tests and for save).
std::string wordListText(const std::vector<LearnerWord>& words, std::optional<Seconds> lastPractice,
                         int lessonTaken);
// One line of the review log, with its CR LF.
std::string reviewLine(const ReviewRecord& record);
// Appends a record to the review log; false when it cannot be written.
bool appendReview(const std::filesystem::path& root, const ReviewRecord& record);

} // namespace qb::words
