// SPDX-License-Identifier: GPL-3.0-or-later
// The map's shapes and hit tests, from room records and a state.
#include "engine/map_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qb {
namespace {

using Kind = MapShape::Kind;

// A map of the given room records; `known` lists the rooms the player knows.
MapData mapOf(std::vector<std::string> records, std::vector<int> known, int current = 1) {
    MapData data;
    data.roomLines = std::move(records);
    data.state.roomCount = static_cast<int>(data.roomLines.size());
    data.state.currentRoom = current;
    for (int room : known)
        data.state.roomKnown[room] = kVisited;
    return data;
}

std::string record(int n, const std::string& coo, const std::string& map,
                   const std::string& extra = {}) {
    std::string r = "rm:0" + std::to_string(n) + "/dsc:Room./nme:Room " + std::to_string(n) + "/";
    if (!coo.empty()) r += "coo:" + coo + "/";
    if (!map.empty()) r += "map:" + map + "/";
    return r + extra;
}

std::vector<MapShape> shapesOf(const MapLayout& layout, Kind kind, int room) {
    std::vector<MapShape> out;
    for (const auto& s : layout.shapes())
        if (s.kind == kind && s.room == room) out.push_back(s);
    return out;
}

bool hasLine(const MapLayout& layout, MapPoint a, MapPoint b) {
    return std::any_of(layout.shapes().begin(), layout.shapes().end(), [&](const MapShape& s) {
        return s.kind == Kind::Line && ((s.from == a && s.to == b) || (s.from == b && s.to == a));
    });
}

// Lines of a room that are exit stubs: 95 twips long in each direction used.
int stubCount(const MapLayout& layout, int room) {
    int n = 0;
    for (const auto& s : shapesOf(layout, Kind::Line, room)) {
        const int dx = std::abs(s.to.x - s.from.x), dy = std::abs(s.to.y - s.from.y);
        if ((dx == 95 || dx == 0) && (dy == 95 || dy == 0) && dx + dy > 0) ++n;
    }
    return n;
}

TEST(MapLayoutTest, Connections) {
    struct Case {
        const char* what;
        std::string map1, map2;
        std::vector<int> known;
        std::vector<std::pair<MapPoint, MapPoint>> lines; // both lines of the passage
        int stubs1, stubs2;
    } cases[] = {
        {"north of 1 meets south of 2 (room 2 above)",
         "A1------------------",
         "--A1----------------",
         {1, 2},
         {{{995, 1720}, {995, 1280}}, {{1005, 1720}, {1005, 1280}}},
         2,
         2},
        {"a known room beside an unknown one: nothing joins them",
         "A1------------------",
         "--A1----------------",
         {1},
         {},
         2,
         0},
        {"h codes on both ends: square edge to square edge, no stubs",
         "hA------------------",
         "--hA----------------",
         {1, 2},
         {{{995, 1800}, {995, 1200}}, {{1005, 1800}, {1005, 1200}}},
         0,
         0},
        {"codes that differ are not joined",
         "A1------------------",
         "--A2----------------",
         {1, 2},
         {},
         2,
         2},
        {"up and down are neither drawn nor joined",
         "--------U1----------",
         "----------U1--------",
         {1, 2},
         {},
         0,
         0},
    };
    for (const auto& c : cases) {
        // Room 1 at (1000, 2000), room 2 straight above at (1000, 1000).
        MapLayout layout(
            mapOf({record(1, "1000x2000", c.map1), record(2, "1000x1000", c.map2)}, c.known, 1));
        int joins = 0; // lines longer than a stub
        for (const auto& s : layout.shapes())
            if (s.kind == Kind::Line && std::abs(s.to.y - s.from.y) > 95) ++joins;
        EXPECT_EQ(joins, static_cast<int>(c.lines.size())) << c.what;
        for (const auto& [a, b] : c.lines)
            EXPECT_TRUE(hasLine(layout, a, b)) << c.what;
        EXPECT_EQ(stubCount(layout, 1), c.stubs1) << c.what;
        EXPECT_EQ(stubCount(layout, 2), c.stubs2) << c.what;
    }
}

TEST(MapLayoutTest, EastWestPassagesAreShiftedUpAndDown) {
    MapLayout layout(mapOf({record(1, "1000x1000", "----B1--------------"),
                            record(2, "2000x1000", "------B1------------")},
                           {1, 2}));
    EXPECT_TRUE(hasLine(layout, {1280, 995}, {1720, 995}));
    EXPECT_TRUE(hasLine(layout, {1280, 1005}, {1720, 1005}));
}

TEST(MapLayoutTest, AShortMapValueLeavesEmptyCodesThatAreExitsWithStubs) {
    // "A1" alone: north is A1, the nine other codes are empty; up and down
    // never get a stub, so eight directions carry two lines each.
    MapLayout layout(mapOf({record(1, "1000x1000", "A1")}, {1}));
    EXPECT_EQ(layout.room(1)->exitCodes[1], "");
    EXPECT_EQ(stubCount(layout, 1), 16);
    EXPECT_TRUE(hasLine(layout, {1200, 795}, {1295, 700})); // northeast
    EXPECT_TRUE(hasLine(layout, {785, 1205}, {690, 1300})); // southwest
    EXPECT_EQ(exitEnd({1000, 1000}, 9, "").point, (MapPoint{1280, 1280}));
}

TEST(MapLayoutTest, MissingFieldsAndRoomsBeyondTheCount) {
    MapData data = mapOf({record(1, "1000x1000", ""),            // no "map:": no exits
                          record(2, "", "A1------------------"), // no "coo:": not drawn
                          record(3, "3000x1000", "A1------------------")},
                         {1, 2, 3});
    data.state.roomCount = 2; // room 3 lies beyond the state's rooms
    MapLayout layout(data);
    EXPECT_EQ(layout.rooms().size(), 2u);
    EXPECT_EQ(stubCount(layout, 1), 0);
    EXPECT_FALSE(shapesOf(layout, Kind::FilledBox, 1).empty());
    EXPECT_TRUE(shapesOf(layout, Kind::FilledBox, 2).empty());
    EXPECT_TRUE(shapesOf(layout, Kind::FilledBox, 3).empty());
    EXPECT_EQ(layout.roomAt({3000, 1000}), 0);
}

TEST(MapLayoutTest, TheCurrentRoomIsFilledWhiteAndRinged) {
    MapLayout layout(mapOf({record(1, "1000x1000", "--------------------"),
                            record(2, "2000x1000", "--------------------")},
                           {1, 2}, 2));
    auto rings = shapesOf(layout, Kind::Circle, 2);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].from, (MapPoint{2000, 1000}));
    EXPECT_EQ(rings[0].radius, 370);
    EXPECT_EQ(rings[0].colour, MapColour::White);
    // The white fill is the last box of the room, over its beige square.
    auto boxes = shapesOf(layout, Kind::FilledBox, 2);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].colour, MapColour::Brown);
    EXPECT_EQ(boxes[1].colour, MapColour::Beige);
    EXPECT_EQ(boxes[2].colour, MapColour::White);
    EXPECT_EQ(boxes[2].from, (MapPoint{1830, 830}));
    EXPECT_EQ(boxes[2].to, (MapPoint{2170, 1170}));
    EXPECT_TRUE(shapesOf(layout, Kind::Circle, 1).empty());
    EXPECT_EQ(shapesOf(layout, Kind::FilledBox, 1).size(), 2u);
}

