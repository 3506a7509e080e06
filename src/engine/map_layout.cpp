// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/map_layout.h"

#include "common/numbers.h"

namespace qb {

// Turns room records into an ordered list of shapes and tells which room lies under a point. The
// constructor parses every record with readMapRoom, copies the known flags and then draws in two
// passes, so that later shapes lie over earlier ones. The drawing methods only append to shapes_,
// with exitEnd giving the points where connections meet a room. Room n sits at rooms_[n - 1] but
// at known_[n], and the lookups depend on both.
std::optional<std::string> mapField(std::string_view record, std::string_view tag) {
    const std::size_t at = record.find(tag);
    // The first match anywhere in the record counts, even inside another field's text. With
    // "nme:Hall/coo:1200x900/" the tag "coo:" gives "1200x900"; a last field without "/" runs to
    // the end of the record.
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + tag.size();
    const std::size_t end = record.find('/', start);
    return std::string(record.substr(start, end == std::string_view::npos ? end : end - start));
}

// Splits at the first lower-case "x": "1200x900" becomes (1200, 900).
std::optional<MapPoint> mapPoint(std::string_view value) {
    const std::size_t x = value.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    return MapPoint{parseNumber(value.substr(0, x)), parseNumber(value.substr(x + 1))};
}

MapRoom readMapRoom(std::string_view record, int number) {
    MapRoom room;
    room.number = number;
    room.name = mapField(record, "nme:").value_or(std::string());
    if (auto coo = mapField(record, "coo:")) room.centre = mapPoint(*coo);
    // Ten two-character codes; a shorter value leaves empty codes, which are
    // exits like any other code but "--".  Without "map:" there are no exits.
    const auto map = mapField(record, "map:");
    for (int d = 0; d < kMapDirections; ++d) {
        if (!map) {
            room.exitCodes[d] = "--";
            continue;
        }
        const std::size_t at = static_cast<std::size_t>(d) * 2;
        // The test keeps substr from throwing when the value ends early. "--n1" gives "--" for
        // north, "n1" for south and empty codes for the other eight directions.
        room.exitCodes[d] = at < map->size() ? map->substr(at, 2) : std::string();
    }
    if (auto sh1 = mapField(record, "sh1:")) room.second = mapPoint(*sh1);
    // The label text is read only when it has a position, so "mtx:" alone has no effect.
    if (auto mtc = mapField(record, "mtc:")) {
        room.labelAt = mapPoint(*mtc);
        room.label = mapField(record, "mtx:").value_or(std::string());
    }
    return room;
}

namespace {

// Per direction 1..10: the unit step of the connection point and its axis.
struct Direction {
    // A negative dy points up, since y grows downwards. The axis tells how a double line is
    // spread: 1 sideways, 2 up and down, 0 for directions that have no connection point.
    int dx, dy, axis;
};
constexpr Direction kDirections[kMapDirections] = {
    {0, -1, 1}, {0, 1, 1},  {1, 0, 2},   {-1, 0, 2}, {0, 0, 0},
    {0, 0, 0},  {1, -1, 1}, {-1, -1, 1}, {1, 1, 1},  {-1, 1, 1},
};

// An empty code has a stub, and only a lower-case "h" suppresses it.
bool hasStub(std::string_view code) {
    return code.empty() || code[0] != 'h';
}

} // namespace

// From centre (1000, 1000), direction 7 with code "a1" ends at (1280, 720), and with "h1" at
// (1200, 800). A result without a connection is point (0, 0) with axis 0.
ExitEnd exitEnd(MapPoint centre, int direction, std::string_view code) {
    if (direction < 1 || direction > kMapDirections || code == "--") return {};
    const Direction& d = kDirections[direction - 1];
    if (d.axis == 0) return {};
    // 280 lies within the stub, which runs from 205 to 300, so line and stub join up; without a
    // stub the line goes to the square's edge at 200.
    const int reach = hasStub(code) ? 280 : 200;
    return {{centre.x + d.dx * reach, centre.y + d.dy * reach}, d.axis};
}

MapLayout::MapLayout(const MapData& data) {
    const int count = data.mapRoomCount();
    currentRoom_ = data.state.currentRoom;
    // One element more than there are rooms, so that room numbers index it directly.
    known_.assign(static_cast<std::size_t>(count) + 1, 0);
    for (int n = 1; n <= count; ++n) {
        rooms_.push_back(readMapRoom(data.roomLine(n), n));
        known_[n] = data.state.roomKnown[n];
    }
    // First the connections and the grey second squares, then every marker
    // with its stubs above them.
    for (const MapRoom& r : rooms_) {
        if (!isKnown(r.number) || !r.centre) continue;
        drawConnections(r);
        drawSecondSquare(r);
    }
    // Needs its own loop: the filled squares must cover the connection ends of all rooms,
    // including those drawn for higher numbers.
    for (const MapRoom& r : rooms_) {
        if (!isKnown(r.number) || !r.centre) continue;
        drawMarker(r);
        drawExits(r);
    }
}

// Returns a room whether or not it is known; callers that care must ask isKnown as well. The
// pointer refers into rooms_, so it must not outlive the layout.
const MapRoom* MapLayout::room(int number) const {
    if (number < 1 || number > static_cast<int>(rooms_.size())) return nullptr;
    return &rooms_[number - 1];
}

bool MapLayout::isKnown(int number) const {
    return number >= 1 && number < static_cast<int>(known_.size()) && known_[number] > 0;
}

// The four offsets are relative to c, so left and top are normally negative.
void MapLayout::box(MapShape::Kind kind, MapColour colour, MapPoint c, int left, int top, int right,
                    int bottom, int room) {
    MapShape s;
    s.kind = kind;
    s.colour = colour;
    s.from = {c.x + left, c.y + top};
    s.to = {c.x + right, c.y + bottom};
    s.room = room;
    shapes_.push_back(std::move(s));
}

void MapLayout::line(MapColour colour, MapPoint a, MapPoint b, int room) {
    MapShape s;
    s.kind = MapShape::Kind::Line;
    s.colour = colour;
    s.from = a;
    s.to = b;
    s.room = room;
    shapes_.push_back(std::move(s));
}

// Reads the centre without a test; the constructor calls it only for rooms that have one.
void MapLayout::drawMarker(const MapRoom& r) {
    const MapPoint c = *r.centre;
    if (r.labelAt) {
        MapShape label;
        label.kind = MapShape::Kind::Label;
        label.colour = MapColour::Foreground;
        label.from = *r.labelAt;
        label.points = kMapLabelPoints;
        label.text = r.label;
        label.room = r.number;
        shapes_.push_back(std::move(label));
    }
    using K = MapShape::Kind;
    // Shifted 30 twips up and left of the beige square painted next, so only a brown strip along
    // the left and top edges stays visible.
    box(K::FilledBox, MapColour::Brown, c, -230, -230, 170, 170, r.number);
    box(K::FilledBox, MapColour::Beige, c, -200, -200, 200, 200, r.number);
    box(K::BoxOutline, MapColour::Foreground, c, -200, -200, 200, 200, r.number);
    box(K::BoxOutline, MapColour::Grey, c, -185, -185, 185, 185, r.number);
    if (r.number == currentRoom_) {
        MapShape ring;
        ring.kind = K::Circle;
        ring.colour = MapColour::White;
        ring.from = c;
        ring.radius = 370;
        ring.room = r.number;
        shapes_.push_back(std::move(ring));
        // Painted last and kept within 170, so the grey outline at 185 still shows around the
        // white.
        box(K::FilledBox, MapColour::White, c, -170, -170, 170, 170, r.number);
    }
}

// Each stub is a pair of parallel lines starting just outside the square. The straight ones lie 5
// twips either side of the centre line, as the connection lines do.
void MapLayout::drawExits(const MapRoom& r) {
    const MapPoint c = *r.centre;
    const auto stub = [&](int x1, int y1, int x2, int y2) {
        line(MapColour::Foreground, {c.x + x1, c.y + y1}, {c.x + x2, c.y + y2}, r.number);
    };
    for (int d = 1; d <= kMapDirections; ++d) {
        const std::string& code = r.exitCodes[d - 1];
        if (code == "--" || !hasStub(code)) continue;
        switch (d) {
        case 1:
            stub(-5, -205, -5, -300), stub(5, -205, 5, -300);
            break;
        case 2:
            stub(-5, 205, -5, 300), stub(5, 205, 5, 300);
            break;
        case 3:
            stub(205, -5, 300, -5), stub(205, 5, 300, 5);
            break;
        case 4:
            stub(-205, -5, -300, -5), stub(-205, 5, -300, 5);
            break;
        case 7:
            stub(200, -205, 295, -300), stub(215, -205, 310, -300);
            break;
        case 8:
            stub(-200, -205, -295, -300), stub(-215, -205, -310, -300);
            break;
        case 9:
            stub(200, 205, 295, 300), stub(215, 205, 310, 300);
            break;
        case 10:
            stub(-200, 205, -295, 300), stub(-215, 205, -310, 300);
            break;
        default: // up and down are not drawn
            break;
        }
    }
}

// Joins r to known rooms with lower numbers only, so each pair of rooms is handled once, from its
// higher number.
void MapLayout::drawConnections(const MapRoom& r) {
    for (const MapRoom& j : rooms_) {
        // Relies on rooms_ being in ascending order of number.
        if (j.number >= r.number) break;
        if (!isKnown(j.number) || !j.centre) continue;
        for (int a = 1; a <= kMapDirections; ++a) {
            const ExitEnd from = exitEnd(*j.centre, a, j.exitCodes[a - 1]);
            // Passes over exits that have no connection point: "--", up and down.
            if (from.point.x == 0 || from.point.y == 0) continue;
            for (int b = 1; b <= kMapDirections; ++b) {
                // Any two directions may match, not just opposite ones. If a room at (1000, 1000)
                // has "a1" to the east and r at (2000, 1000) has "a1" to the west, the ends are
                // (1280, 1000) and (1720, 1000), and axis 2 puts the lines at y 995 and 1005.
                if (j.exitCodes[a - 1] != r.exitCodes[b - 1]) continue;
                const ExitEnd to = exitEnd(*r.centre, b, r.exitCodes[b - 1]);
                if (to.axis == 1) {
                    line(MapColour::Foreground, {from.point.x - 5, from.point.y},
                         {to.point.x - 5, to.point.y}, r.number);
                    line(MapColour::Foreground, {from.point.x + 5, from.point.y},
                         {to.point.x + 5, to.point.y}, r.number);
                } else if (to.axis == 2) {
                    line(MapColour::Foreground, {from.point.x, from.point.y - 5},
                         {to.point.x, to.point.y - 5}, r.number);
                    line(MapColour::Foreground, {from.point.x, from.point.y + 5},
                         {to.point.x, to.point.y + 5}, r.number);
                }
            }
        }
    }
}

void MapLayout::drawSecondSquare(const MapRoom& r) {
    if (!r.second) return;
    const MapPoint s = *r.second;
    using K = MapShape::Kind;
    box(K::FilledBox, MapColour::Grey, s, -230, -230, 170, 170, r.number);
    box(K::FilledBox, MapColour::Grey, s, -200, -200, 200, 200, r.number);
    box(K::BoxOutline, MapColour::Foreground, s, -200, -200, 200, 200, r.number);
    box(K::BoxOutline, MapColour::Grey, s, -185, -185, 185, 185, r.number);
    // Ends at the room's centre; the marker drawn in the second pass hides the part inside the
    // square.
    line(MapColour::Grey, s, *r.centre, r.number);
}

int MapLayout::roomAt(MapPoint p) const {
    // Higher numbers are painted later, so where squares overlap this finds the one on top. For a
    // centre at x 1000, x from 796 to 1204 counts as inside. Second squares are not tested.
    for (int n = static_cast<int>(rooms_.size()); n >= 1; --n) {
        const MapRoom& r = rooms_[n - 1];
        if (!isKnown(n) || !r.centre) continue;
        const MapPoint c = *r.centre;
        if (c.x - 205 < p.x && p.x < c.x + 205 && c.y - 205 < p.y && p.y < c.y + 205) return n;
    }
    return 0;
}

} // namespace qb
