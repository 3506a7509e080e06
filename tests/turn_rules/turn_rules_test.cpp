// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "language_fixture.h"
#include "model/state_changes.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qb {
namespace {

namespace fs = std::filesystem;

using SilentHost = QuietHost;

// The mini world in a scratch folder; `extraBeforeLines` go in front of the
// before-lines' end marker.
fs::path miniWorld(const std::string& extraBeforeLines = {}) {
    const fs::path target =
        testing::scratchCopyOfWorld("tests/fixtures/mini-world", "quillbrook-turn-rules");
    if (!extraBeforeLines.empty()) {
        const fs::path file = target / "Quillbrook/data/beforecom.dat";
        std::string text = *readFileBytes(file);
        text.insert(text.find("!end"), extraBeforeLines);
        writeFileAtomic(file, text);
    }
    return target;
}

TEST(History, TwentyEntriesNewestFirstAndTheOldestDropsOut) {
    // Typed commands and inventory clicks both shift the history; the last
    // shift shows whether the oldest cell was filled.
    for (const int clicksAtTheEnd : {0, 2}) {
        SilentHost host;
        Game game(loadWorld(miniWorld()), host, std::make_unique<SeededRandom>(1));
        game.start();
        std::vector<std::string> echoes;
        for (int n = 1; n <= 25; ++n) {
            // With two clicks at the end, entries 24 and 25 are clicks and the rest are typed;
            // with none, all 25 are typed.
            if (n > 25 - clicksAtTheEnd) {
                game.clickInventory();
                echoes.push_back("inventory");
            } else {
                game.submitCommand("zork" + std::to_string(n));
                // The echo is read back from the newest cell, so the comparison below is with what
                // the engine stored. The check on echoes[0] ties these echoes to the typed text.
                echoes.push_back(game.state().historyCommands[0]);
            }
        }
        ASSERT_EQ(echoes[0], "zork1");
        const GameState& s = game.state();
        for (int entry = 0; entry < kHistorySize; ++entry)
            EXPECT_EQ(s.historyCommands[entry], echoes[echoes.size() - 1 - entry])
                << "entry " << entry << ", clicks at the end " << clicksAtTheEnd;
        // With 25 entries and 20 cells, the last cell holds echoes[24 - 19], the sixth entry. The
        // clicks replace only entries 24 and 25, so it is "zork6" in both runs.
        EXPECT_EQ(s.historyCommands[kHistorySize - 1], "zork6");
    }
}

TEST(BeforePasses, AMovingBeforeLineRunsExactlyAHundredPassesInOneTurn) {
    // Moves the player from room 1 to room 2 and back on every pass; the
    // first line counts the passes in the score.
    SilentHost host;
    // The first line has no condition, so it scores on every pass. The other two form a loop: 1 to
    // 2, then 2 to 1, so each pass ends where it began but has still moved the player.
    Game game(loadWorld(miniWorld("sco:1/\r\ncon:0=1/chg:0=2/\r\ncon:0=2/chg:0=1/\r\n")), host,
              std::make_unique<SeededRandom>(1));
    game.start(); // the start-up runs one pass only
    EXPECT_EQ(game.state().score, 1);
    game.submitCommand("zork");
    EXPECT_EQ(game.state().score, 1 + 100);
    EXPECT_NE(game.state().historyReplies[0].find("a hundred times"), std::string::npos);
}

TEST(BeforePasses, AMoveIntoTheRoomThePlayerIsInRepeatsNoPass) {
    SilentHost host;
    // The 3 written through subject -1 comes before the move into room 1. The move has to replace
    // it, which is why previousRoom is expected to be 1 below although no other room was entered.
    Game game(loadWorld(miniWorld("con:0=1/chg:-1=3:0=1/sco:1/\r\n")), host,
              std::make_unique<SeededRandom>(1));
    game.start();
    game.submitCommand("zork");
    EXPECT_EQ(game.state().score, 2); // one pass at the start, one in the turn
    EXPECT_EQ(game.world().previousRoom, 1);
    EXPECT_EQ(game.state().historyReplies[0].find("a hundred times"), std::string::npos);
}

TEST(FamiliarItems, ReferredToHereCarriedOrWornButNotElsewhere) {
    struct Case {
        const char* command;
        int item;
        int location;
        int seenBefore;
        int seenAfter;
    };
    constexpr int kRope = 10, kKnife = 11, kGlasses = 16, kCanoe = 19;
    const Case cases[] = {
        {"take rope", kRope, 1, kNeverMentioned, kFamiliar},          // here
        {"drop knife", kKnife, kCarried, kNeverMentioned, kFamiliar}, // carried
        {"remove glasses", kGlasses, kWorn, kNeverMentioned, kFamiliar},
        {"examine glasses", kGlasses, kWorn, kNamed, kFamiliar},
        {"take canoe", kCanoe, 2, kNamed, kNamed}, // elsewhere: stays as it was
    };
    for (const Case& c : cases) {
        test::ParserFixture f;
        f.place(c.item, c.location);
        // The starting value is set before parsing, so the canoe row can show that the value is
        // left alone and not merely set to kNamed again.
        f.world.state.itemUnseen[c.item] = c.seenBefore;
        f.parse(c.command);
        EXPECT_EQ(f.world.state.itemUnseen[c.item], c.seenAfter) << c.command;
    }
}

TEST(FamiliarItems, TheParserOnlyAsksTheEngineApplies) {
    test::ParserFixture f;
    f.place(16, kWorn);
    // The steps are run by hand here to look between them: parseCommand leaves its wish in
    // requestedChanges and the world as it was, and only applyStateChanges makes item 16 familiar.
    clearForTypedInput(f.state);
    f.state.workText = "examine glasses";
    parseCommand(f.state, f.world, f.lexicon, f.random);
    EXPECT_EQ(f.world.state.itemUnseen[16], kNeverMentioned);
    applyStateChanges(f.world, f.state.requestedChanges);
    EXPECT_EQ(f.world.state.itemUnseen[16], kFamiliar);
}

} // namespace
} // namespace qb
