// SPDX-License-Identifier: GPL-3.0-or-later
// Every person of the demo world answers ASK PERSON ABOUT / FOR THING and
// TELL PERSON ABOUT THING for every item of the world (and for a word the
// world does not know, item 0) with a line of their own, never with their
// greeting.  A new item that the people's topic lists forget shows up here.
#include "common/record.h"
#include "engine/script_conditions.h"
#include "language/parser_state.h"
#include "model/world.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kWorld = std::filesystem::path(QUILLBROOK_SOURCE_DIR) / "world";

std::string threeDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

// The reply of the first command line that answers the code, or nothing.
std::optional<std::string> replyTo(const qb::World& world, const std::string& code, int verb,
                                   int object1, int object2) {
    qb::ParserState parser;
    parser.commandCode = code;
    parser.verbNumber = verb;
    parser.objectItems[1] = object1;
    parser.objectItems[2] = object2;
    std::string enteredCode;
    bool carried = false;
    const int line = qb::findCommandLine(world, parser, enteredCode, carried);
    if (line < 0) return std::nullopt;
    return qb::fieldText(world.commandLines[line], "txt:");
}

TEST(Conversations, EveryPersonAnswersEveryTopicInTheirOwnWords) {
    qb::World world = qb::loadWorld(kWorld);
    std::vector<std::string> faults;
    // Joe, Old Pete, Mrs Parker, the sheriff, the guard, the children, the
    // chief, the little girl, the villagers; each where the game starts them.
    for (const int person : {45, 46, 55, 65, 86, 102, 103, 116, 117}) {
        world.state.currentRoom = world.itemLocation(person);
        const std::string who = threeDigits(person);
        const auto greeting = replyTo(world, "427" + who, 427, person, 0);
        ASSERT_TRUE(greeting) << "person " << person << " has no greeting";
        for (int item = 0; item <= world.state.itemCount; ++item)
            for (const auto& [verb, preposition] :
                 {std::pair{427, "08"}, {427, "09"}, {902, "08"}}) {
                const std::string code =
                    std::to_string(verb) + who + preposition + threeDigits(item);
                const auto reply = replyTo(world, code, verb, person, item);
                if (!reply)
                    faults.push_back(code + ": nothing answers");
                else if (*reply == *greeting || reply->empty())
                    faults.push_back(code + ": \"" + *reply + "\"");
            }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " topics, the first: " << faults.front();
}

} // namespace
