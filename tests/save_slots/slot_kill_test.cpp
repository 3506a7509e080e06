// SPDX-License-Identifier: GPL-3.0-or-later
// A slot survives the program being killed while it saves: a child process
// saves into slot 1 over and over (two games, turn about) and is killed with
// SIGKILL at random moments (each after its first save is done); after each
// kill the slot holds one of the two games whole, never a torn or empty file.
#include "common/files.h"
#include "model/save_slots.h"
#include "model/state_file.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace qb {
namespace {
namespace fs = std::filesystem;

TEST(SlotKill, EveryKillLeavesAWholeSlot) {
    const fs::path root =
        qb::testing::scratchCopyOfWorld("tests/fixtures/foundation", "qb-slot-kill");
    fs::create_directories(root / "Quillbrook" / "saved");
    World world = loadWorld(root);
    const std::string gameA = composeStateFile(world);
    world.state.score = 99;
    world.state.currentRoom = 2;
    for (int entry = 0; entry < kHistorySize; ++entry)
        world.state.historyReplies[entry] = std::string(300, 'x'); // a longer file
    const std::string gameB = composeStateFile(world);
    const fs::path state = root / "Quillbrook" / "data" / "quicksave.dat";
    const fs::path slot = root / "Quillbrook" / "saved" / "saved1.sav";
    writeFileAtomic(slot, gameA);

    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    for (int kill = 0; kill < 200; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (unsigned turn = 0;; ++turn) {
                try {
                    writeFileAtomic(state, turn % 2 ? gameA : gameB);
                    saveStateToSlot(root, 1);
                } catch (...) {
                    ::_exit(3);
                }
                // The first save is done: from here on the kill can fall
                // anywhere in the loop.
                if (turn == 0) {
                    const char done = 1;
                    (void)!::write(ready[1], &done, 1);
                    ::close(ready[1]);
                }
            }
        }
        ::close(ready[1]);
        char done = 0;
        ASSERT_EQ(::read(ready[0], &done, 1), 1) << "the saving child did not save";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        const std::string held = readFileBytes(slot).value_or("(missing)");
        ASSERT_TRUE(held == gameA || held == gameB)
            << "kill " << kill << " left " << held.size() << " bytes in the slot";
        EXPECT_TRUE(readStateLayout(held, "saved1.sav").closed);
    }
    fs::remove_all(root);
}

} // namespace
} // namespace qb
