// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/word_list.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "dictionary/lesson.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qb::words {
namespace fs = std::filesystem;

namespace {

// load compares the first line with these two texts exactly. Any other first line leaves the list
// empty.
const std::string header = "Quillbrook words 2";
const std::string oldHeader = "Quillbrook words";
// A line must have exactly this many fields to be read. The number has to agree with the fields
// wordListText writes and with the highest index wordFromLine uses, f[13].
constexpr std::size_t fieldCount = 14;
constexpr std::size_t oldFieldCount = 7;
// In bytes; both add and wordFromLine cut the sentence to it.
constexpr std::size_t maxSentence = 400;

// A field of the file: no tab, no line break.
std::string fieldText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    // The parts are views into `line` and live only as long as its text does. Empty fields are
    // kept, so the count is the number of tabs plus one: two tabs in a row give an empty part
    // between them, and an empty line gives a single empty part.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

template <class T> std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops before the end and is refused, and so is an
    // empty field.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> decimal(std::string_view text) {
    // from_chars for double is not in every standard library this builds
    // with; the file's numbers are plain "12.3456".
    std::string s(text);
    // Only digits and points get through, so signs, exponents, "nan" and "inf" never reach strtod.
    // A text such as "1.2.3" does, but strtod stops at the second point and the check of `end`
    // refuses it.
    if (s.empty() || s.size() > 32 || s.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string timeField(Seconds t) {
    return t == 0 ? "-" : formatUtc(t);
}
Seconds timeValue(std::string_view text) {
    // Text that is not a time becomes 0, the value timeField writes as "-".
    return parseUtc(text).value_or(0);
}

std::string decimalText(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

LearnerWord wordOf(std::string_view english, std::string_view czech, std::string_view note,
                   std::string_view definition, std::string_view sound) {
    LearnerWord w;
    w.english = fieldText(english);
    w.czech = fieldText(czech);
    w.grammarNote = fieldText(note);
    w.definition = fieldText(definition);
    w.soundField = fieldText(sound);
    return w;
}

std::optional<WordSource> sourceFromTag(std::string_view tag) {
    // Goes through sourceTag, so the two directions cannot disagree. A new source must be added to
    // this list too, or its words are read back as Manager.
    for (WordSource s :
         {WordSource::Manager, WordSource::Game, WordSource::Dictionary, WordSource::Lesson})
        if (tag == sourceTag(s)) return s;
    return std::nullopt;
}

std::optional<LearnerWord> wordFromLine(const std::vector<std::string_view>& f) {
    // The indices rely on load having checked the number of fields. Fields that cannot be read
    // fall back to a default instead of losing the word.
    LearnerWord w = wordOf(f[0], f[1], f[2], f[3], f[4]);
    w.source = sourceFromTag(f[5]).value_or(WordSource::Manager);
    w.sentence = std::string(f[6]).substr(0, maxSentence);
    w.added = timeValue(f[7]);
    CardMemory& m = w.memory;
    const int state = number<int>(f[8]).value_or(1);
    // These numbers are the values of CardState that wordListText writes by a cast, so renumbering
    // the enumerators would change the meaning of existing files.
    m.state = state == 2   ? CardState::Review
              : state == 3 ? CardState::Relearning
                           : CardState::Learning;
    m.step = std::clamp(number<int>(f[9]).value_or(0), 0, 10);
    const double s = decimal(f[10]).value_or(0);
    const double d = decimal(f[11]).value_or(0);
    // A card whose memory cannot be read starts again as a new card.
    if (s < Scheduler::minStability || s > 1e6 || d < 1 || d > 10) {
        // This also drops the state and step read above, so that no half-valid schedule reaches
        // the scheduler.
        m = CardMemory{};
    } else {
        m.stability = s;
        m.difficulty = d;
        m.lastReview = timeValue(f[13]);
    }
    // Set after the branch, so a card that was reset keeps its due time. An unreadable time gives
    // 0, which makes the card due at once.
    m.due = timeValue(f[12]);
    return w;
}

} // namespace

const char* sourceTag(WordSource source) {
    switch (source) {
    case WordSource::Manager:
        return "manager";
    case WordSource::Game:
        return "game";
    case WordSource::Dictionary:
        return "dictionary";
    case WordSource::Lesson:
        return "lesson";
    }
    return "manager";
}

const char* sourceLabel(WordSource source) {
    switch (source) {
    case WordSource::Manager:
        return "added here";
    case WordSource::Game:
        return "met in the game";
    case WordSource::Dictionary:
        return "looked up in the dictionary";
    case WordSource::Lesson:
        return "from the lesson";
    }
    return "";
}

CardMemory takeOverBox(int box, Seconds now) {
    CardMemory m;
    // Whatever the box, the card is due at `now`.
    m.due = now;
    if (box <= 1) return m; // not known yet: a new card
    const Scheduler s;
    m.state = CardState::Review;
    // Each box above 2 doubles the stability: box 4 gets 2^(4-2) = 4 times the initial one. A
    // number above oldBoxes counts as the last box.
    m.stability =
        s.initialStability(Grade::Good) * std::pow(2.0, std::min(box, WordList::oldBoxes) - 2);
    m.difficulty = s.initialDifficulty(Grade::Good);
    // The stability is in days and is rounded to whole ones: 2.3 days puts the last answer 2 days
    // before `now`.
    m.lastReview = now - static_cast<Seconds>(std::llround(m.stability)) * secondsPerDay;
    return m;
}

void WordList::load(const fs::path& root, Seconds now) {
    // Everything is cleared first, so each early return below leaves an empty list and not a
    // mixture with the one held before.
    words_.clear();
    lastPractice_.reset();
    lessonTaken_ = 0;
    auto path = resolvePath(root, wordListFileName);
    if (!path) return;
    auto lines = readLines(*path);
    if (!lines || lines->empty()) return;
    const bool old = (*lines)[0] == oldHeader;
    if (!old && (*lines)[0] != header) return;
    // The old layout has two lines before the words, the header and a counter that is not used;
    // the current one has three.
    std::size_t first = 2;
    if (!old) {
        if (lines->size() > 1) {
            const Seconds t = timeValue((*lines)[1]);
            if (t != 0) lastPractice_ = t;
        }
        if (lines->size() > 2)
            lessonTaken_ =
                std::clamp(number<int>((*lines)[2]).value_or(0), 0, LessonList::capacity);
        first = 3;
    }
    for (std::size_t i = first; i < lines->size() && words_.size() < capacity; ++i) {
        const auto f = splitTabs((*lines)[i]);
        // A wrong number of fields or an empty English word skips just this line, and the rest of
        // the file is still read.
        if (f.size() != (old ? oldFieldCount : fieldCount) || f[0].empty()) continue;
        std::optional<LearnerWord> w;
        if (old) {
            w = wordOf(f[0], f[1], f[2], f[3], f[4]);
            w->added = now;
            // An unreadable box counts as 1, which makes a new card; a 9 would count as 5.
            w->memory = takeOverBox(std::clamp(number<int>(f[5]).value_or(1), 1, oldBoxes), now);
        } else {
            w = wordFromLine(f);
        }
        // Of several lines with the same word, the first one wins. The search runs through the
        // words read so far for each line, so the work grows with the square of the list's length.
        if (w && !find(*w)) words_.push_back(std::move(*w));
    }
}

std::string wordListText(const std::vector<LearnerWord>& words, std::optional<Seconds> lastPractice,
                         int lessonTaken) {
    std::vector<std::string> lines{header, lastPractice ? formatUtc(*lastPractice) : "-",
                                   std::to_string(lessonTaken)};
    for (const auto& w : words) {
        const CardMemory& m = w.memory;
        std::string line;
        // The order is the file format: wordFromLine reads these fields back by position. The
        // texts are cleaned here again, since a tab or line break inside one would shift the
        // fields or split the line.
        for (const std::string& f :
             {fieldText(w.english), fieldText(w.czech), fieldText(w.grammarNote),
              fieldText(w.definition), fieldText(w.soundField), std::string(sourceTag(w.source)),
              fieldText(w.sentence), timeField(w.added), std::to_string(static_cast<int>(m.state)),
              std::to_string(m.step), decimalText(m.stability), decimalText(m.difficulty),
              timeField(m.due), timeField(m.lastReview)}) {
            if (!line.empty()) line += '\t';
            line += f;
        }
        // The first field is never empty, so the line is never mistaken
        // for an empty one.
        lines.push_back(std::move(line));
    }
    return joinLines(lines);
}

void WordList::save(const fs::path& root) const {
    writeFileAtomic(systemPath(root, wordListFileName),
                    wordListText(words_, lastPractice_, lessonTaken_));
}

LearnerWord WordList::fromEntry(const DictEntry& e, bool czechEntry) {
    LearnerWord w;
    // A Czech entry leaves the grammar note and the definition empty. As find compares definitions
    // as well, the same pair taken from an English entry with a definition counts as a different
    // word.
    if (czechEntry) {
        w.english = fieldText(e.translation);
        w.czech = fieldText(e.headword);
    } else {
        w.english = fieldText(e.headword);
        w.czech = fieldText(e.translation);
        w.grammarNote = fieldText(e.grammarNote);
        w.definition = fieldText(e.definition);
    }
    w.soundField = fieldText(e.soundField);
    return w;
}

std::optional<std::size_t> WordList::find(const LearnerWord& word) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const auto& w = words_[i];
        if (equalsNoCase(w.english, word.english) && equalsNoCase(w.czech, word.czech) &&
            equalsNoCase(w.definition, word.definition))
            return i;
    }
    return std::nullopt;
}

