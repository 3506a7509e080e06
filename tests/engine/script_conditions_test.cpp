// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/script_conditions.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qb {
namespace {

// Room 3 is current (group 2), the player came from room 1; item 5 is here,
// item 6 carried, item 7 worn, item 8 in room 4.
World conditionWorld() {
    World world;
    world.roomRecords = {"rm:01/dsc:A./", "rm:02/dsc:B./", "rm:03/dsc:C./rgr:2/", "rm:04/dsc:D./"};
    // Nine records for eight items: index 0 is a filler, so that item numbers serve as indexes.
    world.itemRecords.assign(9, "nm1:a thing/");
    world.state.itemCount = 8;
    world.state.roomCount = 4;
    world.state.currentRoom = 3;
    world.previousRoom = 1;
    // The location cell holds a room number for an item lying about, or one of the special values
    // for carried and worn.
    world.state.itemLocation[5] = 3;
    world.state.itemLocation[6] = kCarried;
    world.state.itemLocation[7] = kWorn;
    world.state.itemLocation[8] = 4;
    // Rooms 2 and 4 keep their default mark, which the visit tests below count as not visited.
    world.state.roomKnown[1] = kVisitedAndLeft;
    world.state.roomKnown[3] = kVisited;
    decodeRecords(world);
    return world;
}

TEST(MatchCommandLine, PatternsAndWildcards) {
    const World world = conditionWorld();
    struct Case {
        // The patterns stand before the first "/", with ":" between alternatives; one match is
        // enough. After the verb, "hre" accepts an item lying in the current room, "inv" a carried
        // one and "any" either of them.
        const char* line;
        // Three digits for the verb and three for the item, then, with a second item, two for the
        // preposition and three more: "40100603005" is verb 401, item 6, preposition 03, item 5.
        const char* code;
        // The same numbers as in `code`, already split. Keep the two in step when adding a case,
        // since both are passed to the matcher.
        int verb, item1, item2;
        bool matches;
    };
    const Case cases[] = {
        {"101001:304003/txt:x/", "304003", 304, 3, 0, true},
        {"101001:304003/txt:x/", "101001", 101, 1, 0, true},
        {"101001:304003/txt:x/", "101002", 101, 2, 0, false},
        {"101hre/txt:x/", "101005", 101, 5, 0, true},  // item 5 is here
        {"101hre/txt:x/", "101006", 101, 6, 0, false}, // carried, not here
        {"101inv:102inv/txt:x/", "102006", 102, 6, 0, true},
        {"101inv:102inv/txt:x/", "102005", 102, 5, 0, false},
        {"101any/txt:x/", "101006", 101, 6, 0, true},
        {"101any/txt:x/", "101007", 101, 7, 0, false}, // worn is neither
        {"101any/txt:x/", "101008", 101, 8, 0, false}, // elsewhere
        {"101hre/txt:x/", "102005", 102, 5, 0, false}, // another verb never matches
        {"401inv03hre/txt:x/", "40100603005", 401, 6, 5, true},
        {"401inv03hre/txt:x/", "40100604005", 401, 6, 5, false}, // other preposition
        {"401006HRE/txt:x/", "401006005", 401, 6, 5, false},
        {"101HRE/txt:x/", "101005", 101, 5, 0, true},  // wildcards ignore case
        {"101hre/txt:x/", "101000", 101, 0, 0, false}, // no item
    };
    for (const auto& c : cases) {
        CommandUnderTest command{c.code, c.verb, c.item1, c.item2};
        EXPECT_EQ(matchCommandLine(c.line, command, world), c.matches) << c.line << " " << c.code;
    }
}

// Elements are joined by ":" and must all hold. "=" asks for a match and "x" for its opposite. On
// the left, 0 is the current room, -1 the previous room, -2 the room group, and a positive number
// an item. An element that is not evaluated leaves the result so far as it was, which is false at
// the beginning of the list.
TEST(TestConditions, Elements) {
    const World world = conditionWorld();
    struct Case {
        const char* line;
        bool holds;
        // "ri" holds for an item that is here or carried, and this flag tells the two apart: 5=ri
        // holds with false, 6=ri with true. 6xri sets it although the condition fails, while 6=rm
        // leaves it false.
        bool carried; // testedItemCarried afterwards
    };
    const Case cases[] = {
        {"101/txt:x/", true, false},
        {"101/con:0/txt:x/", true, false},
        {"101/con:6=ri/", true, true},
        {"101/con:5=ri/", true, false},
        {"101/con:7=ri/", false, false}, // worn fails "ri"
        {"101/con:8xri/", true, false},
        {"101/con:6xri/", false, true},
        {"101/con:5=rm:6=in/", true, false},
        {"101/con:6=rm/", false, false},
        {"101/con:5=RM/", true, false},
        {"101/con:0=3/", true, false},
        {"101/con:0=15/", false, false},
        {"101/con:-1x3/", true, false},
        {"101/con:-1x1/", false, false},
        {"101/con:-2=2/", true, false},
        {"101/con:8=4:0=3:-1=1/", true, false},
        {"101/con:8=4:0=2/", false, false},
        {"101/con:7=-99/", true, false},
        {"101/con:-3=5/", false, false},    // not evaluated: stays false
        {"101/con:0=3:-3=5/", true, false}, // not evaluated: stays true
        {"101/con:0=3:-3=5:0=2/", false, false},
        {"101/con:999=0/", false, false}, // no such item cell
        {"101/con:0ri/", false, false},   // no operator
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so a case passes only if testConditions()
        // really writes the flag.
        bool carried = !c.carried;
        EXPECT_EQ(testConditions(c.line, world, carried), c.holds) << c.line;
        EXPECT_EQ(carried, c.carried) << c.line;
    }
}

TEST(CodeTest, EveryForm) {
    struct Case {
        // Plain text must equal the whole entry, ignoring case. "-num" and "-chr" name the kind of
        // characters; the fifth character compares the length and the sixth is the length itself.
        // "-num=12" therefore asks for one digit.
        const char* value;
        const char* entered;
        bool passes;
    };
    const Case cases[] = {
        {"open sesame", "Open Sesame", true},
        {"open sesame", "open", false},
        {"-chr-", "", true},
        {"-chr-", "anything", true},
        {"-num-", "123", true},
        {"-num-", "12a", false},
        {"-num-", "", true}, // an empty entry counts as numeric
        {"-num=4", "1234", true},
        {"-num=4", "abcd", false},
        {"-num=4", "123", false},
        {"-num>4", "12345", true},
        {"-num>4", "1234", false},
        {"-num<2", "", true},
        {"-num<2", "12", false},
        {"-chr=3", "abc", true},
        {"-chr>3", "abcd", true},
        {"-chr<3", "abc", false},
        {"-num=12", "1", true}, // only the sixth character is the length
        {"-foo-", "x", false},
        {"12:34", "12:34", true}, // the colon counts as a digit
    };
    for (const auto& c : cases) {
        // The value runs up to the next "/", so "12:34" keeps its colon.
        const std::string line = std::string("901/cde:") + c.value + "/txt:x/";
        EXPECT_EQ(codeTestPasses(line, c.entered), c.passes) << c.value << " / " << c.entered;
    }
    // A line without "cde:" tests nothing and accepts any entry.
    EXPECT_TRUE(codeTestPasses("901/txt:no test/", "whatever"));
    EXPECT_TRUE(isNumericCode("12:3"));
}

TEST(EnteredCode, FromTheSentenceAndKeptWhenNoneIsNamed) {
    ParserState p;
    auto sentence = [&p](std::vector<std::pair<std::string, std::string>> words, int verb) {
        // Starting from a blank parser state keeps longer earlier sentences, and direct speech,
        // from leaking into the next case.
        p = ParserState{};
        for (std::size_t i = 0; i < words.size(); ++i) {
            p.sentenceWords[i] = words[i].first;
            p.sentenceClasses[i] = words[i].second;
        }
        // The index of the last word, not the number of words: "type 1234" gives 1.
        p.lastSentenceIndex = static_cast<int>(words.size()) - 1;
        p.verbNumber = verb;
    };
    std::string code = "old";
    sentence({{"type", "*vb"}, {"1234", "*n"}}, 901);
    updateEnteredCode(p, code);
    EXPECT_EQ(code, "1234");
    sentence({{"type", "*vb"}, {"in", "*particle"}, {"42", "*n"}}, 901);
    updateEnteredCode(p, code);
    EXPECT_EQ(code, "42");
    // With verb 901 a sentence that names no code clears the old one. With verb 404, below, the
    // code is kept unless the sentence has a word after "code".
    sentence({{"type", "*vb"}}, 901);
    updateEnteredCode(p, code);
    EXPECT_EQ(code, "");
    code = "kept";
    sentence({{"open", "*vb"}, {"door", "*n"}, {"with", "*prep"}, {"code", "*n"}, {"77", "*n"}},
             404);
    updateEnteredCode(p, code);
    EXPECT_EQ(code, "77");
    code = "kept";
    sentence({{"open", "*vb"}, {"door", "*n"}}, 404);
    updateEnteredCode(p, code);
    EXPECT_EQ(code, "kept");
    // Set after the sentence is built, because the helper would reset it. Direct speech supplies
    // the code even though the sentence names none.
    p.directSpeech = "Open Sesame";
    updateEnteredCode(p, code);
    EXPECT_EQ(code, "Open Sesame");
}

// "rbt:" holds for a visited room, whether the player is still there (3) or has left (1), and
// "rbtx" is its opposite. Room 300 lies outside the world and fails, and a line without either
// field holds.
TEST(VisitTests, RoomsVisitedOrNot) {
    const World world = conditionWorld();
    EXPECT_TRUE(visitTestsHold("301/rbt:1/txt:x/", world));
    EXPECT_TRUE(visitTestsHold("301/rbt:3/txt:x/", world));
    EXPECT_FALSE(visitTestsHold("301/rbt:2/txt:x/", world));
    EXPECT_TRUE(visitTestsHold("301/rbtx2/txt:x/", world));
    EXPECT_FALSE(visitTestsHold("301/rbtx1/txt:x/", world));
    EXPECT_FALSE(visitTestsHold("301/rbt:300/txt:x/", world));
    EXPECT_TRUE(visitTestsHold("301/txt:x/", world));
}

// Lines the index leaves out must be lines that cannot match: for every
// command the lines that match (found by testing each line) are among the
// index's candidates, which come in ascending order, each once.
TEST(FindCommandLine, TheIndexNamesEveryLineThatCanMatch) {
    World world = conditionWorld();
    world.commandLines = {
        "101001:304003/txt:0/",  // 0
        "101HRE/txt:1/",         // 1
        "101Any:102inv/txt:2/",  // 2
        "901/cde:-num-/txt:3/",  // 3
        "401inv03hre/txt:4/",    // 4
        "401006hre/txt:5/",      // 5
        "hre101/txt:6/",         // 6: a wildcard without a verb number
        "101001/txt:7/",         // 7
        "101001:101001/txt:8/",  // 8: the same pattern twice
        "/txt:9/",               // 9: an empty pattern
        "102inv:102INV/txt:10/", // 10
        "30400A/txt:11/",        // 11
    };
    decodeRecords(world);
    struct Case {
        const char* code;
        int verb, item1, item2;
        std::vector<int> matching;
    };
    const Case cases[] = {
        {"101001", 101, 1, 0, {0, 2, 7, 8}}, // item 1 is carried too
        {"101005", 101, 5, 0, {1, 2}},       // item 5 is here
        {"101006", 101, 6, 0, {2}},          // item 6 is carried
        {"102006", 102, 6, 0, {2, 10}},
        {"304003", 304, 3, 0, {0}},
        {"304003", 999, 3, 0, {0}}, // the code alone decides an exact pattern
        {"30400a", 304, 0, 0, {11}},
        {"901", 901, 0, 0, {3}},
        {"40100603005", 401, 6, 5, {4}},
        {"401006005", 401, 6, 5, {}}, // no preposition group
        {"000005", 0, 5, 0, {}},
        {"hre101", 0, 0, 0, {6}},
        {"", 0, 0, 0, {9}},
        {"101HRE", 101, 0, 0, {1}}, // a code that spells the wildcard
        {"555", 555, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const CommandUnderTest command{c.code, c.verb, c.item1, c.item2};
        std::vector<int> matching;
        for (std::size_t i = 0; i < world.commands.size(); ++i)
            if (matchCommandLine(world.commands[i], command, world))
                matching.push_back(static_cast<int>(i));
        EXPECT_EQ(matching, c.matching) << c.code;
        std::vector<int> candidates;
        world.commandIndex.candidates(c.code, c.verb, candidates);
        EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end()) &&
                    std::adjacent_find(candidates.begin(), candidates.end()) == candidates.end())
            << c.code;
        EXPECT_TRUE(
            std::includes(candidates.begin(), candidates.end(), matching.begin(), matching.end()))
            << c.code;
    }
    // Every pattern is filed under its verb number, wildcard or not.
    for (const int verb : {101, 102, 304, 401, 901, 0, 555}) {
        std::vector<int> withVerb;
        for (std::size_t i = 0; i < world.commands.size(); ++i)
            for (const CommandPattern& pattern : world.commands[i].patterns)
                if (pattern.verbNumber == verb &&
                    (withVerb.empty() || withVerb.back() != static_cast<int>(i)))
                    withVerb.push_back(static_cast<int>(i));
        const std::vector<int> lines = world.commandIndex.linesWithVerb(verb);
        EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()) &&
                    std::adjacent_find(lines.begin(), lines.end()) == lines.end())
            << verb;
        EXPECT_TRUE(std::includes(lines.begin(), lines.end(), withVerb.begin(), withVerb.end()))
            << verb;
    }
}

// The first line that matches and whose tests hold answers, as in a scan of
// the whole file: a later line for the same code answers when an earlier
// one's conditions fail, and a wildcard line before an exact one wins.
TEST(FindCommandLine, TheFirstLineThatHoldsInFileOrder) {
    World world = conditionWorld();
    world.commandLines = {"101005/con:0=2/txt:0/", "101hre/con:0=3/txt:1/", "101005/txt:2/"};
    decodeRecords(world);
    ParserState parser;
    parser.commandCode = "101005";
    parser.verbNumber = 101;
    parser.objectItems[1] = 5;
    std::string code;
    bool carried = false;
    EXPECT_EQ(findCommandLine(world, parser, code, carried), 1);
    world.state.currentRoom = 2;
    EXPECT_EQ(findCommandLine(world, parser, code, carried), 0);
    world.state.currentRoom = 1;
    EXPECT_EQ(findCommandLine(world, parser, code, carried), 2);
}

} // namespace
} // namespace qb
