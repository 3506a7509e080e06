// SPDX-License-Identifier: GPL-3.0-or-later
// The demo world's own promises, beyond what any world must keep: the verb
// numbers and codes the program gives a meaning to, the special items, and
// points that add up to exactly 100.
#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"
#include "language/lexicon.h"
#include "model/world.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace {

const std::filesystem::path kWorld = std::filesystem::path(QUILLBROOK_SOURCE_DIR) / "world";

class DemoWorld : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { world_ = new qb::World(qb::loadWorld(kWorld)); }
    static void TearDownTestSuite() {
        delete world_;
        world_ = nullptr;
    }
    static qb::World* world_;
};
qb::World* DemoWorld::world_ = nullptr;

TEST_F(DemoWorld, VerbPhrasesHaveTheNumbersTheProgramKnows) {
    const qb::Lexicon lexicon(*world_);
    const struct {
        const char* phrase;
        int number;
    } cases[] = {{"take", 101},    {"pick up", 101}, {"", 103},           {"drop", 201},
                 {"examine", 301}, {"look at", 301}, {"show", 304},       {"use", 410},
                 {"go to", 501},   {"go in", 503},   {"get outof", 504},  {"north", 505},
                 {"s", 506},       {"go down", 510}, {"southwest", 514},  {"back", 515},
                 {"wear", 601},    {"put on", 601},  {"take off", 701},   {"inventory", 801},
                 {"i", 801},       {"score", 802},   {"load", 803},       {"save", 804},
                 {"quit", 806},    {"map", 807},     {"dictionary", 808}, {"refresh", 831},
                 {"type", 901},    {"say", 902}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        const auto match = lexicon.lookUpVerb(c.phrase);
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->verbNumber, c.number);
    }
}

TEST_F(DemoWorld, SpecialItemsAreWhereTheProgramExpectsThem) {
    const auto& s = world_->state;
    ASSERT_GE(s.itemCount, qb::kRandomItem);
    EXPECT_EQ(s.itemLocation[10], qb::kCarried); // the treasure map
    EXPECT_TRUE(qb::containsNoCase(world_->itemRecords[10], "nou=map"));
    EXPECT_EQ(s.itemLocation[qb::kActionCounterItem], 0); // the action counter starts at 0
    EXPECT_NE(s.itemLocation[qb::kRandomItem], -25);      // no draw before the dice game
    EXPECT_EQ(s.itemUnseen[1], qb::kNamed);
    EXPECT_EQ(s.itemUnseen[2], qb::kNamed);
    EXPECT_EQ(s.itemUnseen[10], qb::kNamed);
    for (int item = 1; item <= 9; ++item) // never in a room, never carried (the hands-full count)
        EXPECT_LT(s.itemLocation[item], item == qb::kActionCounterItem ? 1 : 0) << "item " << item;
    EXPECT_NE(s.currentRoom, 1); // room 1 is only the loader's holding room
}

// First-sight points plus every "sco:" of the scripts: each of them can be
// earned once, and together they are the whole score.  Lines with the same
// reply and the same points are one event typed in other words (the password
// quoted or as the note shows it), counted once.
TEST_F(DemoWorld, PointsAddUpToOneHundred) {
    int points = 0;
    for (int item = 1; item <= world_->state.itemCount; ++item) {
        const auto& record = world_->itemRecords[item];
        for (int n = 1; n <= 3; ++n)
            if (qb::hasMarker(record, "ifs:" + std::to_string(n))) points += n;
    }
    std::set<std::pair<std::string, std::string>> events;
    for (const auto* lines : {&world_->commandLines, &world_->beforeLines})
        for (const auto& line : *lines)
            if (auto sco = qb::fieldValue(line, "sco:"))
                if (events.insert({qb::fieldText(line, "txt:"), *sco}).second)
                    points += qb::parseNumber(*sco);
    EXPECT_EQ(points, 100);
}

} // namespace
