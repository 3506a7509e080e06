// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autosave: the running game in its own file beside the save slots,
// "Quillbrook\saved\autosave.sav", in the state file's layout.  It is
// rewritten after every turn that changed the game and when the game is
// left (quit, window closed, end of input, a signal to end), removed when
// the game is won or a new game is started on purpose, and offered when the
// program starts again.  It is neither a slot nor the state file: the
// slots list only saved1..saved4, and quicksave.dat stays the hand-over
// file of the screens.
//
// Every write replaces the file atomically, so a program killed at any
// moment leaves the old game or the new one, whole.  A file that does not
// hold a whole game of this world is refused, never half read: it is put
// aside under another name, and the program goes on as if there were none.
#include "model/world.h"

#include <filesystem>
#include <string>

namespace qb {

// Every function below first waits for the program's autosave writer
// (model/autosave_writer.h) to finish what it was asked for; a running game
// is kept through AutosaveKeeper (engine/autosave_keeper.h).

// Writes the game on the calling thread.  `flushToDisk`: also safe against a machine losing power
// (milliseconds instead of microseconds; for leaving the game).  Throws
// DataError naming the file when it cannot be written, CriticalError when
// the current room has no record.
void writeAutosave(const World& world, bool flushToDisk);

bool autosaveExists(const std::filesystem::path& root);
// Removes it; no write asked for before can land after it, and no game
// kept before (an AutosaveKeeper made before) is written again.
void removeAutosave(const std::filesystem::path& root);

// The room name and the score of a loadable autosave.
struct AutosavedGame {
    std::string roomName; // Windows-1250, as the state file holds it
    int score = 0;
};
// Reads the autosave whole and checks it as a save slot is checked before
// a load (the layout, "!end", this world's counts and rooms).  Throws
// DataError naming the file when it is damaged; call only when it exists.
AutosavedGame checkAutosave(const std::filesystem::path& root, const World& world);

// Checks the autosave as above and copies it over the state file, from
// where a game is loaded as from a slot.  Throws DataError; the state file
// is left as it was then.
AutosavedGame loadAutosaveIntoStateFile(const std::filesystem::path& root, const World& world);

// Renames a damaged autosave to the first free "autosave-damaged.sav",
// "autosave-damaged-2.sav", ... beside it and answers that name (system
// form); the file is kept for a look, never read again.
std::string setAutosaveAside(const std::filesystem::path& root);

// What the player is told about a damaged autosave: the file, what is
// wrong, where it was kept, and that a new game starts.
std::string damagedAutosaveNote(const std::string& problem, const std::string& keptAs);

} // namespace qb