TEST(MapLayoutTest, SecondSquareAndLabel) {
    MapLayout layout(mapOf({record(1, "1000x1000", "--------------------",
                                   "sh1:2000x1000/mtc:300x400/mtx:Dry Creek/")},
                           {1}, 0));
    auto grey = shapesOf(layout, Kind::FilledBox, 1);
    ASSERT_EQ(grey.size(), 4u); // two grey, then the marker's brown and beige
    EXPECT_EQ(grey[0].colour, MapColour::Grey);
    EXPECT_EQ(grey[1].from, (MapPoint{1800, 800}));
    EXPECT_TRUE(hasLine(layout, {2000, 1000}, {1000, 1000}));
    auto labels = shapesOf(layout, Kind::Label, 1);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Dry Creek");
    EXPECT_EQ(labels[0].from, (MapPoint{300, 400}));
    EXPECT_EQ(labels[0].points, 13);
    // Markers lie above the connections and grey squares: the grey line
    // comes before every box of the marker.
    const auto& all = layout.shapes();
    auto greyLine = std::find_if(all.begin(), all.end(), [](const MapShape& s) {
        return s.kind == Kind::Line && s.colour == MapColour::Grey;
    });
    auto brown = std::find_if(all.begin(), all.end(),
                              [](const MapShape& s) { return s.colour == MapColour::Brown; });
    EXPECT_LT(greyLine - all.begin(), brown - all.begin());
}

TEST(MapLayoutTest, HitTests) {
    // Rooms 1 and 2 overlap; room 3 is unknown.
    MapLayout layout(
        mapOf({record(1, "1000x1000", ""), record(2, "1200x1000", ""), record(3, "3000x3000", "")},
              {1, 2}));
    struct Case {
        MapPoint point;
        int room;
    } cases[] = {
        {{1100, 1000}, 2}, // in both squares: the higher number wins
        {{900, 1000}, 1},  {{796, 1000}, 1},  {{795, 1000}, 0},  // the edge is outside
        {{1404, 1204}, 2}, {{1405, 1000}, 0}, {{3000, 3000}, 0}, // unknown room
        {{2000, 2000}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.roomAt(c.point), c.room) << c.point.x << "," << c.point.y;
}

TEST(MapLayoutTest, MapTagsAreCaseSensitive) {
    const MapRoom room = readMapRoom("rm:01/dsc:See the MAP:x/nme:Hut/COO:5x5/coo:7x8/map:A1/", 1);
    EXPECT_EQ(room.centre, (MapPoint{7, 8}));
    EXPECT_EQ(room.exitCodes[0], "A1");
    EXPECT_EQ(room.name, "Hut");
    EXPECT_FALSE(mapPoint("1000"));
}

} // namespace
} // namespace qb
