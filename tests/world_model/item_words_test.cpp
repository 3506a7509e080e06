// SPDX-License-Identifier: GPL-3.0-or-later
// The words of an item record: which canonical nouns and adjectives it
// answers to, its person and two-noun markers.
#include "model/item_words.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

struct NounCase {
    const char* record;
    const char* noun;
    bool answers;
};

// The test reads the record on from the value: the beginning of a longer
// noun counts, so does text past the value's end; case is ignored; "nou="
// counts only straight after "/" or ":".
const NounCase kNounCases[] = {
    {"itm:1/nou=lantern/", "lantern", true},          {"itm:1/nou=lantern/", "lant", true},
    {"itm:1/nou=lantern/", "LANTERN", true},          {"itm:1/NOU=Lantern/", "lantern", true},
    {"itm:1/nou=lamp:nou=lantern/", "lantern", true}, {"itm:1/nou=lantern/", "lanterns", false},
    {"itm:1/nou=lamp/adj=red/", "lamp/adj", true},    {"itm:1/nou=lantern/", "", false},
    {"itm:1/xnou=lantern/", "lantern", false},        {"nou=lantern/", "lantern", false},
    {"itm:1/adj=lantern/", "lantern", false},
};

TEST(ItemWords, AnswersToNounByTheBeginningOfTheTag) {
    for (const NounCase& c : kNounCases) {
        SCOPED_TRACE(std::string(c.record) + " / " + c.noun);
        EXPECT_EQ(decodeItemWords(c.record).answersToNoun(c.noun), c.answers);
    }
}

TEST(ItemWords, AdjectivesAnywhereAndTheEmptyAdjective) {
    const ItemWords lamp = decodeItemWords("itm:1/nou=lamp:adj=red:adj=old/");
    EXPECT_TRUE(lamp.hasAdjective("red"));
    EXPECT_TRUE(lamp.hasAdjective("OL"));
    EXPECT_FALSE(lamp.hasAdjective("blue"));
    EXPECT_TRUE(lamp.hasAdjective("")); // any "adj=" at all
    EXPECT_FALSE(decodeItemWords("itm:1/nou=lamp/").hasAdjective(""));
    // "adj=" needs no "/" or ":" before it.
    EXPECT_TRUE(decodeItemWords("itm:1/xadj=red/").hasAdjective("red"));
    ASSERT_EQ(lamp.adjectives.size(), 2u);
    EXPECT_EQ(lamp.adjectives[1].word, "old");
}

TEST(ItemWords, NounsPersonAndMarkers) {
    const ItemWords chief = decodeItemWords("itm:40/nm1:the Chief/nou=Chief:nou=man/psn:M/2NN:1/");
    ASSERT_EQ(chief.nouns.size(), 2u);
    EXPECT_EQ(chief.nouns[0].word, "chief");
    EXPECT_EQ(chief.nouns[1].word, "man");
    EXPECT_TRUE(chief.male);
    EXPECT_FALSE(chief.female);
    EXPECT_TRUE(chief.isPerson());
    EXPECT_TRUE(chief.twoNouns);
    EXPECT_EQ(chief.strayNounTags, 0);

    const ItemWords stray = decodeItemWords("itm:2/exm:a nou=x/nou=rope/2nn:2/psn:f/");
    EXPECT_EQ(stray.strayNounTags, 1);
    ASSERT_EQ(stray.nouns.size(), 1u);
    EXPECT_EQ(stray.nouns[0].word, "rope");
    EXPECT_FALSE(stray.twoNouns);
    EXPECT_TRUE(stray.female);
    EXPECT_FALSE(decodeItemWords("").isPerson());
}

} // namespace
} // namespace qb
