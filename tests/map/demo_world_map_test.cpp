// SPDX-License-Identifier: GPL-3.0-or-later
// The demo world's map with every room known reads well: squares apart and
// on the parchment, passages clear of other squares, labels on the
// parchment and off the compass rose.
#include "engine/map_layout.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

struct Box {
    int left, top, right, bottom;
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool holds(MapPoint p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
    bool inside(const Box& o) const {
        return o.left <= left && right <= o.right && o.top <= top && bottom <= o.bottom;
    }
};

// The parchment within its dashed border, and the compass rose.
constexpr Box kParchment{420, 420, 8400, 8580};
constexpr Box kCompass{720, 480, 2355, 2190};

TEST(DemoWorldMap, EveryRoomKnownReadsWell) {
    World world = loadWorld(std::filesystem::path(QUILLBROOK_SOURCE_DIR) / "world");
    MapData data;
    data.roomLines = world.roomRecords;
    data.state = world.state;
    for (int room = 2; room <= data.state.roomCount; ++room)
        data.state.roomKnown[room] = kVisitedAndLeft;
    const MapLayout layout(data);

    // Every square with its shadow, and the grey second squares.
    std::vector<std::pair<std::string, Box>> squares;
    for (const MapRoom& r : layout.rooms()) {
        if (!layout.isKnown(r.number)) continue;
        ASSERT_TRUE(r.centre) << r.name;
        const MapPoint c = *r.centre;
        squares.push_back({r.name, {c.x - 230, c.y - 230, c.x + 200, c.y + 200}});
        // The current room's ring too must stay on the parchment.
        EXPECT_TRUE((Box{c.x - 370, c.y - 370, c.x + 370, c.y + 370}.inside(kParchment))) << r.name;
        EXPECT_FALSE(squares.back().second.overlaps(kCompass)) << r.name;
        if (r.second)
            squares.push_back(
                {r.name + " (grey)",
                 {r.second->x - 230, r.second->y - 230, r.second->x + 200, r.second->y + 200}});
    }
    ASSERT_GE(squares.size(), 25u);
    for (std::size_t i = 0; i < squares.size(); ++i)
        for (std::size_t j = i + 1; j < squares.size(); ++j)
            EXPECT_FALSE(squares[i].second.overlaps(squares[j].second))
                << squares[i].first << " / " << squares[j].first;

    // Connection lines (longer than a stub) cross no square but their ends'.
    int connections = 0;
    for (const MapShape& s : layout.shapes()) {
        if (s.kind != MapShape::Kind::Line || s.colour != MapColour::Foreground) continue;
        if (std::abs(s.to.x - s.from.x) <= 95 && std::abs(s.to.y - s.from.y) <= 95) continue;
        ++connections;
        for (const auto& [name, box] : squares) {
            const Box inner{box.left + 30, box.top + 30, box.right, box.bottom};
            if (inner.holds(s.from) || inner.holds(s.to)) continue; // an end's own square
            const int x0 = (box.left + box.right) / 2, y0 = (box.top + box.bottom) / 2;
            const auto near = [&](MapPoint p) {
                return std::abs(p.x - x0) <= 310 && std::abs(p.y - y0) <= 310;
            };
            if (near(s.from) || near(s.to)) continue;
            for (int k = 0; k <= 100; ++k) {
                const MapPoint p{s.from.x + (s.to.x - s.from.x) * k / 100,
                                 s.from.y + (s.to.y - s.from.y) * k / 100};
                ASSERT_FALSE(box.holds(p)) << "a passage of " << s.room << " crosses " << name;
            }
        }
    }
    EXPECT_GE(connections, 2 * 24); // 24 passages, two lines each

    // Labels: 13-point text, about 106 twips a letter on screen (120 here
    // to be safe) and 330 high.
    int labels = 0;
    for (const MapShape& s : layout.shapes()) {
        if (s.kind != MapShape::Kind::Label) continue;
        ++labels;
        const Box box{s.from.x, s.from.y, s.from.x + 120 * static_cast<int>(s.text.size()),
                      s.from.y + 330};
        EXPECT_TRUE(box.inside(kParchment)) << s.text;
        EXPECT_FALSE(box.overlaps(kCompass)) << s.text;
        for (const auto& [name, square] : squares)
            EXPECT_FALSE(box.overlaps(square)) << s.text << " / " << name;
    }
    EXPECT_EQ(labels, 3);
}

} // namespace
} // namespace qb
