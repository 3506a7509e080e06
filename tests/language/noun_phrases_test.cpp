// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_fixture.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

// Fixture items (tests/fixtures/lang/Quillbrook/data/items.dat).
constexpr int kOldLamp = 5, kRedLamp = 6, kBrassLamp = 7, kRope = 10, kKnife = 11, kBox = 12,
              kChief = 13, kTrader = 14, kBatteries = 15, kGlasses = 16, kMatchbox = 17,
              kMatch = 18, kCanoe = 19, kOilLamp = 23;

TEST(NounPhrases, Singulars) {
    const std::pair<const char*, const char*> cases[] = {
        {"batteries", "battery"}, {"boxes", "box"},     {"glasses", "glass"},
        {"lamps", "lamp"},        {"matches", "match"}, {"bushes", "bush"},
        {"tomatoes", "tomato"},   {"LAMPS", "LAMP"},    {"s", ""},
    };
    for (const auto& [plural, singular] : cases)
        EXPECT_EQ(singularOf(plural), singular) << plural;
}

TEST(NounPhrases, PluralsFindTheCanonicalNoun) {
    test::ParserFixture f;
    const struct {
        const char* input;
        int item;
    } cases[] = {{"take lamps", kOldLamp},
                 {"take batteries", kBatteries},
                 {"take glasses", kGlasses},
                 {"take torch", kOldLamp}, // a "+" variant names the canonical noun
                 {"take boxes", kBox}};
    for (const auto& c : cases) {
        f.parse(c.input);
        EXPECT_EQ(f.state.objectItems[1], c.item) << c.input;
        EXPECT_EQ(f.state.objectScope[1], kScopeHere) << c.input;
        EXPECT_EQ(f.state.objectAmbiguous[1], 0) << c.input;
        f.executed();
    }
}

TEST(NounPhrases, AdjectivesNarrowAndAmbiguityBlocks) {
    test::ParserFixture f;
    f.placeAll({kOldLamp, kRedLamp}, 1);
    // "red" only in one lamp's name, "old" only in the other's adj= tag.
    f.parse("take the red lamp");
    EXPECT_EQ(f.state.objectItems[1], kRedLamp);
    EXPECT_EQ(f.state.objectAmbiguous[1], 0);
    f.executed();
    f.parse("take the old lamp");
    EXPECT_EQ(f.state.objectItems[1], kOldLamp);
    f.executed();
    // An unknown adjective removes nobody.
    f.parse("take the shiny lamp");
    EXPECT_EQ(f.state.objectAmbiguous[1], 1);
    f.executed();
    f.parse("take lamp");
    EXPECT_EQ(f.state.objectAmbiguous[1], 1);
    EXPECT_EQ(f.state.objectItems[1], 0);
    EXPECT_EQ(f.state.objectFound[1], 1);
    EXPECT_EQ(f.state.objectScope[1], kScopeHere);
    EXPECT_EQ(f.state.commandCode, "101000");
    f.executed();
    // "go to" names a place: the first lamp is taken, still ambiguous.
    f.parse("go to lamp");
    EXPECT_EQ(f.state.verbNumber, kVerbGoTo);
    EXPECT_EQ(f.state.objectAmbiguous[1], 1);
    EXPECT_EQ(f.state.objectItems[1], kOldLamp);
}

TEST(NounPhrases, VerbDecidesWhereToLookFirst) {
    const struct {
        const char* input;
        int carried, room, worn; // where three lamps lie (0 = not placed)
        int item;
        int ambiguous;
        const char* scope;
    } cases[] = {
        // Taking looks in the room first, then among the carried things.
        {"take lamp", kOldLamp, 0, 0, kOldLamp, 0, kScopeInventory},
        {"take lamp", kOldLamp, kRedLamp, 0, kRedLamp, 0, kScopeHere},
        // Dropping looks among the carried things first.
        {"drop lamp", kOldLamp, kRedLamp, 0, kOldLamp, 0, kScopeInventory},
        // Examining: carried first, and then the room counts too (pass 1b).
        {"examine lamp", kOldLamp, kRedLamp, 0, 0, 1, kScopeHere},
        {"examine lamp", 0, kRedLamp, 0, kRedLamp, 0, kScopeHere},
        // Taking off looks among the worn things first, then room and carried.
        {"take off lamp", kOldLamp, kRedLamp, kBrassLamp, kBrassLamp, 0, kScopeWorn},
        // Pass 2 takes the carried lamp and the one in the room; the last
        // item taken gives the scope.
        {"take off lamp", kOldLamp, kRedLamp, 0, 0, 1, kScopeHere},
        {"take off lamp", 0, 0, kBrassLamp, kBrassLamp, 0, kScopeWorn},
        {"drop lamp", 0, 0, kBrassLamp, kBrassLamp, 0, kScopeWorn},
    };
    for (const auto& c : cases) {
        test::ParserFixture f;
        f.placeAll({kOldLamp, kRedLamp, kBrassLamp, kOilLamp}, 9);
        if (c.carried) f.place(c.carried, kCarried);
        if (c.room) f.place(c.room, 1);
        if (c.worn) f.place(c.worn, kWorn);
        f.parse(c.input);
        const std::string label = std::string(c.input) + " " + std::to_string(c.carried) + "/" +
                                  std::to_string(c.room) + "/" + std::to_string(c.worn);
        EXPECT_EQ(f.state.objectItems[1], c.item) << label;
        EXPECT_EQ(f.state.objectAmbiguous[1], c.ambiguous) << label;
        EXPECT_EQ(f.state.objectScope[1], c.scope) << label;
    }
}

