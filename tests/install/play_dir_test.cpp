// SPDX-License-Identifier: GPL-3.0-or-later
// The play directory rule shared by play.sh and the installed programs.
#include "common/play_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks the rules for the folder a game is played in: which files belong to the player, how a
// play directory is filled and later refreshed from the world, where the per-user folder lies, and
// when a program moves into it. The file tests build small trees under a temporary folder, with
// short texts standing for versions of a file, and compare what is read back. Environment
// variables and the current directory belong to the whole process, so the tests that change them
// put them back at the end.
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that is missing reads as an empty string, so a comparison with any expected text fails
// instead of stopping the test.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    // The clock's tick count in the name keeps folders made one after another apart. The
    // destructor removes the tree even when a test returns early.
    fs::path path = fs::temp_directory_path() /
                    ("qb_play_dir_" +
                     std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(PlayDir, PlayersFilesAreTold) {
    const struct {
        const char* path;
        bool players;
    } cases[] = {
        {"Quillbrook/saved/saved1.sav", true},   {"Quillbrook/data/ini.dat", true},
        {"Quillbrook/data/quicksave.dat", true}, {"Quillbrook/data/quicksavenotes.dat", true},
        {"Quillbrook/data/mywords.dat", true},   {"Quillbrook/data/log.txt", true},
        {"quillbrook/DATA/INI.DAT", true},       {"Tutorix/Lessons/My Quillbrook Vcb.txt", true},
        {"Quillbrook/data/rooms.dat", false},    {"Quillbrook/data/tips.dat", false},
        {"Quillbrook/data/sub/ini.dat", false},  {"Quillbrook/gfx/icons/point.cur", false},
        {"Dictionary/Eng/a.dat", false},
    };
    // Letter case does not matter, but the folder does: ini.dat counts in Quillbrook/data and not
    // in data/sub.
    for (const auto& c : cases)
        EXPECT_EQ(qb::isPlayersFile(c.path), c.players) << c.path;
}

TEST(PlayDir, WorldFilesAreRefreshedAndThePlayersAreKept) {
    TempDir tmp;
    const fs::path world = tmp.path / "world", dict = tmp.path / "dict", play = tmp.path / "play";
    write(world / "Quillbrook/data/rooms.dat", "rooms v1");
    write(world / "Quillbrook/saved/saved1.sav", "<empty>");
    write(world / "Quillbrook/data/ini.dat", "tips on");
    write(dict / "Eng/a.dat", "apple");

    // The first call fills an empty folder, so even the player's kinds of files, such as
    // saved1.sav, are copied from the world.
    qb::preparePlayDir(play, world, dict);
    EXPECT_TRUE(qb::isPlayDir(play));
    EXPECT_EQ(read(play / "Quillbrook/saved/saved1.sav"), "<empty>");
    EXPECT_EQ(read(play / "Dictionary/Eng/a.dat"), "apple");

    // The player plays; then a newer world arrives.
    write(play / "Quillbrook/saved/saved1.sav", "my game");
    write(play / "Quillbrook/data/ini.dat", "tips off");
    write(world / "Quillbrook/data/rooms.dat", "rooms v2");
    write(world / "Quillbrook/saved/saved1.sav", "<empty> again");
    write(world / "Quillbrook/data/verbs.dat", "new file");
    // Called without a dictionary this time. World files are replaced or added, while a player's
    // file that already exists stays, even though the world has a different saved1.sav.
    qb::preparePlayDir(play, world, std::nullopt);
    EXPECT_EQ(read(play / "Quillbrook/data/rooms.dat"), "rooms v2");
    EXPECT_EQ(read(play / "Quillbrook/data/verbs.dat"), "new file");
    EXPECT_EQ(read(play / "Quillbrook/saved/saved1.sav"), "my game");
    EXPECT_EQ(read(play / "Quillbrook/data/ini.dat"), "tips off");

    // A world file the player changed is put back even with the same size.
    write(play / "Quillbrook/data/rooms.dat", "rooms v9");
    // "rooms v9" and "rooms v2" have the same length, and the changed copy is dated an hour later
    // than the world's. Neither an equal size nor a newer date may keep it from being replaced.
    fs::last_write_time(play / "Quillbrook/data/rooms.dat",
                        fs::last_write_time(world / "Quillbrook/data/rooms.dat") +
                            std::chrono::hours(1));
    qb::preparePlayDir(play, world, std::nullopt);
    EXPECT_EQ(read(play / "Quillbrook/data/rooms.dat"), "rooms v2");
}

TEST(PlayDir, UserDataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied before the first setenv, which may invalidate the text getenv points
    // to. The old pointers serve afterwards only to tell whether a variable was set.
    const std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    setenv("HOME", "/h", 1);
    EXPECT_EQ(qb::userDataDir(), fs::path("/x/data/quillbrook"));
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    EXPECT_EQ(qb::userDataDir(), fs::path("/h/.local/share/quillbrook"));
    // With neither variable there is no place to derive, and the result is empty.
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(qb::userDataDir(), std::nullopt);
    if (oldXdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    if (oldHome) setenv("HOME", home.c_str(), 1);
}

TEST(PlayDir, ABuiltProgramHasNoInstalledShare) {
    // The test program lives in the build tree, with no share/quillbrook
    // beside its bin folder.
    EXPECT_EQ(qb::installedShareDir(), std::nullopt);
}

// A program installed into TMP/usr/bin, started in TMP/elsewhere: with a
// world beside it, it moves into the per-user folder; without one it stays;
// a per-user folder that cannot be made is an error and it stays.
TEST(PlayDir, EnteringThePlayDirectory) {
    TempDir tmp;
    // Only the path matters: no program file is created, and the world is looked for in
    // share/quillbrook beside its bin folder.
    const fs::path program = tmp.path / "usr/bin/quillbrook";
    const fs::path elsewhere = tmp.path / "elsewhere";
    fs::create_directories(elsewhere);
    write(tmp.path / "usr/share/quillbrook/world/Quillbrook/data/rooms.dat", "rooms");
    // A regular file, used further down as XDG_DATA_HOME, because no folder can be created beneath
    // it.
    write(tmp.path / "not-a-folder", "");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string xdg = oldXdg ? oldXdg : "";
    const fs::path oldDir = fs::current_path();

    setenv("XDG_DATA_HOME", (tmp.path / "data").c_str(), 1);
    fs::current_path(elsewhere);
    // There is no share folder beside other/bin, so the call returns nothing, stays where it is
    // and does not create the per-user folder either.
    EXPECT_EQ(qb::enterPlayDir(tmp.path / "other/bin/quillbrook"), std::nullopt);
    EXPECT_EQ(fs::current_path(), elsewhere);
    EXPECT_FALSE(fs::exists(tmp.path / "data"));

    const fs::path user = tmp.path / "data/quillbrook";
    EXPECT_EQ(qb::enterPlayDir(program), user);
    EXPECT_EQ(fs::current_path(), user);
    EXPECT_EQ(read(user / "Quillbrook/data/rooms.dat"), "rooms");
    // Nothing may be written into the folder the program was started from.
    EXPECT_TRUE(fs::is_empty(elsewhere));

    // Back to the starting folder, so that the failed call below can be seen to leave the current
    // directory alone.
    fs::current_path(elsewhere);
    setenv("XDG_DATA_HOME", (tmp.path / "not-a-folder").c_str(), 1);
    EXPECT_THROW(qb::enterPlayDir(program), fs::filesystem_error);
    EXPECT_EQ(fs::current_path(), elsewhere);

    // Leaves the temporary tree before TempDir deletes it, or later tests would run in a directory
    // that no longer exists.
    fs::current_path(oldDir);
    if (oldXdg)
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
