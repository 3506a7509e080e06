// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map's view of a game and the room notes.
//
// The map works from files, not from the running game: it reads the state
// file (quicksave.dat) and the room records (rooms.dat, through the world
// loader's reader), lets the player change the notes, and writes the state
// file and the notes hand-back file (quicksavenotes.dat) that the game
// screen reads on its next activation.
//
// A note is one line in those files: a carriage return of the notes box is
// stored as "§" and a comma as "°"; every other character, the line feed of a
// line break included, is stored as it is (the files end their lines at
// CR LF, so a line feed inside a note stays part of it).  Texts here are
// Windows-1250 bytes.
#include "model/world.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The notes box holds at most this many characters (a line break counts as
// its carriage return and line feed).
constexpr int kMaxNoteLength = 500;

// The notes box text (line breaks as CR LF) in the stored form, and back.
std::string encodeNote(std::string_view boxText);
std::string decodeNote(std::string_view stored);

// The notes box text cut to kMaxNoteLength characters (never inside a
// CR LF pair).
std::string clipNote(std::string_view boxText);

struct MapData {
    std::filesystem::path root;
    // The first line of the state file, written back as it was read.
    std::string roomName;
    GameState state;
    // Room n is roomLines[n - 1].
    std::vector<std::string> roomLines;

    // The rooms the map covers: the room records that the state counts
    // (rooms beyond the state's room count are ignored).
    int mapRoomCount() const;
    // The record of room n (1-based), or an empty text.
    const std::string& roomLine(int room) const;
};

// Reads the state file and the room records below `root`.  Throws DataError
// naming the file when either is missing or broken.
MapData readMapData(const std::filesystem::path& root);

// Stores `boxText` as the note of `room` (0..roomCount); false when the room
// has no note cell.
bool storeNote(MapData& data, int room, std::string_view boxText);

// Writes the state file from `data`, then the notes hand-back file, each
// atomically.  Throws DataError when a file cannot be written.
void writeMapData(const MapData& data);

} // namespace qb