TEST(NounPhrases, ElsewhereNotFoundAndNonexistent) {
    test::ParserFixture f;
    // The canoe lies in room 2: never seen, then seen.
    f.place(kCanoe, 2);
    f.parse("take canoe");
    EXPECT_EQ(f.state.objectScope[1], kScopeNotFound);
    EXPECT_EQ(f.state.objectItems[1], kCanoe);
    EXPECT_EQ(f.world.state.itemUnseen[kCanoe], kNeverMentioned);
    f.executed();
    f.world.state.itemUnseen[kCanoe] = kNamed;
    f.parse("take canoe");
    EXPECT_EQ(f.state.objectScope[1], kScopeElsewhere);
    EXPECT_EQ(f.world.state.itemUnseen[kCanoe], kNamed);
    f.executed();
    // An item the player refers to in the room becomes familiar.
    f.parse("take rope");
    EXPECT_EQ(f.world.state.itemUnseen[kRope], kFamiliar);
    f.executed();
    // A noun the vocabulary lacks names nothing; a known noun without an
    // item does not get that scope.
    f.parse("take xyzzy");
    EXPECT_EQ(f.state.objectScope[1], kScopeNonexistentNoun);
    EXPECT_EQ(f.state.objectItems[1], 0);
    EXPECT_EQ(f.state.commandCode, "101000");
    f.executed();
    f.parse("take chair");
    EXPECT_EQ(f.state.objectScope[1], "");
    EXPECT_EQ(f.state.objectFound[1], 0);
    f.executed();
    f.parse("put rope in xyzzy");
    EXPECT_EQ(f.state.objectScope[1], kScopeHere);
    EXPECT_EQ(f.state.objectScope[2], kScopeNonexistentNoun);
}

TEST(NounPhrases, TwoNounObjectsStandTwiceAndOnlyTheFirstTwoMatchesCount) {
    test::ParserFixture f;
    f.place(kBox, 9);
    // The matchbox answers to "box" and "match": 17, 17, then the match 18.
    f.place(kMatchbox, kCarried);
    f.place(kMatch, 1);
    f.parse("examine the box of matches");
    EXPECT_EQ(f.state.objectCount, 1);
    EXPECT_EQ(f.state.objectItems[1], kMatchbox); // 17, 17, 18: not ambiguous
    EXPECT_EQ(f.state.objectAmbiguous[1], 0);
    f.executed();
    // With the places swapped the list reads 18, 17, 17: ambiguous.
    f.place(kMatchbox, 1);
    f.place(kMatch, kCarried);
    f.parse("examine the box of matches");
    EXPECT_EQ(f.state.objectAmbiguous[1], 1);
    EXPECT_EQ(f.state.objectItems[1], 0);
}

TEST(NounPhrases, ChoiceComparesTheFirstTwoMatches) {
    const struct {
        std::vector<int> matched;
        int verb;
        int item;
        int ambiguous;
    } cases[] = {
        {{}, 101, 0, 0},        {{9}, 101, 9, 0},    {{5, 5, 7}, 101, 5, 0},
        {{5, 7, 5}, 101, 0, 1}, {{5, 7}, 501, 5, 1}, {{5, 5}, 501, 5, 0},
    };
    for (const auto& c : cases) {
        ParserState s;
        s.verbNumber = c.verb;
        s.matchedCount = static_cast<int>(c.matched.size());
        for (std::size_t i = 0; i < c.matched.size(); ++i)
            s.matchedItems[i] = c.matched[i];
        s.objectItems[2] = 77; // whatever an earlier command left
        chooseObjectItem(s, 2);
        EXPECT_EQ(s.objectItems[2], c.item) << testing::PrintToString(c.matched) << c.verb;
        EXPECT_EQ(s.objectAmbiguous[2], c.ambiguous) << testing::PrintToString(c.matched);
    }
}

