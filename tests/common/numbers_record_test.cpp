// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"
#include "common/record.h"

#include <climits>
#include <gtest/gtest.h>

namespace qb {
namespace {

// Pins down how numbers and tagged fields are taken out of record text. Parsing reads as much of a
// number as stands at the front and falls back to 0 rather than failing, so damaged fields still
// give a value. Field lookup finds a tag, takes the text up to the next slash, and the number and
// text variants add a default for a missing tag.
TEST(Numbers, LeadingNumberRoundedHalfToEven) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {" 12abc", 12},
        {"-7/", -7},
        {"+3", 3},
        {"2.5", 2},
        {"3.5", 4},
        {"-0.5", 0},
        {"-1.5", -2},
        {"2.51", 3},
        {"2.4999", 2},
        {"0.5", 0},
        {"1.5", 2},
        {".7", 1},
        {"-", 0},
        {".", 0},
        {"  -99 ", -99},
        {"07", 7},
        {"5 6", 5},
        {"99999999999999", INT_MAX},
        {"-99999999999999", INT_MIN},
    };
    // An exact half goes to the even neighbour, 2.5 to 2 and 3.5 to 4, while 2.51 is over the half
    // and goes to 3. Values beyond the range of int stop at its limits and do not wrap.
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Numbers, WrittenWithABlankWhereTheSignWouldStand) {
    EXPECT_EQ(formatNumber(35), " 35");
    EXPECT_EQ(formatNumber(0), " 0");
    EXPECT_EQ(formatNumber(-99), "-99");
}

TEST(Record, FieldLookup) {
    struct Case {
        const char* record;
        const char* tag;
        std::optional<std::string> expected;
    } cases[] = {
        {"itm:05/loc:12/nm1:a lamp/", "loc:", "12"},
        {"itm:05/LOC:12/nm1:a lamp/", "loc:", "12"},       // tag case ignored
        {"itm:05/loc:12/nm1:a lamp/loc:3/", "loc:", "12"}, // first occurrence
        {"itm:05/nm1:a lamp/", "loc:", std::nullopt},      // absent
        {"itm:05/loc:/nm1:a lamp/", "loc:", ""},           // present and empty
        {"itm:05/nm1:a lamp", "nm1:", "a lamp"},           // no closing "/"
        {"itm:05/exm:It says loc:9 here/loc:4/",
         "loc:", "9 here"}, // a tag inside a value is found first
    };
    // The optional keeps an absent tag apart from one that is present and empty.
    for (const auto& c : cases)
        EXPECT_EQ(fieldValue(c.record, c.tag), c.expected) << c.record;
}

TEST(Record, NumbersAndMarkers) {
    EXPECT_EQ(fieldNumber("loc:-5/", "loc:"), -5);
    // The default is for an absent tag only: "abc" is present but no number, so it gives 0.
    EXPECT_EQ(fieldNumber("loc:abc/", "loc:"), 0);
    EXPECT_EQ(fieldNumber("nm1:x/", "loc:", 42), 42);
    EXPECT_EQ(fieldText("nm1:x/", "nm2:", "fallback"), "fallback");
    EXPECT_TRUE(hasMarker("itm:03/HID:1/", "hid:1"));
    // The digit is part of the marker, so "hid:0" does not count as set.
    EXPECT_FALSE(hasMarker("itm:03/hid:0/", "hid:1"));
}

} // namespace
} // namespace qb
