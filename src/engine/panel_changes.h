// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a call into the game changed on the room panel, for a front-end
// that shows only what is new: the paragraphs that were not there before
// and whether the things listed came or went.
#include "engine/game.h"
#include "engine/room_description.h"

#include <string>
#include <vector>

namespace qb {

// The panel as it stood when a call began.
struct PanelBefore {
    int room = 0;
    std::string panelText;
    std::vector<int> listedItems;
};

PanelBefore panelBefore(const RoomView& view, int currentRoom);

// Fills result's roomPanelChanged, thingsChanged, newPanelParagraphs and
// thingsParagraph; roomEntered when the player stands in another room.
void notePanelChanges(TurnResult& result, const PanelBefore& before, const RoomView& now,
                      int currentRoom);

} // namespace qb
