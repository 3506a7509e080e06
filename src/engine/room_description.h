// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room panel's text.
//
// The panel is rebuilt from scratch after every turn: the room's description
// (the default, the one for a room visited and left, or a variant chosen by
// the before-lines), what the player can see there, the ways out, and the
// texts the before-lines of this turn added.
#include "model/world.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

constexpr int kDirectionBack = 13; // exits 1..12 from the record, 13 "back"

// What the before-lines of this turn asked of the room panel.  Reset at the
// start of every before-line pass.
struct RoomEffects {
    int roomTextVariant = 0; // 1..4: the "at1:".."at4:" description
    int roomExitVariant = 0; // 1..4: the "ae1:" (1 and 4), "ae2:", "ae3:" exits
    int roomPictureVariant = 0;
    bool roomIsDark = false;
    std::string extraRoomText; // after the description, same paragraph
    std::string addedRoomText; // the last paragraph
};

// What the last description of the current room worked out; the built-in
// verbs move by it.
struct RoomView {
    std::string roomText;                         // the description chosen
    std::string exitDigits;                       // the 24-digit exit field in force
    std::array<int, 15> exits{};                  // 1..13, 0 for none
    std::array<std::string, 15> directionNames{}; // 1..13, "back " prefixed where it leads back
    int roomGroup = 0;
    int showExits = 0;
    std::string exitsSentence;
    std::string itemsSentence;
    std::string panelText; // the whole marked-up panel
    // The things the panel lists, in item order (none while it is dark).
    std::vector<int> listedItems;
    // Where the things sentence starts in panelText (after its "!p"), or
    // npos when the panel shows none.
    std::size_t thingsAt = std::string::npos;
};

// Adds the item's first-sight points ("ifs:1", "ifs:2", "ifs:3", each on its
// own) to the score and makes its mention state 0.
void firstSightScore(World& world, int item);

// Builds the room panel of the current room.  Marks the room visited, makes
// hidden items here familiar and scores first sightings (also in the dark).
// Throws CriticalError when the current room has no record.
RoomView describeRoom(World& world, const RoomEffects& effects);

// "north", ..., "out", "back" for 1..13.
const std::array<const char*, 14>& directionWords();

} // namespace qb
