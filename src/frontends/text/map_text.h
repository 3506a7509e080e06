// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map and the room notes in the terminal: the known rooms listed with
// their notes, and the current room's note set through the map's own
// routines and files (state file, notes hand-back file), so that a note
// typed here is stored exactly as the map stores it.
#include "engine/game.h"

#include <string>
#include <string_view>
#include <vector>

namespace qb::text {

// "Places I have been to:" and one line per known room (UTF-8): its name,
// "(here)" for the current room, and its note with its line breaks shown
// as indented lines.
std::vector<std::string> mapListing(const World& world);

// Writes the state file, stores `note` (Windows-1250, no line breaks) as the
// current room's note in it and in the notes hand-back file, and has the
// game take the notes back in.  Returns the room's name.  Throws DataError
// when a file cannot be read or written.
std::string setCurrentRoomNote(Game& game, std::string_view note);

} // namespace qb::text
