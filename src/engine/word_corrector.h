// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner help's spelling corrector.  Its candidates are the world's own
// words (verbs, nouns, adjectives, directions, people, scenery); a typed word
// is measured against each by a weighted edit distance whose edits are the
// slips learners make: a neighbouring key, a doubled or dropped letter, two
// letters swapped, a silent e left out, and the spellings a Czech speaker
// writes English sounds with ("tejk" take, "wery" very, "koyote" coyote,
// "luk" look, "šut" shoot).  Words of two letters are never corrected, words
// of three by one edit at most, longer ones by up to two.  A correction is
// made only when one meaning is clearly nearest; otherwise the nearest word
// is only a suggestion.  Built once per game; a typed word's sound spellings
// are found once, and it is measured only against candidates whose length
// and letters leave it within reach, each measure given up once it is out
// of reach.
// Windows-1250, lower case.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qb::help {

class WordCorrector {
  public:
    struct Candidate {
        std::string word;
        std::set<std::string> meanings; // spellings of one word share a meaning
        bool verb = false;
    };

    explicit WordCorrector(std::vector<Candidate> candidates);

    struct Result {
        std::string word;  // the nearest candidate
        double cost = 0;   // its weighted distance
        bool sure = false; // clearly nearer than any word of another meaning
        std::string next;  // the nearest word of another meaning; empty: none
        double nextCost = 0;
    };

    // The nearest candidate within the word's reach, or nothing.  At the
    // start of a clause a verb is preferred.  `farthest` narrows the reach:
    // the result is the same for a nearest word that is nearer than it by
    // the clear margin.
    std::optional<Result> correct(std::string_view typed, bool clauseStart = false,
                                  double farthest = 99) const;
    // The margin by which a word is clearly nearer than another.
    static constexpr double kClearMargin = 0.3;

    // The weighted distance from what was typed to what was meant; beyond
    // `limit` it may stop early and give 99.
    static double distance(std::string_view typed, std::string_view meant, double limit = 99);

    // What distance(typed, meant) gives at least, worked out from the
    // letters alone (the corrector measures no word this leaves out of
    // reach).
    static double leastDistance(std::string_view typed, std::string_view meant);

    // How far a word of this many letters may be corrected (0: never).
    static double reach(std::size_t letters);

  private:
    std::vector<Candidate> candidates_;
    // The letters of each candidate as a set (bits by byte value), to
    // leave out before measuring a word that cannot be near enough.
    std::vector<std::array<std::uint64_t, 4>> letters_;
};

} // namespace qb::help
