// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace qb {
namespace {

// Tests the work done on a line before its grammar is looked at: lifting out direct speech,
// splitting the rest into word cells, and drawing a place for the random item. Most tests fill
// workText in a ParserState and call one step directly, while the draw takes a world and a random
// source. The last test runs tokeniseInput, which only requests the new location;
// applyStateChanges then puts it into the world.
struct SpeechCase {
    const char* input;
    const char* workText;     // after extractDirectSpeech
    const char* directSpeech; // "" when none
};

// The quoted piece is replaced by " -direct-" with a space of its own, and the space before the
// quote stays, hence the two spaces in the expected texts. An empty quote leaves the placeholder
// too, so an empty directSpeech alone does not tell that nothing was quoted.
TEST(DirectSpeech, QuoteKindsAndTheMarksThatOpenNothing) {
    const SpeechCase cases[] = {
        {"say \"Hello, friend\" to the chief", "say  -direct- to the chief", "Hello, friend"},
        {"say 'hello there", "say  -direct-", "hello there"},                // closed at the end
        {"say \xB4open sesame\xB4 now", "say  -direct- now", "open sesame"}, // acute accent
        {"say /open/", "say  -direct-", "open"},
        {"say >hello<", "say  -direct-", "hello"},
        {"say <hello>", "say <hello>", ""},         // the angle opens with ">"
        {"\"hello\" chief", "\"hello\" chief", ""}, // no space before the quote
        {"don't take the chief's lamp", "don't take the chief's lamp", ""},
        // The double quote wins wherever it stands; the apostrophes stay.
        {"say 'one' and \"two\" now", "say 'one' and  -direct- now", "two"},
        // Only one piece of speech is taken.
        {"say \"a\" \"b\"", "say  -direct- \"b\"", "a"},
        {"say \"", "say  -direct-", ""},
        {"say '' now", "say  -direct- now", ""},
    };
    for (const auto& c : cases) {
        ParserState s;
        s.workText = c.input;
        extractDirectSpeech(s);
        EXPECT_EQ(s.workText, c.workText) << c.input;
        EXPECT_EQ(s.directSpeech, c.directSpeech) << c.input;
    }
}

TEST(DirectSpeech, WithoutQuoteKeepsTheEarlierSpeech) {
    ParserState s;
    s.directSpeech = "earlier";
    s.workText = "go north";
    extractDirectSpeech(s);
    EXPECT_EQ(s.directSpeech, "earlier");
    EXPECT_EQ(s.workText, "go north");
}

// lastWordIndex is the index of the last word, not a count, hence the + 1. An empty line has index
// 0 and gives one empty string.
std::vector<std::string> wordsOf(const ParserState& s) {
    return {s.words.begin(), s.words.begin() + s.lastWordIndex + 1};
}

// A comma turns into " and" without a space after it, so "lamp,rope" gives "andrope" and "lamp,
// rope" gives "and", "rope". Marks are stripped at the end of the line only, and leading spaces
// leave one empty first word.
TEST(Tokenising, CommasSpacesEndPunctuationAndSplitting) {
    struct Case {
        const char* input;
        std::vector<std::string> words;
    } cases[] = {
        {"take lamp,rope", {"take", "lamp", "andrope"}},
        {"take lamp, rope", {"take", "lamp", "and", "rope"}},
        {"take lamp ,rope", {"take", "lamp", "andrope"}},
        {"look!!!", {"look"}},
        {"look ?", {"look"}},
        {"take   the    lamp", {"take", "the", "lamp"}},
        {"take lamp. go north", {"take", "lamp.", "go", "north"}},
        {"  take lamp", {"", "take", "lamp"}},
        {"", {""}},
        {" . ? ! ", {""}},
    };
    for (const auto& c : cases) {
        ParserState s;
        s.workText = c.input;
        splitWords(s);
        EXPECT_EQ(wordsOf(s), c.words) << c.input;
        EXPECT_TRUE(s.workText.empty());
    }
}

TEST(Tokenising, ThirtyFiveWordsGiveTwentyNine) {
    ParserState s;
    for (int i = 0; i < 35; ++i)
        s.workText += "w" + std::to_string(i) + " ";
    splitWords(s);
    // Cells 0 to 28 hold w0 to w28; w29 to w34 are dropped.
    EXPECT_EQ(s.lastWordIndex, 28);
    EXPECT_EQ(s.words[28], "w28");
    EXPECT_TRUE(s.words[29].empty());
    EXPECT_TRUE(s.words[30].empty());
}

TEST(Tokenising, EveryCellIsClearedBeforeTheNextCommand) {
    ParserState s;
    s.workText = "a b c d e f";
    splitWords(s);
    // Set by hand, so that the one-word line has an old class as well as old words to clear.
    s.wordClasses[5] = "*n";
    s.workText = "look";
    splitWords(s);
    EXPECT_EQ(s.lastWordIndex, 0);
    for (int i = 1; i < kWordCells; ++i) {
        EXPECT_TRUE(s.words[i].empty());
        EXPECT_TRUE(s.wordClasses[i].empty());
    }
}

TEST(RandomItem, DrawsOnlyAtMinus25AndStaysInItsRange) {
    World world;
    test::ScriptedRandom scripted({0, 22});
    world.state.itemLocation[kRandomItem] = -7;
    EXPECT_EQ(drawRandomItem(world, scripted), std::nullopt);
    EXPECT_EQ(scripted.draws, 0);

    world.state.itemLocation[kRandomItem] = -25;
    // The location is -2 minus the number drawn: 0 gives -2 and 22 gives -24, the two ends of the
    // range.
    EXPECT_EQ(drawRandomItem(world, scripted), -2);
    EXPECT_EQ(drawRandomItem(world, scripted), -24);
    EXPECT_EQ(world.state.itemLocation[kRandomItem], -25); // the parser only reads the world
    EXPECT_EQ(scripted.seeds, 2); // seeded from the time of day before each draw

    // A fixed seed reaches all 23 values and nothing else.
    SeededRandom seeded(12345);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // A missing draw goes in as 0, which would become the largest value and fail the last
        // check.
        seen.insert(drawRandomItem(world, seeded).value_or(0));
    }
    EXPECT_EQ(seen.size(), 23u);
    EXPECT_EQ(*seen.begin(), -24);
    EXPECT_EQ(*seen.rbegin(), -2);
}

TEST(RandomItem, SameSeedSameDraws) {
    auto draws = [](std::uint32_t seed) {
        // A new generator for each call, so equal lists depend on the seed alone.
        SeededRandom random(seed);
        std::vector<int> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(random.below(23));
        return values;
    };
    EXPECT_EQ(draws(99), draws(99));
}

TEST(RandomItem, TokenisingMakesTheDraw) {
    test::ParserFixture f;
    test::ScriptedRandom scripted({4});
    f.world.state.itemLocation[kRandomItem] = -25;
    f.state.workText = "look";
    tokeniseInput(f.state, f.world, f.lexicon, scripted);
    // The scripted 4 gives -2 - 4 = -6.
    EXPECT_EQ(f.state.requestedChanges.randomItemLocation, -6);
    applyStateChanges(f.world, f.state.requestedChanges);
    EXPECT_EQ(f.world.state.itemLocation[kRandomItem], -6);
}

} // namespace
} // namespace qb