bool WordList::add(LearnerWord word, Seconds now) {
    // Cut before the search, so that a sentence handed to a word already held obeys the limit too.
    word.sentence = fieldText(word.sentence).substr(0, maxSentence);
    if (word.english.empty()) return false;
    if (const auto at = find(word)) {
        auto& held = words_[*at];
        // The result is false even when the sentence is filled in, so it does not tell a caller
        // whether the list changed. This comes before the capacity check, so it works in a full
        // list as well.
        if (held.sentence.empty() && !word.sentence.empty()) held.sentence = word.sentence;
        return false;
    }
    if (static_cast<int>(words_.size()) >= capacity) return false;
    // Any time or schedule the caller put into the word is discarded.
    word.added = now;
    word.memory = CardMemory{};
    word.memory.due = now;
    words_.push_back(std::move(word));
    return true;
}

void WordList::remove(std::size_t index) {
    // An index out of range is ignored. Removing a word moves all later ones down by one, so
    // indices obtained before from dueCards, nextCard or newest no longer fit.
    if (index < words_.size()) words_.erase(words_.begin() + static_cast<long>(index));
}

std::vector<std::size_t> WordList::dueCards(Seconds now) const {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < words_.size(); ++i)
        if (words_[i].memory.due <= now) due.push_back(i);
    // The result holds indices into words_, not copies. Cards due at the same time stay in list
    // order.
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return words_[a].memory.due < words_[b].memory.due;
    });
    return due;
}

