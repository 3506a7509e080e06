// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/terminal_lookup.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Runs terminalLookup on the fixture dictionary and compares the text it returns: numbered matches
// for a hit, nothing for blank input, a message for a miss.
TEST(TerminalLookup, PrintsEveryStoredMatch) {
    DictionaryLookup d(test::fixtureRoot());
    const std::string out = terminalLookup(d, "  went  ");
    EXPECT_EQ(
        out,
        "1. go  /gəʊ/  (v)\n   jít\n   move from one place to another\n   irregular: went, gone\n");

    // Substring checks let other matches follow these two, but the numbers still fix their order,
    // noun before verb.
    const std::string house = terminalLookup(d, "house");
    EXPECT_NE(house.find("1. house  /ˈhaʊs/  (n)\n   dům\n"), std::string::npos) << house;
    EXPECT_NE(house.find("2. house  /ˈhaʊz/  (v)\n   ubytovat\n"), std::string::npos) << house;
}

TEST(TerminalLookup, CzechPrefixEmptyLineAndNoMatch) {
    DictionaryLookup d(test::fixtureRoot());
    EXPECT_EQ(terminalLookup(d, test::cp("CZ d\xC5\xAFm")), "1. dům  /ˈhaʊs/\n   house\n");
    EXPECT_EQ(terminalLookup(d, ""), "");
    EXPECT_EQ(terminalLookup(d, "   "), "");
    // The message names the word without its "!".
    EXPECT_EQ(terminalLookup(d, "zzz!"), "zzz: no match found (výraz nenalezen)\n");
}

} // namespace
} // namespace qb
