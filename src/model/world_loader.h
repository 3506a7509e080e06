// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading a world from its files.
//
// loadWorld reads the tables and the starting state.  The game screen (or
// any other host) does the rest of the start-up itself: before it, centring
// the screen and laying out the transcript; after it, one before-line pass,
// the room panel, the room picture and the transcript (Game::start).
#include "model/world.h"

#include <string>
#include <vector>

namespace qb {

enum class LoadMode {
    NewGame,   // the state comes from initial.dat, item locations from items.dat
    SavedGame, // then the state file (quicksave.dat) replaces both
};

// Reads every world file below `root`.  Throws DataError naming the file
// (and line) when a file is missing, lacks its end marker, holds more lines
// than its table or a blank line where a record is expected, or when a state
// file does not hold its layout.
World loadWorld(const std::filesystem::path& root, LoadMode mode = LoadMode::NewGame);

// A world loaded for a new game, turned into the saved game of its state
// file: what loadWorld(root, LoadMode::SavedGame) gives, without reading the
// world files again.  Throws DataError as that does.
World withSavedGame(World newGame);

// Decodes the item and room records, command lines and before-lines into the
// world's typed records (loadWorld does it; worlds put together by hand
// call it themselves).
void decodeRecords(World& world);
// True when the typed records belong to the tables as they stand.
bool recordsDecoded(const World& world);

// One table file: the header handling, descrambling, comment dropping and
// end-marker search of the loader, exposed for the world checker.
struct TableFileRules {
    const char* name;      // system name, e.g. files::kItems
    bool hasHeader;        // first line is a header (and may ask for descrambling)
    const char* endMarker; // compared without regard to case
    bool dropComments;     // lines starting with "*" are dropped
    bool blankIsError;     // a blank line where a record is expected is an error
    int capacity;          // most lines the table holds
};

struct TableLine {
    std::string text;
    int fileLine; // 1-based line number in the file
};

std::vector<TableLine> readTableFile(const std::filesystem::path& root,
                                     const TableFileRules& rules);

const TableFileRules& itemFileRules();
const TableFileRules& roomFileRules();
const TableFileRules& commandFileRules();
const TableFileRules& beforeFileRules();
const TableFileRules& wordFileRules();
const TableFileRules& verbFileRules();

// ini.dat line 2: "Yes" turns the tip of the day on (any case), anything else
// leaves it off.  A missing ini.dat leaves it off.
bool readTipsAtStart(const std::filesystem::path& root);

// The fields of "otherword.dat" as they stand (World::otherWords); none when
// the file is missing or cannot be read.
std::vector<std::string> readOtherWords(const std::filesystem::path& root);

} // namespace qb
