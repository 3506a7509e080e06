// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/check/readability.h"

#include "common/data_error.h"
#include "common/record.h"
#include "common/text.h"
#include "model/world_files.h"
#include "model/world_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace qb::check {

namespace fs = std::filesystem;

namespace {

// Words that frequency lists of content words leave out, and a few everyday
// words of talk: a beginner knows them all.
const char* const kFunctionWords[] = {
    "a",          "an",         "the",        "this",     "that",      "these",     "those",
    "my",         "your",       "his",        "her",      "its",       "our",       "their",
    "mine",       "yours",      "hers",       "ours",     "theirs",    "i",         "me",
    "you",        "he",         "him",        "she",      "it",        "we",        "us",
    "they",       "them",       "myself",     "yourself", "himself",   "herself",   "itself",
    "ourselves",  "themselves", "who",        "whom",     "whose",     "which",     "what",
    "where",      "when",       "why",        "how",      "all",       "any",       "both",
    "each",       "every",      "few",        "many",     "much",      "more",      "most",
    "some",       "such",       "no",         "nor",      "not",       "only",      "own",
    "same",       "so",         "than",       "too",      "very",      "can",       "could",
    "may",        "might",      "must",       "shall",    "should",    "will",      "would",
    "do",         "does",       "did",        "done",     "doing",     "be",        "am",
    "is",         "are",        "was",        "were",     "been",      "being",     "have",
    "has",        "had",        "having",     "of",       "in",        "on",        "at",
    "by",         "for",        "with",       "about",    "against",   "between",   "into",
    "through",    "during",     "before",     "after",    "above",     "below",     "to",
    "from",       "up",         "down",       "out",      "off",       "over",      "under",
    "again",      "then",       "once",       "here",     "there",     "and",       "but",
    "if",         "or",         "because",    "as",       "until",     "while",     "also",
    "just",       "ever",       "never",      "always",   "often",     "sometimes", "yes",
    "okay",       "ok",         "hello",      "hi",       "goodbye",   "bye",       "please",
    "sorry",      "thanks",     "thank",      "mr",       "mrs",       "oh",        "ah",
    "let",        "one",        "two",        "three",    "four",      "five",      "six",
    "seven",      "eight",      "nine",       "ten",      "eleven",    "twelve",    "twenty",
    "thirty",     "hundred",    "thousand",   "million",  "first",     "second",    "third",
    "else",       "anything",   "everything", "nothing",  "something", "anybody",   "everybody",
    "nobody",     "somebody",   "anyone",     "everyone", "someone",   "somewhere", "anywhere",
    "everywhere", "nowhere",    "together",   "away",     "back",      "already",   "still",
    "yet",        "almost",     "enough",     "quite",    "really",    "maybe",     "soon",
    "now",        "today",      "tonight",    "tomorrow", "yesterday", "around",    "across",
    "behind",     "near",       "inside",     "outside",  "without",   "along",     "next",
    "other",      "another",    "like",       "ago"};

// Bytes from 0x80 up count as letters, so a word with accented letters stays in one piece. The
// cast is needed because a plain char may be signed, and such a byte would then be negative and
// fail the comparison. The hyphen is missing here because splitSentences accepts it only inside a
// word.
bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '\'' || static_cast<unsigned char>(c) >= 0x80;
}

bool isSentenceEnd(char c) {
    return c == '.' || c == '!' || c == '?';
}