std::optional<std::size_t> WordList::nextCard(Seconds now) const {
    const auto due = dueCards(now);
    if (!due.empty()) return due.front();
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const CardMemory& m = words_[i].memory;
        // Cards in review are never brought forward; learning and relearning ones are, by up to
        // 1200 seconds. At time 10000 a card due at 10600 qualifies and one due at 11300 does not.
        if (m.state == CardState::Review || m.due > now + learnAhead) continue;
        if (!best || m.due < words_[*best].memory.due) best = i;
    }
    return best;
}

std::vector<std::size_t> WordList::newSinceLastPractice() const {
    std::vector<std::size_t> out;
    // Walking backwards puts the later of two words with the same time first, and the stable sort
    // keeps it so. The test `i-- > 0` ends the loop before the unsigned index is used below zero.
    // A word added at the very second of the last practice does not count as new.
    for (std::size_t i = words_.size(); i-- > 0;)
        if (!lastPractice_ || words_[i].added > *lastPractice_) out.push_back(i);
    std::stable_sort(out.begin(), out.end(), [&](std::size_t a, std::size_t b) {
        return words_[a].added > words_[b].added;
    });
    return out;
}

std::vector<std::size_t> WordList::newest(std::size_t count) const {
    std::vector<std::size_t> out;
    for (std::size_t i = words_.size(); i-- > 0;)
        out.push_back(i);
    std::stable_sort(out.begin(), out.end(), [&](std::size_t a, std::size_t b) {
        return words_[a].added > words_[b].added;
    });
    // Cut only after sorting, since list order need not be the order of the times.
    if (out.size() > count) out.resize(count);
    return out;
}

std::optional<Seconds> WordList::nextDue() const {
    std::optional<Seconds> next;
    // The time may already lie in the past when a card is overdue.
    for (const auto& w : words_)
        if (!next || w.memory.due < *next) next = w.memory.due;
    return next;
}

ReviewRecord WordList::answer(std::size_t index, Grade grade, Seconds now) {
    // A bad index throws std::out_of_range here, before anything changes.
    auto& w = words_.at(index);
    w.memory = scheduler_.review(w.memory, grade, now);
    // From now on newSinceLastPractice leaves out the words added up to this moment. Nothing is
    // written to disk here: saving the list and logging the returned record are up to the caller.
    lastPractice_ = now;
    // Taken after the review, so the interval, stability and difficulty are the new ones.
    return {now,
            w.english,
            w.czech,
            grade,
            w.memory.due - now,
            w.memory.stability,
            w.memory.difficulty};
}

