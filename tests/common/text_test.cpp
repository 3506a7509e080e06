// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Fixes the conversion between UTF-8 and the one-byte Central European code page that the
// program's strings use, and the case folding, searching and trimming done on those bytes.
// Literals with accents are UTF-8 and pass through fromUtf8 before a byte function sees them. What
// cannot be converted becomes a question mark and raises no error.
TEST(Text, Utf8RoundTripOfEveryUsedByte) {
    // Byte 0 is left out; each other byte must survive the way to UTF-8 and back, apart from the
    // five the code page leaves undefined.
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        std::string utf8 = toUtf8(one);
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) {
            EXPECT_EQ(utf8, "?") << b; // unused by the code page
        } else {
            EXPECT_EQ(fromUtf8(utf8), one) << b;
        }
    }
}

TEST(Text, CzechLettersConvert) {
    EXPECT_EQ(toUtf8("\xe8\xe1st \x9e\x8a \xa7\xb0"), "část žŠ §°");
    // The literal is split because a hex escape takes every hex digit after it, and the "e" of
    // "eka" would be read as part of it.
    EXPECT_EQ(fromUtf8("dům Řeka"), "d\xf9m \xd8"
                                    "eka");
}

TEST(Text, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(fromUtf8("a€b"), "a\x80"
                               "b"); // the euro sign is in the code page
    EXPECT_EQ(fromUtf8("日本"), "??");
    // Each of the two invalid bytes gives a question mark of its own, and reading goes on with
    // "y".
    EXPECT_EQ(fromUtf8("x\xff\xfey"), "x??y"); // broken UTF-8
    EXPECT_EQ(fromUtf8("\xc3"), "?");          // cut-off sequence
}

TEST(Text, CaseFoldingKeepsAccents) {
    EXPECT_TRUE(equalsNoCase("TAKE Lamp", "take lamp"));
    EXPECT_TRUE(equalsNoCase(fromUtf8("ŽLUŤOUČKÝ KŮŇ"), fromUtf8("žluťoučký kůň")));
    EXPECT_FALSE(equalsNoCase(fromUtf8("kůň"), "kun"));
    EXPECT_FALSE(equalsNoCase(fromUtf8("č"), "c"));
    EXPECT_EQ(lowerCase(fromUtf8("ĽŁŹ ÉĚ")), fromUtf8("ľłź éě"));
    // The code page has no capital for ß, so it stays as it is.
    EXPECT_EQ(upperCase(fromUtf8("ľłź éě ß")), fromUtf8("ĽŁŹ ÉĚ ß"));
    // Signs that are not letters keep their byte.
    EXPECT_EQ(lowerCase(fromUtf8("×÷§")), fromUtf8("×÷§"));
}

TEST(Text, FindWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* needle;
        std::size_t from;
        std::size_t expected;
    } cases[] = {
        {"itm:01/LOC:5/loc:7/", "loc:", 0, 7}, {"itm:01/LOC:5/loc:7/", "loc:", 8, 13},
        {"abc", "abcd", 0, std::string::npos}, {"abc", "", 2, 2},
        {"abc", "c", 4, std::string::npos},    {"", "a", 0, std::string::npos},
    };
    // "LOC:" starts at 7 and "loc:" at 13, so a search from 8 skips the first. An empty needle is
    // found at the start position, and a start beyond the end finds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(findNoCase(c.text, c.needle, c.from), c.expected) << c.text;
}

TEST(Text, TrimBlanks) {
    EXPECT_EQ(trim("  Gold \t"), "Gold");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
    EXPECT_EQ(trim("   "), "");
}

} // namespace
} // namespace qb