// Markup out: "!p" is a paragraph break (a sentence ends there), "!i" and
// the "i!" that closes it are dropped, "<...>" is hidden.
std::string withoutMarkup(const std::string& text) {
    std::string out;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "!p") == 0) {
            // The full stop and the line break together close the sentence: "Stop!pGo" becomes
            // "Stop.\nGo". The extra ++i here and below steps over the second character of the
            // mark.
            out += ".\n";
            ++i;
        } else if (text.compare(i, 2, "!i") == 0) {
            // "i!" is markup only after an "!i". Without this flag the end of an ordinary "Hi!"
            // would be swallowed, and its sentence end with it.
            open = true;
            ++i;
        } else if (open && text.compare(i, 2, "i!") == 0) {
            open = false;
            ++i;
        } else if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            // A "<" that is never closed hides the rest of the text.
            if (close == std::string::npos) break;
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool hasDigit(const std::string& w) {
    return std::any_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True for "I" and "TV2", false for "42", which has no letter. Only the letters A to Z and a to z
// are looked at.
bool allUpper(const std::string& w) {
    bool letters = false;
    for (char c : w) {
        if (c >= 'a' && c <= 'z') return false;
        if (c >= 'A' && c <= 'Z') letters = true;
    }
    return letters;
}

// "don't" -> "do", "I'm" -> "I", "Joe's" -> "Joe"; apostrophes around a word
// (quotation marks) are dropped first.
std::string withoutContraction(std::string w) {
    while (!w.empty() && w.front() == '\'')
        w.erase(w.begin());
    while (!w.empty() && w.back() == '\'')
        w.pop_back();
    const std::string lower = lowerCase(w);
    // These three do not fit the general "n't" rule, which would turn them into "ca", "wo" and
    // "sha". "can't" keeps its own capital, so "Can't" gives "Can".
    if (lower == "can't") return w.substr(0, 3);
    if (lower == "won't") return "will";
    if (lower == "shan't") return "shall";
    for (const char* ending : {"n't", "'s", "'m", "'re", "'ll", "'ve", "'d"}) {
        // The ending is found in the lower-case copy but cut from w, which relies on both having
        // the same length. A word that is nothing but the ending stays whole. Only one ending is
        // removed: "shouldn't've" gives "shouldn't".
        if (endsWithNoCase(lower, ending) && lower.size() > std::string_view(ending).size())
            return w.substr(0, w.size() - std::string_view(ending).size());
    }
    return w;
}

// Collects the texts to be measured from the item, room, command and before files, each with its
// file and line for the findings.
class Texts {
  public:
    struct Text {
        std::string text;
        std::string file;
        int line;
    };

    explicit Texts(const fs::path& root) : root_(root) {}

    // Good for one call per object, because the collected list is moved out at the end.
    std::vector<Text> read() {
        each(itemFileRules(), files::kItems,
             [&](const TableLine& l) { add(l, files::kItems, fieldValue(l.text, "exm:")); });
        each(roomFileRules(), files::kRooms, [&](const TableLine& l) {
            // The room text starts at offset 10 and runs to the next "/", or to the end of the
            // line if there is none: "0123456789A dark room/x" gives "A dark room". The length
            // test keeps find and substr within the line.
            if (l.text.size() > 10) {
                const std::size_t end = l.text.find('/', 10);
                add(l, files::kRooms, l.text.substr(10, end == std::string::npos ? end : end - 10));
            }
            for (const char* tag : {"rbt:", "at1:", "at2:", "at3:", "at4:"})
                add(l, files::kRooms, fieldValue(l.text, tag));
        });
        each(commandFileRules(), files::kCommands,
             [&](const TableLine& l) { add(l, files::kCommands, fieldValue(l.text, "txt:")); });
        each(beforeFileRules(), files::kBeforeLines, [&](const TableLine& l) {
            for (const char* tag : {"txt:", "ext:", "adt:"})
                add(l, files::kBeforeLines, fieldValue(l.text, tag));
        });
        return std::move(texts_);
    }

  private:
    // Errors are caught per file, so one that cannot be read does not keep the others from being
    // measured.
    template <typename F> void each(const TableFileRules& rules, const char*, F f) {
        try {
            for (const TableLine& line : readTableFile(root_, rules))
                f(line);
        } catch (const DataError&) {
            // The format check reports a file it cannot read.
        }
    }
    void add(const TableLine& line, const char* file, const std::optional<std::string>& text) {
        // A missing field and one made only of blanks are dropped here, so callers can pass on the
        // result of fieldValue as it is. The text itself is stored untrimmed.
        if (text && !trim(*text).empty()) texts_.push_back({*text, file, line.fileLine});
    }

    fs::path root_;
    std::vector<Text> texts_;
};

} // namespace

