// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave survives the program being killed at any moment: a child
// process plays typed lines (a walk that takes and drops things), keeping
// the game as the front-ends do after every turn (written behind the turn
// by the autosave writer's thread), and tells the parent after every turn
// the turn it asked to keep and the newest turn on disk.  It is killed with
// SIGKILL at 200 random moments; after each kill the autosave must load as
// a whole game of the world, no older than the newest turn on disk and no
// newer than the turn in progress, never torn.
#include "common/files.h"
#include "common/paths.h"
#include "engine/autosave_keeper.h"
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "model/autosave.h"
#include "model/autosave_writer.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb {
namespace {

namespace fs = std::filesystem;

const char* const kWalk[] = {"east", "take hat", "take lamp", "west", "north", "south",
                             "east", "drop hat", "drop lamp", "look", "west",  "inventory"};

struct Kept {
    int asked;  // the turn last handed to the writer
    int onDisk; // the newest turn the writer had written then
};

[[noreturn]] void play(const fs::path& root, int readyFd, int turnsFd) {
    QuietHost host;
    Game game(loadWorld(root), host, std::make_unique<SeededRandom>(1));
    game.start();
    AutosaveKeeper keeper;
    AutosaveWriter& writer = AutosaveWriter::shared();
    std::vector<int> turnOfRequest{0}; // request number -> its turn
    for (unsigned line = 0;; ++line) {
        const TurnResult result = game.submitCommand(kWalk[line % std::size(kWalk)]);
        if (keeper.afterCall(game, result.stateChanged)) ::_exit(3);
        const int turns = game.state().turnCount;
        turnOfRequest.resize(writer.requested() + 1, turns);
        if (line == 0) writer.settle(); // a game on disk before the kills begin
        const Kept kept{turns, turnOfRequest[writer.landed()]};
        (void)!::write(turnsFd, &kept, sizeof kept);
        if (line == 0) {
            const char done = 1;
            (void)!::write(readyFd, &done, 1);
        }
    }
}

TEST(AutosaveKill, EveryKillLeavesAWholeGameNoOlderThanTheLastOneOnDisk) {
    const fs::path root =
        qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world", "qb-autosave-kill");
    const World world = loadWorld(root);
    const fs::path autosave = systemPath(root, files::kAutosave);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int tornOrOld = 0, lostShownTurn = 0, pastTheFirstTurn = 0, lagSum = 0;
    for (int kill = 0; kill < 200; ++kill) {
        fs::remove(autosave);
        int ready[2], turns[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(turns), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            ::close(turns[0]);
            play(root, ready[1], turns[1]);
        }
        ::close(ready[1]);
        ::close(turns[1]);
        char done = 0;
        ASSERT_EQ(::read(ready[0], &done, 1), 1) << "the child kept no game";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the playing child stopped by itself";
        Kept last{-1, -1};
        for (Kept value{}; ::read(turns[0], &value, sizeof value) == sizeof value;)
            last = value;
        ::close(turns[0]);
        ASSERT_GE(last.onDisk, 1);

        const std::string text = readFileBytes(autosave).value_or("(missing)");
        AutosavedGame kept;
        ASSERT_NO_THROW(kept = checkAutosave(root, world)) << "kill " << kill;
        const StateLayout layout = readStateLayout(text, files::kAutosave);
        EXPECT_EQ(composeStateFile(layout.state, layout.roomName), text) << "kill " << kill;
        const int turnsKept = layout.state.turnCount;
        const bool inRange = turnsKept >= last.onDisk && turnsKept <= last.asked + 1;
        if (!inRange) ++tornOrOld;
        if (turnsKept < last.asked) ++lostShownTurn;
        if (turnsKept > 1) ++pastTheFirstTurn;
        lagSum += last.asked - turnsKept;
        EXPECT_TRUE(inRange) << "kill " << kill << ": the autosave holds turn " << turnsKept
                             << "; turn " << last.onDisk << " was on disk, turn " << last.asked
                             << " the last one asked for";
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(tornOrOld, 0);
    // The writer keeps up while the turns run: the kills after the first
    // milliseconds find later games than the first one.
    EXPECT_GT(pastTheFirstTurn, 100);
    // How often the kill came between a turn's reply and its write landing.
    // (Here turns follow each other without a pause, faster than the disk.)
    std::printf("kills that found the last turn shown not yet on disk: %d of 200, "
                "%.1f turns behind on average\n",
                lostShownTurn, lagSum / 200.0);
}

} // namespace
} // namespace qb
