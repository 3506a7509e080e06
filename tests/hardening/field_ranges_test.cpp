// SPDX-License-Identifier: GPL-3.0-or-later
// The 16-bit fields of the game (score, rooms, turns, item locations and
// states, visit states): a file value they cannot hold is refused with the
// file and line; arithmetic on them stops at the bounds.
#include "common/data_error.h"
#include "common/files.h"
#include "engine/game.h"
#include "frontends/text/text_session.h"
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

fs::path copyOfMiniWorld() {
    const fs::path root = qb::testing::scratchCopyOfWorld(kMiniWorld, "field-ranges");
    return root;
}

// Replaces line `number` (1-based) of a world file.
void setLine(const fs::path& root, const char* file, int number, const std::string& text) {
    const fs::path path = root / "Quillbrook/data" / file;
    auto lines = *qb::readLines(path);
    lines.at(static_cast<std::size_t>(number - 1)) = text;
    qb::writeFileAtomic(path, qb::joinLines(lines));
}

TEST(FieldRanges, AStateFileValueBeyondSixteenBitsIsRefusedWithItsLine) {
    const qb::World world = qb::loadWorld(kMiniWorld);
    const auto lines = qb::splitLines(qb::composeStateFile(world));
    const int items = world.state.itemCount;
    const int roomKnown = 5 + items + 40 + 2; // the visit state of room 0
    struct Case {
        int line;
        const char* value;
    } cases[] = {
        {2, " 32768"},       // score
        {3, "-32769"},       // current room
        {4, " 99999999999"}, // turns (beyond int as well)
        {6, " 40000 -1"},    // item 1's location
        {7, " 1  70000"},    // item 2's mention state
        {roomKnown, " 65536"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto broken = lines;
        broken.at(static_cast<std::size_t>(c.line - 1)) = c.value;
        try {
            qb::parseStateFile(qb::joinLines(broken), "quicksave.dat");
            ADD_FAILURE() << "the state file was read";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "quicksave.dat");
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.message().find("16-bit"), std::string::npos) << e.message();
        }
    }
    // The bounds themselves are values like any other.
    auto edge = lines;
    edge[1] = " 32767";
    edge[3] = "-32768";
    const qb::GameState s = qb::parseStateFile(qb::joinLines(edge), "quicksave.dat");
    EXPECT_EQ(s.score, 32767);
    EXPECT_EQ(s.turnCount, -32768);
}

TEST(FieldRanges, AWorldValueBeyondSixteenBitsIsRefusedWithItsLine) {
    struct Case {
        const char* file;
        int line;
        std::string text;
    } cases[] = {
        {"items.dat", 2, "itm:01/loc:2147483648/nm1:a map/nm3:the../"},
        {"commands.dat", 3, "303inv/txt:It says nothing./sco:40000/"},
        {"beforecom.dat", 3, "con:0=4/chg:8=-40000/"},
        {"beforecom.dat", 3, "con:0=4/chg:70000=rm/"},
        {"commands.dat", 3, "303inv/txt:It says nothing./mal:99999/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const fs::path root = copyOfMiniWorld();
        setLine(root, c.file, c.line, c.text);
        try {
            qb::loadWorld(root);
            ADD_FAILURE() << "the world was loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), std::string("Quillbrook\\data\\") + c.file);
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(e.message().find("16-bit"), std::string::npos) << e.message();
        }
        bool reported = false;
        for (const auto& f : qb::check::checkWorld(root))
            reported =
                reported || (f.file == std::string("Quillbrook\\data\\") + c.file &&
                             f.line == c.line && f.message.find("16-bit") != std::string::npos);
        EXPECT_TRUE(reported) << "the world checker does not report it";
    }
}

// Score, turns and the action counter at the top of their range: a turn
// that adds to them leaves them there, and the state file still reads back.
TEST(FieldRanges, CountersStopAtTheTopOfTheirRange) {
    const fs::path root = copyOfMiniWorld();
    setLine(root, "beforecom.dat", 3, "con:0=1/sco:30000/"); // every pass in room 1
    setLine(root, "items.dat", 9, "itm:08/loc:32767/nm1:a counter/nm3:the../hid:1/");
    setLine(root, "initial.dat", 4, " 32767"); // turns
    qb::text::Session session(root, 1u);
    session.newGame();
    EXPECT_EQ(session.game().state().score, 30000);
    session.submit("look");
    EXPECT_EQ(session.game().state().score, 32767);
    EXPECT_EQ(session.game().state().turnCount, 32767);
    EXPECT_EQ(session.game().state().itemLocation[8], 32767);

    session.game().saveState();
    qb::GameState saved;
    qb::readStateFile(root, "Quillbrook\\data\\quicksave.dat", saved);
    EXPECT_EQ(saved, session.game().state());
}

} // namespace
