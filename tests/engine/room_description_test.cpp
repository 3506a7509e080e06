// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/room_description.h"

#include "common/data_error.h"
#include "common/record.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// A world of room records and item records, built in code.
World makeWorld(std::vector<std::string> rooms, std::vector<std::string> items = {}) {
    World world;
    world.roomRecords = std::move(rooms);
    // Item numbers start at 1, so an empty record takes index 0. Room records get no such filler,
    // which is why itemCount subtracts one and roomCount does not.
    world.itemRecords.push_back("");
    for (auto& item : items)
        world.itemRecords.push_back(std::move(item));
    world.state.roomCount = static_cast<int>(world.roomRecords.size());
    world.state.itemCount = static_cast<int>(world.itemRecords.size()) - 1;
    for (int i = 1; i <= world.state.itemCount; ++i) {
        // An item without "loc:" gets location 0 and so lies in no numbered room.
        world.state.itemLocation[i] = fieldNumber(world.itemRecords[i], "loc:", 0);
        // Each item starts as unmentioned, so the first description that shows it can still award
        // its "ifs:" points.
        world.state.itemUnseen[i] = kNeverMentioned;
        world.itemHidden[i] = hasMarker(world.itemRecords[i], "hid:1") ? 1 : 0;
    }
    // Runs last, when the records are complete. The current room is not set here; tests that
    // expect "Room 1." rely on its default.
    decodeRecords(world);
    return world;
}

std::string room(int n, const std::string& exits, const std::string& more = "") {
    // Room for two digits and the terminator. A number from 100 up would be cut to its first two
    // digits, so keep n between 0 and 99.
    char number[3];
    std::snprintf(number, sizeof number, "%02d", n);
    // room(1, exits) gives "rm:01/dsc:Room 1./nme:R1/exs:" and so on. `more` is appended after the
    // last slash, so each field in it must end with its own "/".
    return std::string("rm:") + number + "/dsc:Room " + std::to_string(n) + "./nme:R" +
           std::to_string(n) + "/exs:" + exits + "/shw:1/" + more;
}

// An "nm3:" ending in ".." is an article to put before the bare name: "An axe" loses its "An" and
// becomes "the axe". Without the dots it is the whole object name, as "it" is for the water, while
// the definite name stays "the water". "nm2:" replaces the definite name outright, and "Bob" has
// no article to lose.
TEST(NameItem, ArticlesAndNameFields) {
    struct Case {
        const char* record;
        const char* indefinite;
        const char* definite;
        const char* object;
    };
    const Case cases[] = {
        {"nm1:a rope/nm3:the../", "a rope", "the rope", "the rope"},
        {"nm1:An axe/nm3:the../", "An axe", "the axe", "the axe"},
        {"nm1:some water/nm3:it/", "some water", "the water", "it"},
        {"nm1:Bob/nm3:the../", "Bob", "the Bob", "the Bob"},
        {"nm1:a box of matches/nm2:the matchbox/nm3:the../", "a box of matches", "the matchbox",
         "the matchbox"},
    };
    for (const auto& c : cases) {
        ItemNames names = nameItem(c.record);
        EXPECT_EQ(names.indefiniteName, c.indefinite) << c.record;
        EXPECT_EQ(names.definiteName, c.definite) << c.record;
        EXPECT_EQ(names.objectName, c.object) << c.record;
    }
}

TEST(DescribeRoom, ExitsSentences) {
    // Directions: north, south, east, west, up, down, ne, nw, se, sw, in, out.
    struct Case {
        // Twelve two-digit room numbers, one for each direction in the order above, with 00 for no
        // way. "050003..." means north to room 5 and east to room 3.
        const char* exits;
        // A way that leads to this room is offered as "back" and moved behind the others. In the
        // fifth case north and east both lead to room 2, so both become "back" and west comes
        // first. In and out are not listed, except that an out leading here gives a plain "back".
        int previousRoom;
        const char* sentence;
    };
    const Case cases[] = {
        {"050003000000000000000000", 3, "I can go !inorthi! or !iback easti!."},
        {"050600000700000000000000", 9, "I can go !inorthi!, !isouthi! or !iupi!."},
        {"000000000000000000000506", 9, "There are no obvious exits from here."},
        {"000000000000000000000503", 3, "I can go !ibacki!."},
        {"020002040000000000000000", 2, "I can go !iwesti!, !iback northi! or !iback easti!."},
        {"000000000000000000000000", 1, "There are no obvious exits from here."},
    };
    for (const auto& c : cases) {
        // A new world for each case, because describeRoom() changes the state it is given, such as
        // the visited marks and the score.
        World world = makeWorld({room(1, c.exits)});
        world.previousRoom = c.previousRoom;
        RoomView view = describeRoom(world, {});
        EXPECT_EQ(view.exitsSentence, c.sentence) << c.exits;
        // In the panel text the exits start a paragraph of their own, hence the "!p" in front.
        EXPECT_NE(view.panelText.find("!p" + std::string(c.sentence)), std::string::npos);
    }
}

