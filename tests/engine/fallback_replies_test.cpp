// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fallback_replies.h"

#include "common/files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

namespace fs = std::filesystem;

struct Object {
    int item;
    const char* scope;
    int ambiguous;
    const char* text;
};

// The lamp and the rock lie here (room 1), the hat is carried, the boots lie
// in room 2; "sky" is an other word.
World fallbackWorld() {
    World world;
    world.root = qb::testing::freshScratchDir("quillbrook-fallback-test");
    fs::create_directories(world.root / "Quillbrook" / "data");
    writeFileAtomic(world.root / "Quillbrook" / "data" / "otherword.dat",
                    "wall, \"sky\"\r\nfloor\r\n");
    world.itemRecords = {"",
                         "nm1:a lamp/nm3:the../get:1/",
                         "nm1:everything/nm2:everything/nm3:the../",
                         "nm1:a hat/nm3:the../get:1/wer:1/",
                         "nm1:some boots/nm2:the boots/nm3:the../get:1/wer:1/plu:1/",
                         "nm1:a rock/nm3:the../"};
    world.state.itemCount = 5;
    world.state.currentRoom = 1;
    world.state.itemLocation[1] = 1;
    world.state.itemLocation[3] = kCarried;
    world.state.itemLocation[4] = 2;
    world.state.itemLocation[5] = 1;
    world.state.itemLocation[kActionCounterItem] = 0;
    decodeRecords(world);
    world.otherWords = readOtherWords(world.root);
    return world;
}

TEST(FallbackReplies, TheLastRuleThatHoldsDecides) {
    struct Case {
        int verb;
        std::vector<Object> objects;
        std::vector<const char*> nouns;
        const char* reply;
    };
    const Case cases[] = {
        {399, {}, {}, "Sorry, I don't understand that. Maybe if you try different words..."},
        {399,
         {{0, "UnclearPronounReference", 0, "it"}},
         {"it"},
         "Sorry, I don't understand the command at all."},
        {399,
         {{1, "here", 0, "lamp"}},
         {"lamp"},
         "Sorry, I don't understand that. Maybe if you try different words..."},
        {406, {{5, "here", 0, "rock"}}, {"rock"}, "I can't do that."},
        {406,
         {{1, "here", 0, "lamp"}},
         {"lamp"},
         "First, I will have to pick the lamp up, I think."},
        {101, {{4, "elsewhere", 0, "boots"}}, {"boots"}, "I can't, because the boots aren't here."},
        {101, {{1, "elsewhere", 0, "lamp"}}, {"lamp"}, "I can't, because the lamp isn't here."},
        {410,
         {{3, "inv", 0, "hat"}},
         {"hat"},
         "Use the hat how? To do what? Please be more specific."},
        {401,
         {{3, "inv", 0, "hat"}, {4, "elsewhere", 0, "boots"}},
         {"hat", "boots"},
         "I can't, because the boots isn't here."},
        {401,
         {{5, "here", 0, "rock"}, {1, "here", 0, "lamp"}},
         {"rock", "lamp"},
         "First, I will have to pick the lamp up, I think."},
        {602, {{5, "here", 0, "rock"}}, {"rock"}, "I can't put the rock on, sorry!"},
        {702, {{3, "inv", 0, "hat"}}, {"hat"}, "I can't take the hat off. I am not wearing it."},
        {702,
         {{4, "elsewhere", 0, "boots"}},
         {"boots"},
         "I can't take the boots off. I am not wearing them."},
        {101,
         {{0, "here", 1, "The old lamp"}},
         {"lamp"},
         "Which old lamp do you mean? Be more specific."},
        {401,
         {{3, "inv", 0, "hat"}, {0, "here", 1, "a lamp"}},
         {"hat", "lamp"},
         "Which lamp do you mean? Be more specific."},
        {501,
         {{1, "elsewhere", 1, "the some lamp"}},
         {"lamp"},
         "Which lamp do you mean? Be more specific."},
        {101, {{1, "notfound", 0, "lamp"}}, {"lamp"}, "I don't know what you're talking about."},
        {401,
         {{3, "inv", 0, "hat"}, {0, "nonexistent noun", 0, "pole"}},
         {"hat", "pole"},
         "I don't know what you're talking about."},
        {101, {{0, "nonexistent noun", 0, "sky"}}, {"sky"}, "I can't."},
        {399,
         {{0, "nonexistent noun", 0, "sky"}},
         {"sky"},
         "I don't know what you're talking about."},
        {401,
         {{3, "inv", 0, "hat"}, {0, "nonexistent noun", 0, "wall"}},
         {"hat", "wall"},
         "I can't."},
        {101, {{4, "elsewhere", 0, "boots"}}, {"boots", "floor"}, "I can't."},
        {601, {{2, "inv", 0, "all"}}, {"all"}, "Please, be more specific."},
        {301, {{0, "nonexistent noun", 0, "sky"}}, {"sky"}, "I can't see anything special."},
    };
    for (const auto& c : cases) {
        World world = fallbackWorld();
        ParserState p;
        p.verbNumber = c.verb;
        p.objectCount = static_cast<int>(c.objects.size());
        for (int k = 1; k <= p.objectCount; ++k) {
            const Object& o = c.objects[k - 1];
            p.objectItems[k] = o.item;
            p.objectScope[k] = o.scope;
            p.objectAmbiguous[k] = o.ambiguous;
            p.objectFound[k] = o.item > 0;
            p.objectTexts[k] = o.text;
        }
        p.nounCount = static_cast<int>(c.nouns.size());
        for (int k = 1; k <= p.nounCount; ++k)
            p.nounWords[k] = c.nouns[k - 1];
        EXPECT_EQ(chooseFallbackReply(world, p), c.reply) << "verb " << c.verb;
        EXPECT_EQ(world.actionCounter(), -1) << "a fallback takes the command off the counter";
    }
}

TEST(FallbackReplies, WithoutTheOtherWordsFileNoWordIsScenery) {
    World world = fallbackWorld();
    world.root = qb::testing::freshScratchDir("quillbrook-fallback-test-none");
    fs::create_directories(world.root);
    world.otherWords = readOtherWords(world.root);
    ParserState p;
    p.verbNumber = 101;
    p.objectCount = 1;
    p.objectScope[1] = "nonexistent noun";
    p.nounCount = 1;
    p.nounWords[1] = "sky";
    EXPECT_FALSE(otherWordFound(world, p));
    EXPECT_EQ(chooseFallbackReply(world, p), "I don't know what you're talking about.");
}

TEST(FallbackReplies, OneLeadingArticleIsRemovedEachInTurn) {
    EXPECT_EQ(withoutArticle("The old lamp"), "old lamp");
    EXPECT_EQ(withoutArticle("the a lamp"), "lamp");
    EXPECT_EQ(withoutArticle("some lamp"), "lamp");
    EXPECT_EQ(withoutArticle("an the lamp"), "the lamp");
    EXPECT_EQ(withoutArticle("theory"), "theory");
}

} // namespace
} // namespace qb
