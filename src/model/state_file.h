// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game state file: one layout for the starting state (initial.dat), the
// state file (quicksave.dat), the save slots and the map.
//
//   room name (the "nme:" field of the current room)
//   score, currentRoom, turnCount, itemCount n       one number a line
//   n lines "location mentionState"                  items 1..n
//   40 lines: history command 0, reply 0, command 1, ... (0 newest), whole lines
//   roomCount r
//   r + 1 lines roomKnown 0..r
//   r + 1 lines roomNotes 0..r
//   "!end"
//
// Numbers carry a blank in front when not negative; text lines are written
// as they are, and the name and the notes are read as they stand (a leading
// double quote is part of them).  Notes hold no commas or line breaks (the map writes "°" for a
// comma and "§" for a line break).
#include "model/world.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Why a room name cannot be the first line of a state file, or nothing when
// it can.  The reader takes that line as a text field, which ends at a
// comma: every later field would be read from the wrong place.  The loader refuses such names and
// the world checker reports them.
std::optional<std::string> stateFileNameProblem(std::string_view name);

// The state file's text for `world`.  Throws CriticalError when the current
// room has no record (nothing is written then).
std::string composeStateFile(const World& world);
// The same from a state and the room name its first line carries (the map
// writes back what it read).
std::string composeStateFile(const GameState& state, std::string_view roomName);

// Writes "Quillbrook\data\quicksave.dat" atomically.
void writeStateFile(const World& world);

// Reads a state file into `state`.  The file is read completely before
// anything changes: a missing file, a short one, or counts beyond the
// arrays' bounds throw DataError naming the file, and `state` is untouched.
void readStateFile(const std::filesystem::path& root, std::string_view name, GameState& state);
GameState parseStateFile(const std::string& text, const std::string& fileName);

// The one reader of the layout, behind reading, copying and checking a save
// slot.  It goes line by line: each number line holds exactly one number,
// each item line exactly two, the history is 40 whole lines, and a note is
// the text of its line up to a comma.  A line that holds too little or too
// much is an error naming the file and line, so a damaged file is refused
// instead of being read with every later value shifted.
struct StateLayout {
    GameState state;
    std::string roomName;
    // The lines of the layout, up to and including its closing "!end" when
    // `closed`.  After the last note comes "!end" (lines after it are not
    // part of the layout) or, for reading only, the end of the file; copying
    // needs the "!end".
    std::vector<std::string> lines;
    std::size_t lineCount = 0;
    bool closed = false;
};
StateLayout readStateLayout(const std::string& text, const std::string& fileName);

// A loaded state must fit the world it is loaded into (same item and room
// counts); throws DataError naming `fileName` otherwise.
void checkStateFitsWorld(const GameState& state, const World& world, const std::string& fileName);

// The lines of a state file up to and including the "!end" that closes its
// layout.  The end is found by reading the counts, so a history line or a
// note that reads "!end" does not cut the copy short.  Throws DataError
// naming `fileName` when the text does not hold the layout.
std::vector<std::string> stateFileLines(const std::string& text, const std::string& fileName);

// Copies a state file (a save slot, the state file) to another, up to the
// "!end" that closes the layout, atomically.  Throws DataError naming the
// source when it is missing or does not hold the layout.
void copyStateFile(const std::filesystem::path& root, std::string_view from, std::string_view to);

// Notes hand-back file (quicksavenotes.dat): roomCount + 1 whole lines.
void writeNotesHandBack(const World& world);
void writeNotesHandBack(const std::filesystem::path& root, const GameState& state);
// Reads the notes into world.state.roomNotes 0..roomCount and deletes the
// file.  Returns false (and changes nothing) when the file is missing.
bool readNotesHandBack(World& world);

} // namespace qb
