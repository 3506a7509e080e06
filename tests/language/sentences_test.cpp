// SPDX-License-Identifier: GPL-3.0-or-later
// A typed line cut into its sentences (with the learner help on, the turn
// runs them one by one).
#include "language/sentences.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

using Sentences = std::vector<std::string>;

TEST(Sentences, EndMarksFollowedByMoreWordsEndASentence) {
    const struct {
        const char* line;
        Sentences expected;
    } cases[] = {
        {"n. e", {"n.", "e"}},
        {"take note. read it", {"take note.", "read it"}},
        {"Thank you, Pete! Where is the gold?  north",
         {"Thank you, Pete!", "Where is the gold?", "north"}},
        {"look?! n", {"look?!", "n"}},
        {"hmm... look", {"hmm...", "look"}},
        // A final mark, or one without a blank after it, ends nothing.
        {"look.", {"look."}},
        {"look!!!", {"look!!!"}},
        {"type 3.14", {"type 3.14"}},
        {"look.n", {"look.n"}},
        // Titles and words with a full stop inside go on.
        {"give the rope to Mrs. Parker. n", {"give the rope to Mrs. Parker.", "n"}},
        {"ask Mr. Smith about the gold", {"ask Mr. Smith about the gold"}},
        {"e.g. look", {"e.g. look"}},
        // The quoted phrase the rules take as direct speech keeps its marks.
        {"say \"Hi. Bye!\" to joe. n", {"say \"Hi. Bye!\" to joe.", "n"}},
        {"say \"Hi. Bye", {"say \"Hi. Bye"}},
        {"say 'red coyote'. n", {"say 'red coyote'.", "n"}},
        // Pieces of punctuation alone are no sentences.
        {"look. . n", {"look.", "n"}},
        {". . .", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitSentences(c.line), c.expected) << c.line;
}

} // namespace
} // namespace qb
