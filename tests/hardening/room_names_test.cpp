// SPDX-License-Identifier: GPL-3.0-or-later
// Room names and the state file: every name the loader accepts is written
// and read back without moving a field; a name that would is refused when the
// world is loaded and reported by the world checker, with file and line.
#include "common/data_error.h"
#include "common/files.h"
#include "model/state_file.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"
#include "tools/check/world_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using qb::DataError;

const fs::path kMiniWorld = fs::path(QUILLBROOK_SOURCE_DIR) / "tests/fixtures/mini-world";

// The mini world with room 2 ("Saloon", line 3 of rooms.dat) renamed.
fs::path worldWithRoomName(const std::string& name) {
    const fs::path root = qb::testing::scratchCopyOfWorld(kMiniWorld, "room-names");
    const fs::path rooms = root / "Quillbrook/data/rooms.dat";
    auto lines = *qb::readLines(rooms);
    const std::size_t at = lines[2].find("nme:Saloon/");
    lines[2].replace(at, 11, "nme:" + name + "/");
    qb::writeFileAtomic(rooms, qb::joinLines(lines));
    return root;
}

struct NameCase {
    const char* name;
    bool refused;
};

const NameCase kNames[] = {
    {"Saloon, upstairs", true},      // the comma ends the field
    {"\"Golden Spur Saloon", false}, // an unbalanced quote is part of the name
    {"  \"Golden Spur\" Saloon", false},
    {"Sal\roon", false}, // only CR LF ends a line of the state file
    {"The \"Golden Spur\" Saloon", false},
    {"Saloon;  upstairs", false},
    {"Sal\xF3n", false},
    {"", false},
};

TEST(RoomNames, TheStateFileKeepsEveryNameTheLoaderAccepts) {
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.name);
        const fs::path root = worldWithRoomName(c.name);
        if (c.refused) {
            try {
                qb::loadWorld(root);
                ADD_FAILURE() << "the world was loaded";
            } catch (const DataError& e) {
                EXPECT_EQ(e.file(), "Quillbrook\\data\\rooms.dat");
                EXPECT_EQ(e.line(), 3);
                EXPECT_NE(e.message().find("state file cannot keep"), std::string::npos);
            }
            continue;
        }
        qb::World world = qb::loadWorld(root);
        world.state.currentRoom = 2;
        world.state.score = 35;
        world.state.roomNotes[1] = "\"the key";
        world.state.roomNotes[2] = "\"locked\" door";
        const std::string written = qb::composeStateFile(world);
        EXPECT_EQ(qb::parseStateFile(written, "quicksave.dat"), world.state);
    }
}

TEST(RoomNames, TheCheckerReportsTheNamesTheLoaderRefuses) {
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.name);
        const auto findings = qb::check::checkWorld(worldWithRoomName(c.name));
        bool reported = false;
        for (const auto& f : findings)
            reported = reported || (f.file == "Quillbrook\\data\\rooms.dat" && f.line == 3 &&
                                    f.message.find("state file cannot keep") != std::string::npos);
        EXPECT_EQ(reported, c.refused);
    }
}

} // namespace
