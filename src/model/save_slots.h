// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four save slots: "Quillbrook\saved\saved1.sav" .. "saved4.sav", each a
// copy of the state file up to its closing "!end".  The Qt dialog and the
// terminal front-end both go through these routines.
//
// A slot that is missing or whose first two fields cannot be read counts as
// empty: it is listed as "<empty>", can be saved into and not loaded.  A
// slot is loaded only after it has been read whole and found to fit the
// running world, so a broken slot never replaces the state file.
#include "model/state_file.h"
#include "model/world.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

constexpr int kSlotCount = 4;
// The text an empty slot holds as its first field (compared exactly).
inline constexpr const char* kEmptySlot = "<empty>";

// The file of slot 1..4, as the system writes it.
std::string slotFileName(int slot);

// The first two fields of a slot or state file: the room name and the score.
struct SlotSummary {
    std::string name;
    int score = 0;
};
// Nothing when the file is missing or its two fields cannot be read.
std::optional<SlotSummary> readSlotSummary(const std::filesystem::path& root,
                                           std::string_view fileName);

// The slot's label: the name, and unless the name is "<empty>", " (", the
// score with a blank for a sign when it is not negative, and "%)" -- for 35:
// "Saloon ( 35%)".  A missing or unreadable slot reads "<empty>".
std::string slotCaption(const std::optional<SlotSummary>& summary);
std::string slotCaption(const std::filesystem::path& root, int slot);

// Copies the state file into slot 1..4, atomically: after a failure or a
// crash the slot holds its old content whole.  A slot file the player made
// read-only is not replaced.  Throws DataError naming the file.
void saveStateToSlot(const std::filesystem::path& root, int slot);

// Reads slot 1..4 whole and checks that it is a complete state of `world`
// (every line of the layout, the closing "!end", the world's item and room
// counts).  Throws DataError naming the slot's file and what is wrong.
void checkSlotLoadable(const std::filesystem::path& root, int slot, const World& world);

// Checks the slot as above and only then copies it over the state file.  On
// any error the state file is left exactly as it was.
void loadSlotIntoStateFile(const std::filesystem::path& root, int slot, const World& world);

// The check behind both, for any file of the layout (a slot, the
// autosave): read whole, closed by "!end", fitting `world`, its current
// room a room of the world.  Throws DataError naming `fileName`.
StateLayout readLoadableGame(const std::filesystem::path& root, const std::string& fileName,
                             const World& world);

} // namespace qb
