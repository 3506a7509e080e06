// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the learner help knows: the world's vocabulary, its verb table
// and its other words (scenery), each with what it means (spellings of one
// line share their meaning).  Built once per game; the world's tables do
// not change while it runs.
#include "language/lexicon.h"
#include "model/world.h"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace qb::help {

class HelpVocabulary {
  public:
    HelpVocabulary(const World& world, const Lexicon& lexicon);

    bool knows(const std::string& word) const { return meanings_.count(word) > 0; }

    // The one correction of a single letter, or nothing when there is none
    // or when the corrections are different words (spellings of one word,
    // "glove" and "gloves", count as one).  A word longer than any word of
    // the vocabulary by more than two letters has none: it is not tried.
    std::optional<std::string> correct(const std::string& word) const;

    // The correction itself: every word one letter changed, missing, extra
    // or two letters swapped away.  The one place a better corrector hooks in.
    std::optional<std::string> correctOneLetter(const std::string& word) const;

  private:
    void add(const std::string& word, const std::string& meaning);
    std::unordered_map<std::string, std::set<std::string>> meanings_;
    std::size_t longest_ = 0;
};

} // namespace qb::help