// Returns the words of each sentence without punctuation. Characters gather in word, words in
// words and those in sentences; the two lambdas move the content one level up and empty the lower
// one.
std::vector<std::vector<std::string>> splitSentences(const std::string& raw) {
    const std::string text = withoutMarkup(raw);
    std::vector<std::vector<std::string>> sentences;
    std::vector<std::string> words;
    std::string word;
    auto endWord = [&] {
        // A hyphen is kept inside a word, so a dash typed directly after one sticks to it: "well-"
        // becomes "well".
        while (!word.empty() && (word.back() == '-'))
            word.pop_back();
        if (!word.empty() && word != "'") words.push_back(word);
        word.clear();
    };
    auto endSentence = [&] {
        endWord();
        // Sentences without words are dropped. This happens after "!p", where the full stop has
        // already closed the sentence and the line break closes it again.
        if (!words.empty()) sentences.push_back(std::move(words));
        words.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A hyphen continues a word but cannot begin one, so a dash standing alone is not counted
        // as a word.
        if (isWordChar(c) || (c == '-' && !word.empty())) {
            word += c;
            continue;
        }
        endWord();
        if (c == '\n') {
            endSentence();
        } else if (isSentenceEnd(c)) {
            // A sentence ends at ".", "!", "?" (or "...") followed by a
            // closing quote or bracket and a blank, or by the end.
            std::size_t j = i;
            while (j < text.size() && isSentenceEnd(text[j]))
                ++j;
            while (j < text.size() && (text[j] == '"' || text[j] == ')'))
                ++j;
            // A mark followed directly by another character does not end the sentence: "3.5" gives
            // the two words "3" and "5" in one sentence. In "No!) Go", j passes the "!" and the
            // bracket, finds the blank and ends the sentence.
            if (j == text.size() || text[j] == ' ' || text[j] == '\n') endSentence();
            // The loop adds one, so reading goes on at the first character after the marks, quotes
            // and brackets.
            i = j - 1;
        }
    }
    // Closes a last sentence that has no punctuation mark.
    endSentence();
    // Apostrophes count as word characters, so single quotation marks are still attached here.
    // Only the outer ones go: "'Hello'" becomes "Hello", while "don't" stays.
    for (auto& s : sentences)
        for (auto& w : s) {
            while (!w.empty() && w.front() == '\'')
                w.erase(w.begin());
            while (!w.empty() && w.back() == '\'')
                w.pop_back();
        }
    return sentences;
}

// Ranks words by how often they are counted in the list and takes the top size of them, then adds
// the irregular forms from the exception files. Returns nothing only if the count list cannot be
// opened.
std::optional<CommonWords> CommonWords::fromWordNet(const fs::path& countList, int size) {
    std::ifstream in(countList);
    if (!in) return std::nullopt;
    std::map<std::string, long> counts;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        int sense = 0;
        long count = 0;
        // A line without a key and two numbers is skipped.
        if (!(fields >> key >> sense >> count)) continue;
        const std::string lemma = lowerCase(key.substr(0, key.find('%')));
        if (lemma.find('_') != std::string::npos) continue; // phrases
        // Each sense of a word has its own line, and the part of the key before "%" is the word.
        // Two senses counted 5 and 3 times give the word 8.
        counts[lemma] += count;
    }
    std::vector<std::pair<long, std::string>> ranked;
    // The negated count lets a plain ascending sort put the most frequent word first, with equal
    // counts in alphabetical order: go 12, walk 8 and run 8 come out as go, run, walk.
    for (const auto& [lemma, count] : counts)
        ranked.emplace_back(-count, lemma);
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> order;
    for (const auto& r : ranked)
        order.push_back(r.second);
    CommonWords words = fromRanking(order, size);
    // The exception files are expected beside the count list. One that is missing yields no lines,
    // and its irregular forms are then simply unknown.
    for (const char* exc : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"}) {
        std::ifstream e(countList.parent_path() / exc);
        while (std::getline(e, line)) {
            std::istringstream fields(line);
            std::string form, base;
            if (!(fields >> form)) continue;
            // A line holds the irregular form followed by one or more bases, for example "went
            // go".
            while (fields >> base)
                words.exceptions_[form].push_back(base);
        }
    }
    return words;
}

