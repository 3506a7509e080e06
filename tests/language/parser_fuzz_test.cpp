// SPDX-License-Identifier: GPL-3.0-or-later
// Random and hostile lines through every step of the parser.  Run under
// AddressSanitizer and UndefinedBehaviorSanitizer (QUILLBROOK_SANITIZE) it
// shows that no input reads or writes outside the parser's arrays.
#include "language_fixture.h"

#include <gtest/gtest.h>

#include <random>

// Case tables keep one case a line.
// clang-format off
namespace qb {
namespace {

// Parses a typed line and every clause it chains, as the turn loop does.
void parseWholeLine(test::ParserFixture& f, const std::string& line) {
    // Done once for the typed line. The chained clauses run on the state their predecessors left,
    // as they do in the turn loop.
    clearForTypedInput(f.state);
    f.state.workText = line;
    // The limit ends the loop even if clauses keep handing back pending input.
    for (int clause = 0; clause < 64; ++clause) {
        parseCommand(f.state, f.world, f.lexicon, f.random);
        // A failed ASSERT leaves only this function; the calling test goes on with its next line.
        ASSERT_LE(f.state.lastWordIndex, kMaxWords - 1);
        // Rearranging can add a word, as when "give chief the knife" becomes "give the knife to
        // chief", so the sentence is checked against the number of cells and not against the word
        // limit.
        ASSERT_LE(f.state.lastSentenceIndex, kWordCells - 1);
        ASSERT_LE(f.state.objectCount, kMaxObjects);
        ASSERT_LE(f.state.nounCount, kMaxNouns);
        ASSERT_LE(f.state.candidateCount, kMaxCandidates);
        ASSERT_LE(f.state.matchedCount, kMatchCells);
        ASSERT_FALSE(f.state.commandCode.empty());
        for (int k = 1; k <= kMaxObjects; ++k) {
            // 0 is allowed: it stands for an object without an item.
            ASSERT_GE(f.state.objectItems[k], 0);
            ASSERT_LE(f.state.objectItems[k], f.world.state.itemCount);
        }
        // What an executed command leaves behind: its verb phrase is remembered and its object
        // scopes are marked empty before the next clause.
        f.state.previousVerbPhrase = f.state.verbPhrase;
        clearObjectScopes(f.state);
        if (f.state.pendingInput.empty()) break;
        f.state.workText = f.state.pendingInput;
        // Emptied once taken over, so that old text is not mistaken for a further clause.
        f.state.pendingInput.clear();
    }
}

TEST(ParserFuzz, HostileLines) {
    // One fixture serves the whole list, so a line such as "it" meets the objects that earlier
    // lines left.
    test::ParserFixture f;
    std::vector<std::string> lines = {
        "", " ", ",", ",,,,", "and", "and and and", "...", "?!?!", "\"", "'", "\xB4", "/", ">",
        "<", " \"", " '", " \xB4", " /", " >", "say \"", "say '", "say >", "say /a/b/c",
        "say \"a\" 'b' \xB4" "c\xB4 /d/ >e<", "use to", "use", "use to to to", "give", "give a a a",
        "give the the the the", "offer x the y z the", "show to the", "put in in in in in",
        "take off off off", "get out of of of of", "it", "them them them", "there", "take it and it",
        "-direct-", "..", "lan", "la.", "take .. .. ..", "*end", "*n", "+torch", "*vb take",
    };
    std::string all;
    // All byte values but zero, in one line; RandomLines can also produce the zero byte.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    lines.push_back(all);
    lines.push_back(std::string(10000, 'a'));
    lines.push_back(std::string(10000, ' '));
    lines.push_back(std::string(10000, ','));
    std::string manyWords;
    // 667 box phrases of five words and 1333 lamps make 4668 words, far more than the 29 that
    // splitting keeps.
    for (int i = 0; i < 2000; ++i) manyWords += (i % 3 ? "lamp " : "the box of matches in ");
    lines.push_back(manyWords);
    std::string manyNouns = "put";
    for (int i = 0; i < 40; ++i) manyNouns += " rope in";
    lines.push_back(manyNouns);
    for (const auto& line : lines) {
        // Cut to 60 characters to keep the 10000-character lines out of the failure messages.
        SCOPED_TRACE(line.substr(0, 60));
        parseWholeLine(f, line);
    }
}

TEST(ParserFuzz, EmptyWorldAndEmptyTables) {
    // No items, no vocabulary, no verbs: every word is unknown, nothing
    // resolves, and nothing reads outside the tables.
    World world;
    world.itemRecords.push_back({});
    const Lexicon lexicon;
    ParserState state;
    SeededRandom random(3);
    for (const char* line : {"", "take lamp", "put the old lamp in the box", "it", "and and",
                             "use x to y", "give a the b c", "lan lamp", "say \"x"}) {
        SCOPED_TRACE(line);
        clearForTypedInput(state);
        state.workText = line;
        parseCommand(state, world, lexicon, random);
        // This holds for the empty line too: the number it gets in the fixture comes from an empty
        // entry in the verb table, and here there is no table.
        EXPECT_EQ(state.verbNumber, kVerbUnknown);
        for (int k = 1; k <= kMaxObjects; ++k) EXPECT_EQ(state.objectItems[k], 0);
    }
}

TEST(ParserFuzz, RandomLines) {
    test::ParserFixture f;
    f.world.state.itemLocation[kRandomItem] = -25;
    const std::vector<std::string> vocabulary = {
        "take", "the", "old", "lamp", "in", "box", "and", ",", "use", "to", "give", "chief",
        "it", "him", "them", "there", "of", "matches", "out", "up", "\"", "'", ">", "<", "/",
        "\xB4", "lan", "cha", "xyzzy", "quickly", ".", "!", "?", "go", "north", "look", "at",
        "pick", "put", "on", "table", "with", "knife", "rope", "-direct-", "  ", "get", "off"};
    // The fixed seed gives the same lines and item places on each run, so a failure can be
    // repeated.
    std::mt19937 rng(20261214);
    for (int round = 0; round < 4000; ++round) {
        std::string line;
        const int length = static_cast<int>(rng() % 40);
        for (int i = 0; i < length; ++i) {
            switch (rng() % 4) {
            // A quarter of the pieces are raw bytes, a quarter are words glued to what follows,
            // and the rest are words with a space.
            case 0: line.push_back(static_cast<char>(rng() % 256)); break;
            case 1: line += vocabulary[rng() % vocabulary.size()]; break;
            default:
                line += vocabulary[rng() % vocabulary.size()];
                line.push_back(' ');
            }
        }
        // Items move about, so that every scope pass gets its turn.
        for (int item = 1; item <= f.world.state.itemCount; ++item) {
            const int where[] = {0, 1, 2, kWorn, -3};
            f.world.state.itemLocation[item] = where[rng() % 5];
            // The cast comes before the subtraction, because the generator's numbers are unsigned
            // and 0 - 1 would wrap round. The result is -1, 0 or 1.
            f.world.state.itemUnseen[item] = static_cast<int>(rng() % 3) - 1;
        }
        // Stands after the loop, which would overwrite the location if the random item is among
        // those numbered up to itemCount.
        if (rng() % 10 == 0) f.world.state.itemLocation[kRandomItem] = -25;
        SCOPED_TRACE(line);
        parseWholeLine(f, line);
    }
}

} // namespace
} // namespace qb
// clang-format on
