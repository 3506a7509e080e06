// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play directory: the folder a Quillbrook program runs in, holding
// Quillbrook\..., Dictionary\... and Tutorix\....  One routine prepares it,
// for the installed programs (the per-user data folder) and for play.sh
// (play/ in a source checkout):
// - the world's own files are brought up to date from the source every time;
// - what belongs to the player (save slots, quicksave and its notes, ini.dat
//   with the tips setting, the log, the word list, the terminal's history,
//   the vocabulary lesson) is copied only when it is missing, so a player's
//   files are never overwritten.
#include <filesystem>
#include <optional>
#include <string_view>

namespace qb {

// True when RELATIVE (a path below the play directory, "/"-separated) is one
// of the player's files.
bool isPlayersFile(std::string_view relative);

// Copies the world tree WORLD (and, when given and present, the dictionary
// data set DICTIONARY into PLAY/Dictionary) into PLAY by the rule above.
// Throws std::filesystem::filesystem_error when a copy fails.
void preparePlayDir(const std::filesystem::path& play, const std::filesystem::path& world,
                    const std::optional<std::filesystem::path>& dictionary);

// True when DIR already is a play directory (it holds Quillbrook\data\).
bool isPlayDir(const std::filesystem::path& dir);

// The per-user data folder: $XDG_DATA_HOME/quillbrook, or
// $HOME/.local/share/quillbrook; nothing when neither variable is usable.
std::optional<std::filesystem::path> userDataDir();

// The running program's real path (through /proc/self/exe); empty when it
// cannot be told.
std::filesystem::path runningProgram();

// The installed share folder (PROGRAM/../../share/quillbrook, PROGRAM being a
// program's real path, by default the running one's) when it holds a world;
// nothing otherwise.
std::optional<std::filesystem::path>
installedShareDir(const std::filesystem::path& program = runningProgram());

// Chooses the directory a program runs in: the current directory when it
// already is a play directory; otherwise the per-user data folder, prepared
// from the world and data set installed beside PROGRAM.  Nothing when neither
// applies (a program run from a build tree outside a play directory).
// Throws std::filesystem::filesystem_error when preparing fails.
std::optional<std::filesystem::path>
choosePlayDir(const std::filesystem::path& program = runningProgram());

// For the programs that run in their play directory (quillbrook,
// quillbrook-words): moves into the directory choosePlayDir() chooses and
// answers it; nothing when nothing was chosen and the current directory stays
// (such a program then says noPlayDirNote on standard error).  Throws
// std::filesystem::filesystem_error when the per-user folder could not be
// prepared or entered.
std::optional<std::filesystem::path>
enterPlayDir(const std::filesystem::path& program = runningProgram());

inline constexpr const char* noPlayDirNote =
    "the current directory holds no Quillbrook/data folder and no installed world was found "
    "beside the program; the current directory is used as it is";

} // namespace qb
