// SPDX-License-Identifier: GPL-3.0-or-later
// Files the program writes are replaced atomically: a child process writes
// the state file, a save slot, ini.dat, the notes hand-back file and the
// lesson through the program's own routines, over and over, alternating
// between two versions of each (one small, one large); it is killed with
// SIGKILL at 200 random moments.  After every kill each file must be exactly
// one of its two versions.
#include "common/files.h"
#include "common/paths.h"
#include "dictionary/lesson.h"
#include "engine/tips.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kSlot = "Quillbrook\\saved\\saved1.sav";

// Writes version 0 (small) or 1 (large) of every file, in the order the
// program would: the state file, then the slot copied from it, then the
// rest.
void writeVersion(qb::World& world, int version) {
    const std::string filler(version ? 3000 : 5, version ? 'L' : 's');
    world.state.score = version ? 95 : 5;
    for (int room = 0; room <= world.state.roomCount; ++room)
        world.state.roomNotes[room] = version ? "note " + std::to_string(room) + filler : "";
    world.state.historyReplies[0] = " reply" + filler;
    qb::writeStateFile(world);
    qb::copyStateFile(world.root, qb::files::kStateFile, kSlot);
    qb::writeNotesHandBack(world);
    qb::writeTipSettings(world.root, qb::TipSettings{}, version ? "No" : "Yes", version ? 17 : 3);
    qb::LessonList lesson;
    for (int word = 0; word < (version ? 400 : 1); ++word) {
        qb::DictEntry entry;
        entry.headword = "word" + std::to_string(word);
        entry.translation = "slovo" + filler.substr(0, 20);
        entry.definition = "a word to learn" + filler.substr(0, 40);
        lesson.add(entry, false);
    }
    lesson.writeIfGrown(world.root);
}

const char* const kFiles[] = {qb::files::kStateFile, kSlot, qb::files::kNotesHandBack,
                              qb::files::kIni, "Tutorix\\Lessons\\My Quillbrook Vcb.txt"};

std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const char* name : kFiles) {
        auto path = qb::resolvePath(root, name);
        auto bytes = path ? qb::readFileBytes(*path) : std::nullopt;
        files[name] = bytes ? *bytes : std::string("<missing>");
    }
    return files;
}

TEST(KillWhileWriting, EveryFileIsAlwaysAWholeOldOrNewVersion) {
    const fs::path root = qb::testing::scratchCopyOfWorld("tests/fixtures/mini-world", "kill");
    fs::create_directories(root / "Quillbrook" / "saved");
    fs::create_directories(root / "Tutorix" / "Lessons");
    qb::World world = qb::loadWorld(root);

    // The two versions of every file, as the routines write them.
    writeVersion(world, 1);
    const auto large = snapshot(root);
    writeVersion(world, 0);
    const auto small = snapshot(root);
    for (const char* name : kFiles) {
        ASSERT_NE(small.at(name), "<missing>") << name;
        ASSERT_NE(small.at(name), large.at(name)) << name;
    }

    std::mt19937 rng(20261214);
    int killedWhileWriting = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int version = round % 2;; version = 1 - version)
                writeVersion(world, version);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
        ++killedWhileWriting;

        const auto now = snapshot(root);
        for (const char* name : kFiles) {
            const std::string& bytes = now.at(name);
            EXPECT_TRUE(bytes == small.at(name) || bytes == large.at(name))
                << "round " << round << ": " << name << " holds " << bytes.size()
                << " bytes, neither version";
        }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_EQ(killedWhileWriting, 200);
    // A kill between creating a temporary file and renaming it leaves the
    // temporary file behind; it is never read, so it is only counted here.
    int leftovers = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) ++leftovers;
    std::printf("kills: %d, temporary files left behind: %d\n", killedWhileWriting, leftovers);
}

} // namespace
