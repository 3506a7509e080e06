// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_fixture.h"

#include <gtest/gtest.h>

// Case tables keep one case a line.
// clang-format off
namespace qb {
namespace {

using Strings = std::vector<std::string>;

// lastSentenceIndex is inclusive, so a clause without words gives one empty string and not an
// empty list.
Strings sentenceOf(const ParserState& s) {
    return {s.sentenceWords.begin(), s.sentenceWords.begin() + s.lastSentenceIndex + 1};
}
Strings objectTextsOf(const ParserState& s) {
    Strings texts;
    // Objects are numbered from 1. The second bound keeps the loop inside the kept cells whatever
    // objectCount says.
    for (int k = 1; k <= s.objectCount && k <= kMaxObjects; ++k) texts.push_back(s.objectTexts[k]);
    return texts;
}

TEST(SentenceAnalysis, WorkedExampleAndItsTrace) {
    test::ParserFixture f;
    // The words are numbered put 0, the 1, old 2, lamp 3, in 4, the 5, box 6. An object starts at
    // its determiner and its head is the noun, so the first runs from 1 to 3 and the second from 5
    // to 6.
    const ParserState& s = f.parse("put the old lamp in the box");
    EXPECT_EQ(s.verbIndex, 0);
    EXPECT_EQ(s.verbPhrase, "put");
    EXPECT_EQ(s.verbNumber, 401);
    EXPECT_EQ(s.objectCount, 2);
    EXPECT_EQ(s.objectTexts[1], "the old lamp");
    EXPECT_EQ(s.objectStart[1], 1);
    EXPECT_EQ(s.objectHead[1], 3);
    EXPECT_EQ(s.objectTexts[2], "the box");
    EXPECT_EQ(s.objectStart[2], 5);
    EXPECT_EQ(s.objectHead[2], 6);
    EXPECT_EQ(s.prepIndex, 4);
    EXPECT_EQ(s.prepNumber, 3);
    EXPECT_EQ(s.objectItems[1], 5);
    EXPECT_EQ(s.objectItems[2], 12);
    // Verb 401, item 5 as 005, preposition 3 as 03, item 12 as 012.
    EXPECT_EQ(s.commandCode, "401" "005" "03" "012");
    EXPECT_EQ(s.sentenceText, "put the old lamp in the box");
    // First the words with their classes, then verb phrase, first object, preposition and second
    // object, then the command code, and last the same code in readable form with the scope of
    // each item in parentheses.
    EXPECT_EQ(s.parseTrace,
              " 0-put *vb /  1-the *det /  2-old *adj /  3-lamp *n /  4-in *prep /  5-the *det / "
              " 6-box *n / !p/!iputi! / !ithe old lampi! / in / !ithe boxi!!p40100503012  "
              ">401 5(here) 3 12(here)<!p");
}

// The clause ends at the first "and", or at a comma, which is read as "and"; the rest waits in
// pendingInput. Two patterns are reordered: "use key to open door" becomes "open door with key",
// and "give chief the knife" becomes "give the knife to chief", where the determiner shows where
// the second object begins. A leading "and" therefore gives an empty sentence with the whole
// command still pending.
TEST(SentenceAnalysis, Cases) {
    struct Case {
        const char* input;
        Strings sentence;   // after the rearrangements
        const char* pending;
        // Not always the first word: "pick lamp up" gives "pick up", "go north" gives "north", and
        // "get out of" is joined to "get outof".
        const char* verbPhrase;
        Strings objects;
        const char* code;
    } cases[] = {
        {"take lamp and", {"take", "lamp"}, "", "take", {"lamp"}, "101005"},
        {"and take lamp", {""}, "take lamp", "", {}, "103"},
        {"take the lamp and go north", {"take", "the", "lamp"}, "go north", "take", {"the lamp"},
         "101005"},
        {"take lamp, rope and knife", {"take", "lamp"}, "rope and knife", "take", {"lamp"},
         "101005"},
        {"use key to open door", {"open", "door", "with", "key"}, "", "open", {"door", "key"},
         "402" "020" "01" "021"},
        {"use the knife to cut the rope", {"cut", "the", "rope", "with", "the", "knife"}, "", "cut",
         {"the rope", "the knife"}, "403" "010" "01" "011"},
        {"use key", {"use", "key"}, "", "use", {"key"}, "410021"},
        {"give chief the knife", {"give", "the", "knife", "to", "chief"}, "", "give",
         {"the knife", "chief"}, "404" "011" "02" "013"},
        // No determiner from position 2 on: unchanged ("chief" becomes an
        // adjective of "knife").
        {"give the chief knife", {"give", "the", "chief", "knife"}, "", "give",
         {"the chief knife"}, "404011"},
        {"give knife to chief", {"give", "knife", "to", "chief"}, "", "give", {"knife", "chief"},
         "404" "011" "02" "013"},
        {"go north", {"go", "north"}, "", "north", {}, "505"},
        {"look at lamp", {"look", "at", "lamp"}, "", "look at", {"lamp"}, "301005"},
        {"pick lamp up", {"pick", "lamp", "up"}, "", "pick up", {"lamp"}, "101005"},
        {"get out of canoe", {"get", "out", "of", "canoe"}, "", "get outof", {"canoe"}, "504019"},
        // Four nouns: three objects, the fourth dropped; no preposition part.
        {"put rope in box on table with knife",
         {"put", "rope", "in", "box", "on", "table", "with", "knife"}, "", "put",
         {"rope", "box", "table"}, "401" "010" "012" "022"},
        // Two objects without a preposition between them.
        {"put rope the box", {"put", "rope", "the", "box"}, "", "put", {"rope", "the box"},
         "401" "010" "012"},
        // A preposition number of two digits.
        {"put rope from box", {"put", "rope", "from", "box"}, "", "put", {"rope", "box"},
         "401" "010" "10" "012"},
        // Two nouns that one item names together form one object.
        {"take the box of matches", {"take", "the", "box", "of", "matches"}, "", "take",
         {"the box of matches"}, "101012"},
        // No verb: no objects, the empty verb line (103).
        {"rope", {"rope"}, "", "", {}, "103"},
        {"xyzzy", {"xyzzy"}, "", "xyzzy", {}, "399"},
        {"take lamp quickly", {"take", "lamp", "quickly"}, "", "take", {"lamp"}, "101005"},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, since the scopes and previous objects of one command would
        // otherwise reach the next.
        test::ParserFixture f;
        const ParserState& s = f.parse(c.input);
        EXPECT_EQ(sentenceOf(s), c.sentence) << c.input;
        EXPECT_EQ(s.pendingInput, c.pending) << c.input;
        EXPECT_EQ(s.verbPhrase, c.verbPhrase) << c.input;
        EXPECT_EQ(objectTextsOf(s), c.objects) << c.input;
        EXPECT_EQ(s.commandCode, c.code) << c.input;
    }
}

TEST(SentenceAnalysis, SentenceTextKeepsTheTypedOrderAndTheSpeechPlaceholder) {
    test::ParserFixture f;
    // The sentence analysed here is "open door with key", but the text keeps the order in which it
    // was typed.
    EXPECT_EQ(f.parse("use key to open door").sentenceText, "use key to open door");
    const ParserState& s = f.parse("say \"open, sesame\" to the chief");
    EXPECT_EQ(s.directSpeech, "open, sesame");
    EXPECT_EQ(s.sentenceText, "say -direct- to the chief");
    // The comma inside the quotes starts no second clause, because the speech is taken out before
    // commas are turned into "and".
    EXPECT_EQ(s.pendingInput, "");
}

TEST(SentenceAnalysis, ChainedClausesDoNotSeeTheEarlierSentence) {
    test::ParserFixture f;
    f.parse("take the old lamp and and rope");
    EXPECT_EQ(f.state.pendingInput, "and rope");
    // The turn loop analyses the rest without clearing the per-line arrays.
    f.state.workText = f.state.pendingInput;
    // parseCommand itself has to get rid of the earlier words here. The clause begins with "and",
    // so it ends at once with an empty sentence, and "rope" is left for a third clause.
    parseCommand(f.state, f.world, f.lexicon, f.random);
    EXPECT_EQ(f.state.lastSentenceIndex, 0);
    EXPECT_EQ(f.state.sentenceWords[0], "");
    EXPECT_EQ(f.state.verbPhrase, "");
    EXPECT_EQ(f.state.objectCount, 0);
    EXPECT_EQ(f.state.pendingInput, "rope");
    // One empty word without a class, an empty verb phrase and an empty object; the code is the
    // bare verb number 103.
    EXPECT_EQ(f.state.parseTrace, " 0-  / !p/!ii! / !ii!!p103  >103<!p");
}

TEST(SentenceAnalysis, SixthNounIsIgnored) {
    test::ParserFixture f;
    const ParserState& s =
        f.parse("put rope in box on table with knife at door into canoe");
    // Nouns are counted from 1: rope, box, table, knife and door fill the five cells, and canoe
    // finds no place.
    EXPECT_EQ(s.nounCount, 5);
    EXPECT_EQ(s.nounWords[5], "door");
    EXPECT_EQ(s.objectCount, 3); // five objects counted, three kept and coded
    // Rope 10, box 12 and table 22. With three objects the code has no preposition part.
    EXPECT_EQ(s.commandCode, "401" "010" "012" "022");
}

TEST(SentenceAnalysis, VerbTableLookUp) {
    // A verb's number is its group times 100 plus its place among the group's main verbs. A "+"
    // line is a variant that shares the number of the verb above it, so "get" is 101 like "take",
    // and the empty line counts as the second verb, 102. Case does not matter.
    const Lexicon lexicon({}, {"*grp 1", "take", "+get", "", "*grp 12", "+early", "shout",
                               "+YELL", "*xx", "nothing"});
    EXPECT_EQ(lexicon.lookUpVerb("TAKE")->verbNumber, 101);
    EXPECT_EQ(lexicon.lookUpVerb("get")->head, "take");
    EXPECT_EQ(lexicon.lookUpVerb("")->verbNumber, 102);
    EXPECT_EQ(lexicon.lookUpVerb("yell")->verbNumber, 1201);
    EXPECT_FALSE(lexicon.lookUpVerb("early")); // a variant before the group's first verb
    EXPECT_EQ(lexicon.lookUpVerb("nothing")->verbNumber, 1); // header without a number: group 0
    EXPECT_FALSE(lexicon.lookUpVerb("jump"));
}

TEST(SentenceAnalysis, PrepositionNumbersComeFromTheFirstSection) {
    // Numbers count the main words of the first "*prep" section: "with" is 1, "in" is 2, and the
    // variant "inside" shares 2. "beside" has no main word above it and "on" stands in a later
    // section, so both give 0, which means no number.
    const Lexicon lexicon({"*prep", "+beside", "with", "in", "+inside", "*n", "in", "*prep", "on"},
                          {});
    EXPECT_EQ(lexicon.prepositionNumber("beside"), 0);
    EXPECT_EQ(lexicon.prepositionNumber("WITH"), 1);
    EXPECT_EQ(lexicon.prepositionNumber("inside"), 2);
    EXPECT_EQ(lexicon.prepositionNumber("on"), 0);
}

TEST(SentenceAnalysis, CommandCodeDigits) {
    struct Case {
        int verb;
        std::vector<int> items;
        int prep;
        // Three digits for each item and two for the preposition, which is written only when it is
        // not 0 and there are exactly two objects: with three objects, preposition 3 is left out.
        // The widths are minimums, so item 1234 keeps its four digits.
        const char* code;
        // The parentheses hold each object's scope and are empty here because no scope was set.
        const char* trace;
    } cases[] = {
        {401, {5, 12}, 3, "40100503012", "401 5() 3 12()"},
        {304, {3}, 0, "304003", "304 3()"},
        {505, {}, 0, "505", "505"},
        {401, {5, 12}, 0, "401005012", "401 5() 12()"},
        {401, {5, 12}, 12, "40100512012", "401 5() 12 12()"},
        {401, {5, 12, 7}, 3, "401005012007", "401 5() 12() 7()"},
        {101, {1234}, 0, "1011234", "101 1234()"},
        {101, {0}, 0, "101000", "101 0()"},
    };
    for (const auto& c : cases) {
        ParserState s;
        s.verbNumber = c.verb;
        s.objectCount = static_cast<int>(c.items.size());
        // Shifted by one because objects are numbered from 1.
        for (std::size_t k = 0; k < c.items.size(); ++k) s.objectItems[k + 1] = c.items[k];
        s.prepNumber = c.prep;
        buildCommandCode(s);
        EXPECT_EQ(s.commandCode, c.code);
        EXPECT_EQ(s.codeTrace, c.trace);
    }
}

} // namespace
} // namespace qb
// clang-format on
