// SPDX-License-Identifier: GPL-3.0-or-later
// The opening story and the victory text keep the markup the story and
// victory screens render, and the victory code has its fixed shape.
#include "engine/story_texts.h"
#include "tools/check/readability.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// Matches don't overlap: the search resumes behind the whole match, so "!p!p!p" holds "!p!p" once.
// The part must not be empty, or the search would stay at the same place for ever.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(StoryTexts, OpeningStoryIsTwoParagraphsWithAnEmptyLineBetween) {
    const std::string& story = qb::openingStoryText();
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" test.
    ASSERT_EQ(story.rfind("!p", 0), 0u);
    EXPECT_EQ(count(story, "!p!p"), 1);
    EXPECT_EQ(count(story, "!p"), 3); // the leading one and the pair
    EXPECT_NE(story.find("Quillbrook"), std::string::npos);
    EXPECT_EQ(count(story, "!i"), count(story, "i!")); // every emphasis is closed
}

TEST(StoryTexts, VictoryTextEndsWithTheCodeHeading) {
    const std::string& text = qb::victoryStoryText();
    ASSERT_EQ(text.rfind("!p", 0), 0u);
    const std::string tail = "!p!pVICTORY CODE:!p";
    // This must stop the test when it fails: the subtraction below is unsigned and would wrap
    // round, and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // The tail already holds this one pair, so the text before it has no empty line.
    EXPECT_EQ(count(text, "!p!p"), 1);
    EXPECT_EQ(count(text, "!i"), count(text, "i!"));
}

// The story screens are read by beginners too: short sentences.
TEST(StoryTexts, NoSentenceIsLongerThanFifteenWords) {
    for (const std::string* text : {&qb::openingStoryText(), &qb::victoryStoryText()})
        for (const auto& sentence : qb::check::splitSentences(*text)) {
            // The words are joined only to show the sentence when the check fails.
            std::string joined;
            for (const auto& w : sentence)
                joined += w + " ";
            EXPECT_LE(sentence.size(), 15u) << joined;
        }
}

// A code names its draw: cut at its runs of digits, every code of the 729
// draws gives back the four pieces and a, b, c and their sum, so no piece
// holds a digit and no two draws share a code.
TEST(StoryTexts, EveryVictoryCodeReadsBackAsItsPiecesAndDraw) {
    std::set<std::string> codes;
    for (int a = 0; a <= 8; ++a)
        for (int b = 0; b <= 8; ++b)
            for (int c = 0; c <= 8; ++c) {
                const std::string code = qb::makeVictoryCode(a, b, c);
                SCOPED_TRACE(code);
                std::vector<std::string> pieces, numbers;
                for (std::size_t at = 0; at < code.size();) {
                    const bool digit = std::isdigit(static_cast<unsigned char>(code[at])) != 0;
                    std::size_t end = at;
                    while (end < code.size() &&
                           (std::isdigit(static_cast<unsigned char>(code[end])) != 0) == digit)
                        ++end;
                    (digit ? numbers : pieces).push_back(code.substr(at, end - at));
                    at = end;
                }
                ASSERT_EQ(pieces.size(), qb::kVictoryCodePieces.size());
                for (std::size_t i = 0; i < pieces.size(); ++i)
                    EXPECT_EQ(pieces[i], qb::kVictoryCodePieces[i]);
                const std::vector<std::string> drawn{std::to_string(a), std::to_string(b),
                                                     std::to_string(c), std::to_string(a + b + c)};
                EXPECT_EQ(numbers, drawn);
                codes.insert(code);
            }
    EXPECT_EQ(codes.size(), 729u);
}

TEST(StoryTexts, VictoryCodeEndsWithTheSumAndGrowsAtTen) {
    struct Case {
        int a, b, c;
        std::size_t length;
        const char* sum;
    } cases[] = {{0, 0, 0, 15, "0"}, {3, 3, 3, 15, "9"}, {1, 1, 8, 16, "10"}, {8, 8, 8, 16, "24"}};
    for (const auto& c : cases) {
        const std::string code = qb::makeVictoryCode(c.a, c.b, c.c);
        SCOPED_TRACE(code);
        EXPECT_EQ(code.size(), c.length);
        EXPECT_EQ(code.substr(code.size() - std::string(c.sum).size()), c.sum);
        EXPECT_EQ(code.substr(0, 7), std::string(qb::kVictoryCodePieces[0]));
        // The digits stand between the pieces: 7 characters, a at 7, 1 character, b at 9, 2
        // characters, c at 12. Each must be a single digit for these places to hold.
        EXPECT_EQ(code[7], '0' + c.a);
        EXPECT_EQ(code[9], '0' + c.b);
        EXPECT_EQ(code[12], '0' + c.c);
    }
}

} // namespace