TEST(DescribeRoom, DescriptionAndExitVariants) {
    World world = makeWorld({room(1, "020000000000000000000000",
                                  "rbt:Again./at2:Changed./ae1:000300000000000000000000/")});
    RoomEffects effects;
    EXPECT_EQ(describeRoom(world, effects).roomText, "Room 1.");
    EXPECT_EQ(world.state.roomKnown[1], kVisited);
    // Set by hand because describing the room marks it as visited but not as left. The short
    // "rbt:" text needs the second mark.
    world.state.roomKnown[1] = kVisitedAndLeft;
    EXPECT_EQ(describeRoom(world, effects).roomText, "Again.");
    // Variant 2 picks the field "at2:". It takes precedence over the "rbt:" text that the visited
    // mark would otherwise select.
    effects.roomTextVariant = 2;
    EXPECT_EQ(describeRoom(world, effects).roomText, "Changed.");
    effects.roomTextVariant = 3; // no "at3:": the description stays
    EXPECT_EQ(describeRoom(world, effects).roomText, "Again.");
    effects.roomExitVariant = 4; // the fourth variant uses "ae1:"
    EXPECT_EQ(describeRoom(world, effects).exitsSentence, "I can go !isouthi!.");
    effects.roomExitVariant = 2; // no "ae2:": the exits stay
    EXPECT_EQ(describeRoom(world, effects).exitsSentence, "I can go !inorthi!.");
}

TEST(DescribeRoom, ItemsSentenceAndFirstSightPoints) {
    World world = makeWorld({room(1, "000000000000000000000000")},
                            {"itm:01/loc:1/nm1:a lamp/nm3:the../ifs:2/",
                             "itm:02/loc:1/nm1:a key/nm3:the../hid:1/",
                             "itm:03/loc:2/nm1:a rope/nm3:the../ifs:3/"});
    RoomView view = describeRoom(world, {});
    EXPECT_EQ(view.itemsSentence, "I notice !ia lampi!.");
    // Two points for the lamp's "ifs:2". The hidden key earns nothing, and the rope's three points
    // wait because it lies in room 2.
    EXPECT_EQ(world.state.score, 2);
    EXPECT_EQ(world.state.itemUnseen[1], kNamed);
    EXPECT_EQ(world.state.itemUnseen[2], kFamiliar); // hidden and here: familiar, not listed
    EXPECT_EQ(world.state.itemUnseen[3], kNeverMentioned);
    view = describeRoom(world, {});
    EXPECT_EQ(view.itemsSentence, "I notice !ia lampi!.");
    // The lamp is now marked as named, so a second description lists it again without paying its
    // points twice.
    EXPECT_EQ(world.state.score, 2);

    world.state.itemUnseen[1] = kFamiliar;
    EXPECT_EQ(describeRoom(world, {}).itemsSentence, "I can only see !ithe lampi!.");
    world.state.itemLocation[3] = 1;
    EXPECT_EQ(describeRoom(world, {}).itemsSentence,
              "I can see !ithe lampi!. I also notice !ia ropei!.");
    // The rope, moved here, is seen for the first time: 2 + 3 = 5. The lamp adds nothing more.
    EXPECT_EQ(world.state.score, 5);
}

TEST(DescribeRoom, DarknessHidesItemsAndExitsButStillScores) {
    World world = makeWorld({room(1, "020000000000000000000000")},
                            {"itm:01/loc:1/nm1:a lamp/nm3:the../ifs:1/"});
    RoomEffects effects;
    effects.roomIsDark = true;
    effects.extraRoomText = "Water drips.";
    effects.addedRoomText = "A bat flies past.";
    RoomView view = describeRoom(world, effects);
    // The extra text joins the description in the first paragraph, the darkness line stands in for
    // items and exits, and the added text closes the panel.
    EXPECT_EQ(view.panelText, "Room 1. Water drips.!pEverything is dark.!pA bat flies past.");
    // The lamp is not listed in the dark, but its first-sight point is still paid.
    EXPECT_EQ(world.state.score, 1);
}

TEST(DescribeRoom, ARoomWithoutRecordIsCritical) {
    World world = makeWorld({room(1, "000000000000000000000000")});
    // The world has one record, so room 2 lies just past the end and room 0 just before the start.
    // Both must throw.
    world.state.currentRoom = 2;
    EXPECT_THROW(describeRoom(world, {}), CriticalError);
    world.state.currentRoom = 0;
    EXPECT_THROW(describeRoom(world, {}), CriticalError);
}

} // namespace
} // namespace qb
