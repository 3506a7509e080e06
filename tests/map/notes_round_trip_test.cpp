// SPDX-License-Identifier: GPL-3.0-or-later
// Room notes through the state file and the notes hand-back file.
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "engine/map_notes.h"
#include "model/scramble.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {
namespace fs = std::filesystem;

World fixtureWorld() {
    return loadWorld(fs::path(QUILLBROOK_SOURCE_DIR) / "tests/fixtures/mini-world");
}

// A multi-line note as the map stores it: "§" for each carriage return, "°"
// for each comma, the line feed of each line break kept as it is.
const std::string kStoredNote = fromUtf8("Joe°the bartender§\nknows§\n§\nthe code");

TEST(NotesRoundTrip, ABareLineFeedInANoteStaysInThatNote) {
    World world = fixtureWorld();
    GameState& s = world.state;
    s.currentRoom = 2;
    s.score = 15;
    s.roomKnown[2] = kVisited;
    s.roomNotes[2] = kStoredNote;
    s.roomNotes[3] = "x\ny";                      // a line feed with no carriage return before it
    s.roomNotes[4] = "\"Gold\" is on the island"; // a quote first is no quoted field
    s.historyCommands[0] = "> look";
    s.historyReplies[0] = "I am in a noisy saloon.";

    const std::string text = composeStateFile(world);
    const GameState read = parseStateFile(text, "quicksave.dat");
    EXPECT_EQ(read, s);
    // Writing what was read gives the same file, and the slot copy keeps all
    // of it (the copy counts the lines of the layout).
    World again = world;
    again.state = read;
    EXPECT_EQ(composeStateFile(again), text);
    EXPECT_EQ(joinLines(stateFileLines(text, "quicksave.dat")), text);
}

TEST(NotesRoundTrip, TheHandBackFileKeepsEveryNoteOnItsRoom) {
    World world = fixtureWorld();
    world.root = qb::testing::freshScratchDir("qb-notes");
    fs::create_directories(world.root / "Quillbrook" / "data");
    world.state.roomNotes[1] = "first\nnote";
    world.state.roomNotes[4] = kStoredNote;
    writeNotesHandBack(world);

    World game = fixtureWorld();
    game.root = world.root;
    ASSERT_TRUE(readNotesHandBack(game));
    EXPECT_EQ(game.state.roomNotes, world.state.roomNotes);
    EXPECT_FALSE(fs::exists(world.root / "Quillbrook" / "data" / "quicksavenotes.dat"));
    fs::remove_all(world.root);
}

TEST(NotesRoundTrip, AStateFileWrittenOnLinuxStillReads) {
    // The same layout with LF line ends only (an initial.dat edited on Linux).
    World world = fixtureWorld();
    world.state.roomNotes[2] = "plain note";
    std::string text = composeStateFile(world);
    std::string lf;
    for (char c : text)
        if (c != '\r') lf += c;
    EXPECT_EQ(parseStateFile(lf, "initial.dat"), world.state);
}

TEST(MapData, RoomsAreReadByTheWorldLoadersRules) {
    // A scrambled rooms.dat whose header is "Encrypted" and whose end marker
    // is "RM:00": the game reads it, so the map reads the same records.
    const fs::path fixture = fs::path(QUILLBROOK_SOURCE_DIR) / "tests/fixtures/mini-world";
    const fs::path root = qb::testing::scratchCopyOfWorld(fixture, "qb-mapdata");
    const fs::path rooms = root / "Quillbrook/data/rooms.dat";
    auto plain = *readLines(rooms);
    std::vector<std::string> scrambled{"Encrypted"};
    for (std::size_t i = 1; i < plain.size(); ++i)
        scrambled.push_back(scrambleLine(plain[i] == "rm:00" ? "RM:00" : plain[i]));
    writeFileAtomic(rooms, joinLines(scrambled));
    World world = loadWorld(root);
    world.state.roomNotes[3] = "a°b";
    writeStateFile(world);

    const MapData data = readMapData(root);
    EXPECT_EQ(data.roomLines, world.roomRecords);
    EXPECT_EQ(data.roomName, "Main Street");
    EXPECT_EQ(data.state, world.state);
    EXPECT_EQ(data.mapRoomCount(), 6);

    // Written back, the state file is the game's own.
    writeMapData(data);
    EXPECT_EQ(*readFileBytes(root / "Quillbrook/data/quicksave.dat"), composeStateFile(world));
    fs::remove_all(root);
}

TEST(MapData, NotesInTheirStoredForm) {
    const std::string box = fromUtf8("Joe, the bartender\r\nask Pete");
    const std::string stored = fromUtf8("Joe° the bartender§\nask Pete");
    EXPECT_EQ(encodeNote(box), stored);
    EXPECT_EQ(decodeNote(stored), box);
    EXPECT_EQ(clipNote(std::string(600, 'a')).size(), 500u);
    // A line break is not cut in two at the limit.
    EXPECT_EQ(clipNote(std::string(499, 'a') + "\r\nb"), std::string(499, 'a'));
}

} // namespace
} // namespace qb
