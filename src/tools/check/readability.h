// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The author's readability check: the texts a player reads (room
// descriptions, item texts, replies and before-line texts) measured against
// what a beginner (A1-A2) can read.  It warns about sentences longer than a
// limit and about words that are neither among the most common English words
// nor explained by the dictionary data set, and it counts both.
#include "tools/check/world_check.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qb::check {

// The most common English words.  Content words are ranked by how often a
// frequency list counts them (WordNet's "cntlist.rev": sense key, sense
// number, count; the counts of a word's senses are added up); the function
// words (articles, pronouns, prepositions, auxiliaries...) that such lists
// leave out are always common.  Inflected forms count as their base: by
// WordNet's exception lists ("went" -> "go") and by the regular endings.
class CommonWords {
  public:
    // Reads the list and, from the same folder, "noun.exc", "verb.exc" and
    // "adj.exc" when they are there.  Nothing when the list cannot be read.
    static std::optional<CommonWords> fromWordNet(const std::filesystem::path& countList, int size);
    // For tests: the given base words, ranked in this order.
    static CommonWords fromRanking(const std::vector<std::string>& basesInOrder, int size);

    // The word (lower case, plain ASCII letters and apostrophes) is common.
    bool contains(const std::string& word) const;
    int size() const { return size_; }

    // The bases a word may be a form of, the word itself first.
    std::vector<std::string> bases(const std::string& word) const;

  private:
    std::set<std::string> common_;
    std::map<std::string, std::vector<std::string>> exceptions_; // form -> bases
    int size_ = 0;
};

// Whether the dictionary data set has an entry for a word (through its own
// lookup rules, with word forms and irregular bases).
class EntryFinder {
  public:
    virtual ~EntryFinder() = default;
    virtual bool hasEntry(const std::string& word) const = 0;
};

struct ReadabilityOptions {
    int maxSentenceWords = 15;
    const CommonWords* common = nullptr;     // no word check without it
    const EntryFinder* dictionary = nullptr; // without it no word has an entry
};

struct ReadabilityFigures {
    int texts = 0;
    int sentences = 0;
    int longSentences = 0;        // over maxSentenceWords
    int words = 0;                // different words (names left out)
    int uncommonWords = 0;        // of them outside the common words
    int uncommonWithoutEntry = 0; // of those, without a dictionary entry
    // "readability: ... sentences, ... over 15 words; ..."
    std::string summary(const ReadabilityOptions& options) const;
};

// A text's sentences, each as its words (letters, digits, apostrophes and
// hyphens inside a word).  Markup ("!p", "!i", "i!", "<...>") is left out.
std::vector<std::vector<std::string>> splitSentences(const std::string& text);

// Warnings for the world below root; the figures are filled in when given.
std::vector<Finding> checkReadability(const std::filesystem::path& root,
                                      const ReadabilityOptions& options,
                                      ReadabilityFigures* figures = nullptr);

} // namespace qb::check
