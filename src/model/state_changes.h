// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changes to the game state that the command parser asks for.  The parser
// only reads the world; the engine applies what it hands back here after
// every analysis, before anything else reads the state.
#include "model/world.h"

#include <array>
#include <optional>

namespace qb {

struct StateChanges {
    // Item 108's new location when the analysis drew it (-24 .. -2).
    std::optional<int> randomItemLocation;
    // Items the player referred to here, in the inventory or worn: they
    // become familiar (cells 0..familiarCount-1).
    std::array<int, 3> familiarItems{};
    int familiarCount = 0;

    void clear() { *this = StateChanges(); }
    void markFamiliar(int item) {
        if (familiarCount < static_cast<int>(familiarItems.size()))
            familiarItems[familiarCount++] = item;
    }
};

// Writes the changes into the world's state.
void applyStateChanges(World& world, const StateChanges& changes);

} // namespace qb
