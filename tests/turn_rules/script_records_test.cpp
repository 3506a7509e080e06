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

TEST(ScriptRecords, RoomFieldsAsThePanelReadsThem) {
    // The description runs from character 11 to the next "/"; a tag inside
    // another field's value is found first ("rgr:7" in the "at2:" text).
    const Room room = decodeRoom("rm:04/dsc:A yard./nme:Yard/rbt:The yard again./"
                                 "at2:A sign says rgr:7./exs:0102000000000000000000/"
                                 "ae3:000009/rgr:2/shw:1/");
    ASSERT_TRUE(room.number);
    EXPECT_EQ(*room.number, 4);
    EXPECT_EQ(room.description, "A yard.");
    EXPECT_EQ(room.againDescription.value_or("-"), "The yard again.");
    EXPECT_FALSE(room.variantDescriptions[0]);
    EXPECT_EQ(room.variantDescriptions[1].value_or("-"), "A sign says rgr:7.");
    EXPECT_EQ(room.group, 7);
    EXPECT_EQ(room.showExits, 1);
    EXPECT_EQ(room.name, "Yard");
    EXPECT_EQ(room.exits.rooms[1], 1);
    EXPECT_EQ(room.exits.rooms[2], 2);
    EXPECT_EQ(room.exits.rooms[12], 0);
    EXPECT_FALSE(room.exitVariants[0] || room.exitVariants[1]);
    ASSERT_TRUE(room.exitVariants[2]);
    EXPECT_EQ(room.exitVariants[2]->rooms[3], 9); // short digits: the rest are no exits
    EXPECT_EQ(room.exitVariants[2]->rooms[4], 0);

    // Too short for a number or a description.
    const Room stub = decodeRoom("rm:1");
    EXPECT_FALSE(stub.number);
    EXPECT_EQ(stub.description, "");
    EXPECT_EQ(stub.exits.digits, "");
}

TEST(ScriptRecords, ItemNamesAndFirstSightPoints) {
    const Item hat = decodeItem("itm:03/nm1:an old hat/nm3:the../ifs:3/ifs:12/");
    EXPECT_EQ(hat.names.indefiniteName, "an old hat");
    EXPECT_EQ(hat.names.definiteName, "the old hat");
    EXPECT_EQ(hat.names.objectName, "the old hat");
    // Each marker on its own: "ifs:1" stands in "ifs:12", "ifs:2" does not.
    EXPECT_EQ(hat.firstSightPoints, (std::array<bool, 3>{true, false, true}));
}

} // namespace
} // namespace qb
