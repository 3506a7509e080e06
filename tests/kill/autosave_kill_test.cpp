// SPDX-License-Identifier: GPL-3.0-or-later
// The autosave survives the program being killed at any moment: a child
// process plays typed lines (a walk that takes and drops things), keeping
// the game as the front-ends do after every turn, and tells the parent the
// turn count of every game it has kept.  It is killed with SIGKILL at 200
// random moments; after each kill the autosave must load as a whole game of
// the world, and be the last game kept or the one after it (the turn in
// progress), never torn and never older.
#include "common/files.h"
#include "common/paths.h"
#include "engine/autosave_keeper.h"
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "model/autosave.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qb {
namespace {

namespace fs = std::filesystem;

const char* const kWalk[] = {"east", "take hat", "take lamp", "west", "north", "south",
                             "east", "drop hat", "drop lamp", "look", "west",  "inventory"};

[[noreturn]] void play(const fs::path& root, int readyFd, int turnsFd) {
    QuietHost host;
    Game game(loadWorld(root), host, std::make_unique<SeededRandom>(1));
    game.start();
    AutosaveKeeper keeper;
    for (unsigned line = 0;; ++line) {
        const TurnResult result = game.submitCommand(kWalk[line % std::size(kWalk)]);
        if (keeper.afterCall(game, result.stateChanged)) ::_exit(3);
        const int turns = game.state().turnCount;
        (void)!::write(turnsFd, &turns, sizeof turns);
        if (line == 0) {
            const char done = 1;
            (void)!::write(readyFd, &done, 1);
        }
    }
}

TEST(AutosaveKill, EveryKillLeavesTheLastGameKeptOrTheNextWhole) {
    const fs::path root =
        qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world", "qb-autosave-kill");
    const World world = loadWorld(root);
    const fs::path autosave = systemPath(root, files::kAutosave);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int tornOrOld = 0;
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
        int lastKept = -1;
        for (int value = 0; ::read(turns[0], &value, sizeof value) == sizeof value;)
            lastKept = value;
        ::close(turns[0]);
        ASSERT_GE(lastKept, 1);

        const std::string text = readFileBytes(autosave).value_or("(missing)");
        AutosavedGame kept;
        ASSERT_NO_THROW(kept = checkAutosave(root, world)) << "kill " << kill;
        const StateLayout layout = readStateLayout(text, files::kAutosave);
        EXPECT_EQ(composeStateFile(layout.state, layout.roomName), text) << "kill " << kill;
        const int turnsKept = layout.state.turnCount;
        if (turnsKept != lastKept && turnsKept != lastKept + 1) ++tornOrOld;
        EXPECT_TRUE(turnsKept == lastKept || turnsKept == lastKept + 1)
            << "kill " << kill << ": the autosave holds turn " << turnsKept
            << ", the last game kept was turn " << lastKept;
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(tornOrOld, 0);
}

} // namespace
} // namespace qb
