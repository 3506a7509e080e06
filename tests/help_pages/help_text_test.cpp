// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"
#include "common/rtf_reader.h"
#include "frontends/text/help_text.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qb::text {
namespace {
namespace fs = std::filesystem;

// Looks up help pages by name, turns them into plain or terminal text and steps through the tips.
// The page tests read the demo world in the source tree. The tip test works in a scratch folder
// instead, because nextTipText() stores its position in the world's data folder.
const fs::path kDemo = fs::path(QUILLBROOK_SOURCE_DIR) / "world";

TEST(HelpText, PagesByName) {
    // A page answers to its short name, its caption or its number, and an empty name gives How to
    // Play. JAKHRAT finds "Jak hrát", so case, blanks and diacritics do not matter. Numbers start
    // at 1: "6" is still a page, "7" is not.
    struct Case {
        const char* name;
        const char* caption; // nullptr: no such page
    } cases[] = {
        {"", "How to Play"},
        {"play", "How to Play"},
        {"How to Play", "How to Play"},
        {"hrat", "Jak hrát"},
        {"Jak hrát", "Jak hrát"},
        {"JAKHRAT", "Jak hrát"},
        {"credits", "Credits"},
        {"1", "Credits"},
        {"6", "Marrowell"},
        {"students", "For Students"},
        {"studenty", "Pro studenty"},
        {"7", nullptr},
        {"nothing", nullptr},
    };
    for (const auto& c : cases) {
        auto page = findHelpPage(c.name);
        if (!c.caption) {
            EXPECT_FALSE(page) << c.name;
            continue;
        }
        // ASSERT rather than EXPECT, since the next line dereferences the page.
        ASSERT_TRUE(page) << c.name;
        EXPECT_EQ(page->caption, c.caption) << c.name;
    }
}

// Every page of the demo world reads as text: its caption first, no RTF left
// over, and the Czech pages with their diacritics.
TEST(HelpText, TheDemoWorldsPagesReadAsText) {
    const std::pair<const char*, const char*> pages[] = {
        {"credits", "Quillbrook"}, {"students", "For Students"}, {"studenty", "Pro studenty"},
        {"play", "How to Play"},   {"hrat", "Jak hrát"},         {"marrowell", "Marrowell"}};
    for (const auto& [name, heading] : pages) {
        const std::string text = helpPageText(kDemo, *findHelpPage(name), false);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(text.rfind(std::string(heading) + "\n", 0), 0u) << name;
        // A backslash or brace in the output counts as leftover RTF, so the demo pages cannot use
        // these characters in their wording.
        EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos) << name;
        EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 4) << name;
    }
    EXPECT_NE(helpPageText(kDemo, *findHelpPage("hrat"), false).find("příkaz"), std::string::npos);
    EXPECT_NE(helpPageText(kDemo, *findHelpPage("studenty"), false).find("angličtiny"),
              std::string::npos);
    // Headings are bold on a terminal.
    EXPECT_EQ(
        helpPageText(kDemo, *findHelpPage("play"), true).rfind("\033[1mHow to Play\033[0m\n", 0),
        0u);
}

// The two how-to-play pages name the commands a player needs.
TEST(HelpText, HowToPlayNamesTheCommandsAPlayerNeeds) {
    // The search is case-sensitive, so the pages must print commands in capitals. The blanks in "
    // TO " keep it from matching inside INVENTORY.
    const char* commands[] = {"LOOK", "EXAMINE", "TAKE",       "DROP",      "GIVE THE",
                              " TO ", "SAY \"",  "GO TO THE",  "INVENTORY", "MAP",
                              "SAVE", "LOAD",    "DICTIONARY", "TALK TO",   "NORTH"};
    for (const char* page : {"play", "hrat"}) {
        const std::string text = helpPageText(kDemo, *findHelpPage(page), false);
        for (const char* command : commands)
            EXPECT_NE(text.find(command), std::string::npos) << page << ": " << command;
    }
    EXPECT_NE(helpPageText(kDemo, *findHelpPage("play"), false).find("notes"), std::string::npos);
    EXPECT_NE(helpPageText(kDemo, *findHelpPage("play"), false).find("select a word"),
              std::string::npos);
    EXPECT_NE(helpPageText(kDemo, *findHelpPage("hrat"), false).find("poznámky"),
              std::string::npos);
    EXPECT_NE(helpPageText(kDemo, *findHelpPage("hrat"), false).find("označit myší"),
              std::string::npos);
}

TEST(HelpText, NextTipIsRememberedLikeTheWindow) {
    const fs::path root = qb::testing::freshScratchDir("qb-help-text");
    fs::create_directories(root / "Quillbrook" / "data");
    // The data folder exists but has no tips.dat yet. This call must not use up a tip, as the
    // first one after the copy is still number 1.
    EXPECT_EQ(nextTipText(root), "There are no tips.\n");
    fs::copy(kDemo / "Quillbrook/data/tips.dat", root / "Quillbrook/data/tips.dat");
    const std::string first = nextTipText(root);
    EXPECT_EQ(first.rfind("Tip  1 of  24\nType short English commands", 0), 0u) << first;
    EXPECT_NE(first.find("Pište krátké anglické příkazy"), std::string::npos);
    EXPECT_EQ(nextTipText(root).rfind("Tip  2 of  24\n", 0), 0u);
    // After two tips the third line of ini.dat holds 2, the number of the tip last shown.
    EXPECT_EQ(*readFileBytes(root / "Quillbrook/data/ini.dat"),
              "Quillbrook\r\nYes\r\n2\r\n0\r\n0\r\n");
    // Only tips.dat was copied, so the page's file is absent and the reader gets a message naming
    // it instead of an error.
    EXPECT_EQ(helpPageText(root, *findHelpPage("play"), false),
              "This page is missing (Quillbrook\\data\\HowToPlay.dat).\n");
    fs::remove_all(root);
}

} // namespace
} // namespace qb::text
