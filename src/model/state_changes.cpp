// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/state_changes.h"

namespace qb {

void applyStateChanges(World& world, const StateChanges& changes) {
    // Without a drawn location item 108 keeps the one it has; cells from familiarCount on hold no
    // item and stay unread.
    if (changes.randomItemLocation)
        world.state.itemLocation[kRandomItem] = *changes.randomItemLocation;
    for (int k = 0; k < changes.familiarCount; ++k)
        world.state.itemUnseen[changes.familiarItems[k]] = kFamiliar;
}

} // namespace qb