TEST(NounPhrases, PronounsReferToThePreviousObjects) {
    test::ParserFixture f;
    // The very first command: no earlier object.
    f.parse("take it");
    EXPECT_EQ(f.state.objectScope[1], kScopeUnclearPronoun);
    EXPECT_EQ(f.state.objectItems[1], 0);
    f.executed();

    f.parse("take the rope");
    f.executed();
    f.parse("drop it");
    EXPECT_EQ(f.state.objectItems[1], kRope);
    EXPECT_EQ(f.state.commandCode, "201010");
    f.executed();

    // "him": the knife is no person, the chief is.
    f.parse("give the knife to the chief");
    f.executed();
    f.parse("ask him");
    EXPECT_EQ(f.state.objectItems[1], kChief);
    f.executed();
    f.parse("give the knife to the trader");
    f.executed();
    f.parse("ask her");
    EXPECT_EQ(f.state.objectItems[1], kTrader);
    f.executed();
    f.parse("ask him"); // the previous objects were the trader alone
    EXPECT_EQ(f.state.objectScope[1], kScopeUnclearPronoun);
    f.executed();

    f.parse("take batteries");
    f.executed();
    f.parse("drop them");
    EXPECT_EQ(f.state.objectItems[1], kBatteries);
    f.executed();
    // The batteries are plural, and the second previous object is none:
    // "it" refers to nothing and matches no item (item 0 is no item).
    f.parse("drop it");
    EXPECT_EQ(f.state.objectScope[1], "");
    EXPECT_EQ(f.state.objectFound[1], 0);
    EXPECT_EQ(f.state.objectItems[1], 0);
    f.executed();

    // "there" is read as "it".
    f.parse("look at the canoe");
    f.executed();
    f.parse("go there");
    EXPECT_EQ(f.state.objectTexts[1], "it");
    EXPECT_EQ(f.state.objectItems[1], kCanoe);
    f.executed();

    // After a command without objects "it" is unclear.
    f.parse("go north");
    f.executed();
    f.parse("take it");
    EXPECT_EQ(f.state.objectScope[1], kScopeUnclearPronoun);
}

TEST(NounPhrases, PronounAsSecondObjectUsesTheFirstObjectsCandidate) {
    test::ParserFixture f;
    f.parse("take the chief");
    f.executed();
    // Object 1 has candidates, so "him" is looked up among the previous
    // objects: the chief.
    f.parse("give the knife to him");
    EXPECT_EQ(f.state.objectItems[1], kKnife);
    EXPECT_EQ(f.state.objectItems[2], kChief);
    EXPECT_EQ(f.state.lastObjectItems[1], kKnife);
    EXPECT_EQ(f.state.lastObjectItems[2], kChief);
    EXPECT_EQ(f.state.lastObjectItems[3], 0);
}

TEST(NounPhrases, ObjectsTheClauseLacksResolveToNothing) {
    test::ParserFixture f;
    f.parse("put the old lamp in the box");
    f.executed();
    f.parse("go north");
    for (int k = 1; k <= kMaxObjects; ++k) {
        EXPECT_EQ(f.state.objectItems[k], 0);
        EXPECT_EQ(f.state.objectFound[k], 0);
    }
}

TEST(NounPhrases, FullListsStopGrowing) {
    // 30 coins in the room: 20 candidates, 16 matches, ambiguous.
    World world;
    world.wordTable = {"*vb", "take", "*n", "coin"};
    world.verbTable = {"*grp 1", "take"};
    world.itemRecords.push_back({});
    for (int i = 1; i <= 30; ++i)
        world.itemRecords.push_back("itm:xx/nm1:a coin/nou=coin/");
    world.state.itemCount = 30;
    for (int i = 1; i <= 30; ++i)
        world.itemLocation(i) = 1;
    decodeRecords(world);
    const Lexicon lexicon(world);
    ParserState s;
    SeededRandom random(1);
    s.workText = "take coin";
    parseCommand(s, world, lexicon, random);
    EXPECT_EQ(s.candidateCount, kMaxCandidates);
    EXPECT_EQ(s.candidateItems[20], 0);
    EXPECT_EQ(s.matchedCount, kMatchCells);
    EXPECT_EQ(s.matchedItems[15], 16);
    EXPECT_EQ(s.objectAmbiguous[1], 1);
    EXPECT_EQ(s.commandCode, "101000");
}

} // namespace
} // namespace qb
