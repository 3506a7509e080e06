// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the map draws, as a list of shapes in twips of the map picture
// (origin top left), and which room lies under a point.  The map screen
// paints the list at its own scale; nothing here knows about a screen.
//
// Drawn are the known rooms (roomKnown above 0) of the room records: each
// room's square at its "coo:" point, the stubs of its exits ("map:", ten
// two-character codes for north, south, east, west, up, down, northeast,
// northwest, southeast, southwest; "--" is no exit, a code beginning with
// "h" has no stub), the connections between known rooms whose exit codes
// match, the grey second square of "sh1:" and the label "mtx:" at "mtc:".
// The current room is filled white and ringed.  Map tags are found by exact,
// case-sensitive search.  A room without "coo:" is not drawn; without "map:"
// it has no exits.
#include "engine/map_notes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct MapPoint {
    int x = 0;
    int y = 0;
    bool operator==(const MapPoint&) const = default;
};

enum class MapColour {
    Foreground, // the picture's foreground (window text) colour: black
    Grey,       // #808080
    Brown,      // #7B5E40
    Beige,      // #DBCCAA
    White,
};

struct MapShape {
    enum class Kind {
        FilledBox,  // from..to, both corners included
        BoxOutline, // from..to
        Line,       // from..to
        Circle,     // centre `from`, radius `radius`
        Label,      // `text` with its top-left corner at `from`, `points` high
    };
    Kind kind = Kind::Line;
    MapColour colour = MapColour::Foreground;
    MapPoint from;
    MapPoint to;
    int radius = 0;
    int points = 0;
    std::string text; // Windows-1250
    int room = 0;     // the room the shape belongs to

    bool operator==(const MapShape&) const = default;
};

constexpr int kMapDirections = 10;
constexpr int kMapLabelPoints = 13;

// One room record as the map reads it.
struct MapRoom {
    int number = 0;
    std::string name; // "nme:"
    std::optional<MapPoint> centre;
    std::array<std::string, kMapDirections> exitCodes; // "--" where there is none
    std::optional<MapPoint> second;                    // "sh1:"
    std::optional<MapPoint> labelAt;                   // "mtc:"
    std::string label;                                 // "mtx:"
};

// The value of `tag` in `record` by exact, case-sensitive search (up to the
// next "/"), or nothing.
std::optional<std::string> mapField(std::string_view record, std::string_view tag);
// "X" "x" "Y" as a point; nothing when there is no "x".
std::optional<MapPoint> mapPoint(std::string_view value);

MapRoom readMapRoom(std::string_view record, int number);

// Where a connection line of room `centre` ends for exit direction
// 1..10 with code `code` (nothing for "--", up and down), and its axis (1
// north, south and the diagonals, 2 east and west; 0 none).
struct ExitEnd {
    MapPoint point; // (0, 0) when unset
    int axis = 0;
};
ExitEnd exitEnd(MapPoint centre, int direction, std::string_view code);

class MapLayout {
  public:
    // The rooms 1..data.mapRoomCount() of the map's data.
    explicit MapLayout(const MapData& data);

    const std::vector<MapRoom>& rooms() const { return rooms_; }
    const MapRoom* room(int number) const;
    bool isKnown(int number) const;
    const std::vector<MapShape>& shapes() const { return shapes_; }

    // The room whose square holds the point (strictly inside 205 twips of
    // its centre), trying the highest number first; 0 when none.
    int roomAt(MapPoint point) const;

  private:
    void drawMarker(const MapRoom& room);
    void drawExits(const MapRoom& room);
    void drawConnections(const MapRoom& room);
    void drawSecondSquare(const MapRoom& room);
    void box(MapShape::Kind kind, MapColour colour, MapPoint c, int left, int top, int right,
             int bottom, int room);
    void line(MapColour colour, MapPoint a, MapPoint b, int room);

    std::vector<MapRoom> rooms_;
    std::vector<int> known_; // by room number (index 0 unused)
    int currentRoom_ = 0;
    std::vector<MapShape> shapes_;
};

} // namespace qb
