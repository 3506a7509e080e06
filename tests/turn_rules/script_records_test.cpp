// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/script_records.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ScriptRecords, PictureTwoDigitFormsFirstAnywhereInTheLine) {
    struct Case {
        const char* line;
        int variant; // -2: no "ap:" at all
    };
    const Case cases[] = {
        {"con:0=1/ap:1/", 1},
        {"con:0=1/ap:10/", 10},
        {"con:0=1/ap:12/", 12},
        {"con:0=1/AP:28/", 28},
        {"con:0=1/ap:0/", 0},
        {"con:0=1/ap:5/txt:See ap:12 here./", 12}, // the two-digit form wins
        {"con:0=1/ap:29/", 2},                     // "ap:2" is what is found
        {"con:0=1/ap:x/", -1},                     // shown again as it was
        {"con:0=1/txt:A map: ap:3./", 3},          // a tag inside another value counts
        {"con:0=1/txt:Nothing./", -2},
    };
    for (const Case& c : cases) {
        const auto picture = decodePicture(c.line);
        EXPECT_EQ(picture ? picture->variant : -2, c.variant) << c.line;
    }
}

TEST(ScriptRecords, ActionsReadAsTheFieldRulesReadThem) {
    const ScriptActions a = decodeActions(
        "con:0=1/txt:The sign says sco:5 for you./at:3/at:2/ae:4/dk:1/ext:Wind./adt:Rain./"
        "mit:7/mmi:8/mal:9/chg:0=4:-1=2:12=ri:13=rm:14x-5:junk:/ret: 3 /prn:+7/");
    EXPECT_EQ(a.text, "The sign says sco:5 for you.");
    EXPECT_EQ(a.points, 5);          // found inside the text, as the game finds it
    EXPECT_EQ(a.roomTextVariant, 2); // the lowest number present, not the first written
    EXPECT_EQ(a.roomExitVariant, 4);
    EXPECT_TRUE(a.darkens);
    EXPECT_EQ(a.extraRoomText, "Wind.");
    EXPECT_EQ(a.addedRoomText, "Rain.");
    EXPECT_EQ(a.takeablesHereTo, 7);
    EXPECT_EQ(a.carriedTo, 8);
    EXPECT_EQ(a.everythingHereTo, 9);
    ASSERT_EQ(a.changes.size(), 5u); // "junk" has no operator and is dropped
    EXPECT_EQ(a.changes[0].subject, 0);
    EXPECT_EQ(a.changes[0].number, 4);
    EXPECT_EQ(a.changes[1].subject, -1);
    EXPECT_EQ(a.changes[2].target, Change::Target::TestedItemPlace);
    EXPECT_EQ(a.changes[3].target, Change::Target::CurrentRoom);
    EXPECT_EQ(a.changes[4].subject, 14); // "x" works as the operator too
    EXPECT_EQ(a.changes[4].number, -5);
    EXPECT_EQ(a.returnCode, "3");
    ASSERT_TRUE(a.pronoun);
    EXPECT_TRUE(a.pronoun->forced);
    EXPECT_EQ(a.pronoun->item, 7);

    const ScriptActions none = decodeActions("con:0=1/");
    EXPECT_FALSE(none.text || none.points || none.returnCode || none.pronoun || none.picture);
    EXPECT_TRUE(none.changes.empty());
}

TEST(ScriptRecords, PatternsOfACommandLine) {
    const CommandLine line = decodeCommandLine("101001:401inv03HRE::807/con:0=1/txt:x/");
    ASSERT_EQ(line.patterns.size(), 4u);
    EXPECT_EQ(line.patterns[0].text, "101001");
    EXPECT_FALSE(line.patterns[0].hasWildcard);
    EXPECT_TRUE(line.patterns[1].hasWildcard);
    EXPECT_EQ(line.patterns[1].verbNumber, 401);
    EXPECT_EQ(line.patterns[1].groups[1], "inv");
    EXPECT_EQ(line.patterns[1].groups[2], "03");
    EXPECT_EQ(line.patterns[1].groups[3], "HRE");
    EXPECT_EQ(line.patterns[2].text, ""); // an empty pattern stays in the list
    EXPECT_EQ(line.patterns[3].text, "807");
    EXPECT_FALSE(line.conditions.always);
}

TEST(ScriptRecords, ItemMarkersAndExactValues) {
    const Item loose = decodeItem("itm:05/get:12/wer:1x/plu:1/gtl:7/exm:Old./");
    EXPECT_TRUE(loose.getMarker); // "get:1" stands in "get:12"
    EXPECT_FALSE(loose.takeable); // but the value is not "1"
    EXPECT_TRUE(loose.wearMarker);
    EXPECT_FALSE(loose.wearable);
    EXPECT_TRUE(loose.plural);
    EXPECT_EQ(loose.placeRoom, 7);
    EXPECT_EQ(loose.examineText, "Old.");

    const Item plain = decodeItem("itm:06/nm1:a stone/");
    EXPECT_FALSE(plain.getMarker || plain.takeable || plain.placeRoom || plain.examineText);
}

} // namespace
} // namespace qb