// The function words come on top of the ranked ones, so the set can hold more than size words.
// size_ keeps the requested number, which the messages quote. A ranking shorter than size is taken
// whole.
CommonWords CommonWords::fromRanking(const std::vector<std::string>& basesInOrder, int size) {
    CommonWords words;
    words.size_ = size;
    for (std::size_t i = 0; i < basesInOrder.size() && static_cast<int>(i) < size; ++i)
        words.common_.insert(basesInOrder[i]);
    for (const char* w : kFunctionWords)
        words.common_.insert(w);
    return words;
}

// Lists the word itself and the base forms it might come from, for contains to look up. The
// candidates are guesses and need not be real words; a wrong one matters only if it happens to be
// common. Endings and exceptions are compared in lower case, so w must be lower case.
std::vector<std::string> CommonWords::bases(const std::string& w) const {
    std::vector<std::string> out{w};
    if (auto e = exceptions_.find(w); e != exceptions_.end())
        out.insert(out.end(), e->second.begin(), e->second.end());
    auto cut = [&](const char* ending, const char* replacement = "") {
        const std::size_t n = std::string_view(ending).size();
        // At least two letters must remain, so "bed" is not cut to "b", nor "as" to "a".
        if (w.size() > n + 1 && w.compare(w.size() - n, n, ending) == 0) {
            std::string stem = w.substr(0, w.size() - n);
            out.push_back(stem + replacement);
            // "stopped" -> "stop", "running" -> "run"
            if (*replacement == 0 && stem.size() > 2 && stem.back() == stem[stem.size() - 2])
                out.push_back(stem.substr(0, stem.size() - 1));
        }
    };
    // Several rules can fit one word, and each adds its candidate: "cities" gives "city", "citi"
    // and "citie". The short endings serve bases that end in "e": "baked" loses "d", "nicer" loses
    // "r" and "nicest" loses "st". For the same reason "making" is tried as "mak" and as "make".
    cut("ies", "y"), cut("es"), cut("s");
    cut("ied", "y"), cut("ed"), cut("d");
    cut("ing"), cut("ing", "e");
    cut("ier", "y"), cut("iest", "y"), cut("er"), cut("est"), cut("r"), cut("st");
    cut("ily", "y"), cut("ly");
    return out;
}

bool CommonWords::contains(const std::string& word) const {
    for (const std::string& base : bases(word))
        if (common_.count(base)) return true;
    return false;
}

// Needs the options that checkReadability ran with, because the limits come from there and the
// counts from this object. The word figures are left out without a word list, when they were never
// counted.
std::string ReadabilityFigures::summary(const ReadabilityOptions& options) const {
    std::string s = "readability: " + std::to_string(sentences) + " sentences in " +
                    std::to_string(texts) + " texts, " + std::to_string(longSentences) + " over " +
                    std::to_string(options.maxSentenceWords) + " words";
    if (options.common)
        s += "; " + std::to_string(words) + " different words, " + std::to_string(uncommonWords) +
             " outside the " + std::to_string(options.common->size()) +
             " most common English words, " + std::to_string(uncommonWithoutEntry) +
             " of them without a dictionary entry";
    return s;
}

