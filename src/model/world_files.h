// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the files the game reads and writes, relative to the working
// directory, as the system writes them.
namespace qb::files {

inline constexpr const char* kItems = "Quillbrook\\data\\items.dat";
inline constexpr const char* kRooms = "Quillbrook\\data\\rooms.dat";
inline constexpr const char* kCommands = "Quillbrook\\data\\commands.dat";
inline constexpr const char* kBeforeLines = "Quillbrook\\data\\beforecom.dat";
inline constexpr const char* kWords = "Quillbrook\\data\\WordID.dat";
inline constexpr const char* kVerbs = "Quillbrook\\data\\verbs.dat";
inline constexpr const char* kOtherWords = "Quillbrook\\data\\otherword.dat";
inline constexpr const char* kIni = "Quillbrook\\data\\ini.dat";
inline constexpr const char* kInitialState = "Quillbrook\\data\\initial.dat";
inline constexpr const char* kStateFile = "Quillbrook\\data\\quicksave.dat";
inline constexpr const char* kNotesHandBack = "Quillbrook\\data\\quicksavenotes.dat";
inline constexpr const char* kLog = "Quillbrook\\data\\log.txt";
inline constexpr const char* kTips = "Quillbrook\\data\\tips.dat";
inline constexpr const char* kSaveSlotPattern = "Quillbrook\\saved\\saved%d.sav"; // 1..4
// The game as it stood after the last turn (model/autosave.h).
inline constexpr const char* kAutosave = "Quillbrook\\saved\\autosave.sav";

} // namespace qb::files
