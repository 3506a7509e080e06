// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo: the typed command "undo" (and Ctrl+Z on the game screen) takes back
// the last turn that changed the game, up to kUndoTurns turns, in memory
// only: nothing of it goes into the state file, so a loaded game starts with
// nothing to undo.  Game::undo (game_undo.cpp) does the work; this header
// holds the words and texts.
//
// A step keeps what a turn can change: the saved state (place, things and
// their mention states, score, turns, history, visited rooms, the action
// counter on item 8), the previous room, the parser's memory (pronouns) and
// the turn loop's values (return code, darkness, room panel, picture).  The
// room notes are the player's own writing and are never taken back.
#include <cstddef>
#include <string>
#include <string_view>

namespace qb {

// How many turns can be taken back, one after the other.
constexpr std::size_t kUndoTurns = 20;

inline constexpr const char* kUndoEcho = "undo";
inline constexpr const char* kNothingToUndo = "Nothing to undo.";

// "(Undone: take the newspaper)"
std::string undoneReply(std::string_view command);

// True for a typed line that asks for undo: "undo" alone, in any case, with
// blanks around it and perhaps a full stop or an exclamation mark after it.
bool isUndoCommand(std::string_view typedLine);

} // namespace qb