// Works in three passes: split each different text into sentences, learn from all of them which
// words are names, then measure sentences and words. The names need a pass of their own because a
// lower-case use in the last text can still decide about a word in the first.
std::vector<Finding> checkReadability(const fs::path& root, const ReadabilityOptions& options,
                                      ReadabilityFigures* figures) {
    std::vector<Finding> findings;
    ReadabilityFigures f;
    const std::vector<Texts::Text> texts = Texts(root).read();

    // The same text (the many "I can't see that person here.") counts once.
    std::set<std::string> seenTexts, seenSentences;
    // split points into texts, so that vector must stay alive and unchanged until the end.
    std::vector<std::pair<const Texts::Text*, std::vector<std::vector<std::string>>>> split;
    for (const auto& t : texts) {
        // Findings for a repeated text therefore carry the file and line of its first occurrence.
        if (!seenTexts.insert(t.text).second) continue;
        split.emplace_back(&t, splitSentences(t.text));
    }

    // Names: words written with a capital inside a sentence and never in
    // lower case ("Joe", "Dry Creek", "Quillbrook").
    std::set<std::string> capitalised, lower;
    for (const auto& [t, sentences] : split)
        for (const auto& s : sentences)
            for (std::size_t i = 0; i < s.size(); ++i) {
                const std::string w = withoutContraction(s[i]);
                // Words in capitals say nothing about names, since even ordinary words can be
                // written that way for emphasis.
                if (w.empty() || allUpper(w)) continue;
                if (w[0] >= 'A' && w[0] <= 'Z') {
                    // The first word of a sentence has a capital anyway, so it is no evidence of a
                    // name.
                    if (i > 0) capitalised.insert(lowerCase(w));
                } else {
                    lower.insert(w);
                }
            }
    // One lower-case use anywhere outweighs the capitals: if "creek" also occurs, "Creek" is
    // checked like an ordinary word. The comparison ignores case, so "JOE" is a name once "Joe"
    // has been seen inside a sentence.
    auto isName = [&](const std::string& w) {
        const std::string l = lowerCase(w);
        return l != "i" && capitalised.count(l) && !lower.count(l);
    };

    std::map<std::string, bool> wordsSeen; // word -> reported
    for (const auto& [t, sentences] : split) {
        ++f.texts;
        for (const auto& s : sentences) {
            ++f.sentences;
            // With a limit of 15, a sentence of 15 words passes and one of 16 is reported.
            if (static_cast<int>(s.size()) > options.maxSentenceWords) {
                ++f.longSentences;
                std::string joined;
                for (const auto& w : s)
                    joined += (joined.empty() ? "" : " ") + w;
                // The same sentence in different texts is reported once but counted each time in
                // longSentences, so that figure can exceed the number of warnings.
                if (seenSentences.insert(joined).second)
                    findings.push_back(
                        {Finding::Severity::Warning, t->file, t->line,
                         "a sentence of " + std::to_string(s.size()) + " words (more than " +
                             std::to_string(options.maxSentenceWords) + "): \"" + joined + "\""});
            }
            // Without a word list only the sentences are measured.
            if (!options.common) continue;
            for (const auto& typed : s) {
                const std::string bare = withoutContraction(typed);
                if (bare.empty() || hasDigit(bare) || isName(bare)) continue;
                // "five-hundred": each part on its own.
                std::stringstream parts(lowerCase(bare));
                std::string w;
                while (std::getline(parts, w, '-')) {
                    // Each different word is judged once, at its first occurrence, and the finding
                    // names that place.
                    if (w.empty() || wordsSeen.count(w)) continue;
                    wordsSeen[w] = false;
                    ++f.words;
                    // The three counters narrow step by step: words seen, those that are not
                    // common, and those that also lack an entry. With no dictionary the last two
                    // are equal, and each uncommon word is reported.
                    if (options.common->contains(w)) continue;
                    ++f.uncommonWords;
                    if (options.dictionary && options.dictionary->hasEntry(w)) continue;
                    ++f.uncommonWithoutEntry;
                    findings.push_back({Finding::Severity::Warning, t->file, t->line,
                                        "\"" + w + "\" is not among the " +
                                            std::to_string(options.common->size()) +
                                            " most common English words, and the dictionary "
                                            "has no entry for it"});
                }
            }
        }
    }
    // Callers that want only the findings may pass null.
    if (figures) *figures = f;
    return findings;
}

} // namespace qb::check
