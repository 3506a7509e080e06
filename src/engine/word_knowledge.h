// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the learner help may know about words beyond the world's vocabulary.
// The engine does not link the dictionary: a front-end that has the
// dictionary data set hands the game an implementation filled from it; tests
// and machines without the data set use NoWordKnowledge.  Words are
// Windows-1250, in any letter case.
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class WordKnowledge {
  public:
    virtual ~WordKnowledge() = default;
    // True for a real English word (a headword or one of its word forms).
    virtual bool isEnglishWord(std::string_view word) const = 0;
    // True for a real English word that may be a verb or a form of one; a
    // knowledge that cannot tell takes every English word for one.
    virtual bool isEnglishVerb(std::string_view word) const { return isEnglishWord(word); }
    // English translations of a Czech word, with or without its diacritics,
    // best first; empty when the word is not known as Czech.
    virtual std::vector<std::string> czechToEnglish(std::string_view word) const = 0;
};

// Knows no word: the help then relies on the world's vocabulary alone.
class NoWordKnowledge final : public WordKnowledge {
  public:
    bool isEnglishWord(std::string_view) const override { return false; }
    std::vector<std::string> czechToEnglish(std::string_view) const override { return {}; }
};

} // namespace qb