Seconds WordList::intervalIf(std::size_t index, Grade grade, Seconds now) const {
    // Computes the same review as answer but keeps only the interval; the card itself stays as it
    // is.
    return scheduler_.review(words_.at(index).memory, grade, now).due - now;
}

bool WordList::takeLesson(const fs::path& root, Seconds now) {
    LessonList lesson;
    lesson.load(root);
    // A lesson file shorter than what was taken has been replaced: look
    // through all of it again (words held already are not added twice).
    const int from = lesson.count() < lessonTaken_ ? 0 : lessonTaken_;
    // The counter is stored in the file, so a change of it alone counts as a change of the list.
    // With 40 taken and 45 in the lesson, entries 40 to 44 are looked at; with only 12 in the
    // lesson, all 12 are.
    bool changed = lessonTaken_ != lesson.count();
    for (int i = from; i < lesson.count(); ++i) {
        const LessonWord& l = lesson.words()[static_cast<std::size_t>(i)];
        LearnerWord w = wordOf(l.english, l.czech, l.grammarNote, l.definition, l.soundField);
        w.source = WordSource::Lesson;
        if (add(std::move(w), now)) changed = true;
    }
    lessonTaken_ = lesson.count();
    return changed;
}

namespace {

bool letter(char c) {
    // isalnum needs a non-negative value, hence the cast. Bytes from 0x80 count as letters because
    // accented letters lie there in Windows-1250. Apostrophe and hyphen join words, so "ice" is
    // not found in "ice-cream".
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0x80 || c == '\'' || c == '-';
}

// The first whole-word occurrence of `form`, or npos.
std::size_t findWord(std::string_view text, std::string_view form) {
    if (form.empty()) return std::string_view::npos;
    // A hit inside a longer word is passed over and the search goes on one byte later. For "art"
    // in "party art" the hit at 1 follows a "p", so the result is 6.
    for (std::size_t at = findNoCase(text, form); at != std::string_view::npos;
         at = findNoCase(text, form, at + 1)) {
        const std::size_t end = at + form.size();
        if ((at == 0 || !letter(text[at - 1])) && (end >= text.size() || !letter(text[end])))
            return at;
    }
    return std::string_view::npos;
}

} // namespace

std::string markWord(std::string_view sentence, std::string_view form) {
    std::string s(sentence);
    // Afterwards the only braces are those added below, which splitMarked relies on to find the
    // mark. The sentence keeps its own spelling inside them: the form "gold" marks "Gold" as
    // "{Gold}".
    for (char& c : s) {
        if (c == '{') c = '(';
        if (c == '}') c = ')';
    }
    const std::string f(trim(form));
    const std::size_t at = findWord(s, f);
    if (at == std::string::npos) return s;
    return s.substr(0, at) + '{' + s.substr(at, f.size()) + '}' + s.substr(at + f.size());
}

MarkedSentence splitMarked(std::string_view sentence, std::string_view word) {
    const std::size_t open = sentence.find('{');
    // Without an opening brace `close` is npos as well, so one test covers both. In "a heap of
    // {gold}." the braces are at 10 and 15, and the word is the 4 bytes from 11.
    const std::size_t close = open == std::string_view::npos ? open : sentence.find('}', open);
    if (close != std::string_view::npos)
        return {std::string(sentence.substr(0, open)),
                std::string(sentence.substr(open + 1, close - open - 1)),
                std::string(sentence.substr(close + 1))};
    const std::size_t at = findWord(sentence, word);
    if (at == std::string_view::npos) return {std::string(sentence), "", ""};
    return {std::string(sentence.substr(0, at)), std::string(sentence.substr(at, word.size())),
            std::string(sentence.substr(at + word.size()))};
}

std::string reviewLine(const ReviewRecord& r) {
    // The line carries its own CR LF because appendReview adds it to the file as it stands. The
    // grade is written as its enum number and the interval in seconds.
    return formatUtc(r.time) + '\t' + fieldText(r.english) + '\t' + fieldText(r.czech) + '\t' +
           std::to_string(static_cast<int>(r.grade)) + '\t' + std::to_string(r.interval) + '\t' +
           decimalText(r.stability) + '\t' + decimalText(r.difficulty) + "\r\n";
}

bool appendReview(const fs::path& root, const ReviewRecord& record) {
    const auto path = resolvePath(root, reviewLogFileName);
    return path && appendToFile(*path, reviewLine(record));
}

} // namespace qb::words
