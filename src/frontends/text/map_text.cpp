// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/map_text.h"

#include "common/text.h"
#include "engine/map_notes.h"

namespace qb::text {

// Lists the visited rooms with their notes from the world in memory, and sets the current room's
// note by a round trip through the map's files. Listing only reads; setting saves the state,
// changes the data read back from disk, writes it out and has the game reload its notes.
std::vector<std::string> mapListing(const World& world) {
    std::vector<std::string> lines{"Places I have been to:"};
    for (int room = 1; room <= world.state.roomCount && room < kRoomKnownCells; ++room) {
        if (world.state.roomKnown[room] <= kNeverVisited) continue;
        const int slot = world.findRoomSlot(room);
        std::string line = "  " + toUtf8(slot >= 0 ? world.rooms[slot].name : std::string("?"));
        if (room == world.state.currentRoom) line += " (here)";
        const std::string note = decodeNote(world.state.roomNotes[room]);
        if (!note.empty()) {
            // A line break of the note is CR LF, a lone CR or a lone LF.
            std::string shown = ": ";
            for (std::size_t i = 0; i < note.size(); ++i) {
                if (note[i] == '\r' || note[i] == '\n') {
                    // Steps over the LF of a CR LF pair, so "a\r\nb" gives one indented line, not
                    // two.
                    if (note[i] == '\r' && i + 1 < note.size() && note[i + 1] == '\n') ++i;
                    shown += "\n      ";
                } else {
                    shown += note[i];
                }
            }
            line += toUtf8(shown);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string setCurrentRoomNote(Game& game, std::string_view note) {
    // The note is stored in data read back from disk, and that data also names the current room,
    // so the running game has to be saved first.
    game.saveState();
    MapData data = readMapData(game.world().root);
    storeNote(data, data.state.currentRoom, note);
    writeMapData(data);
    game.reloadNotes();
    const int slot = game.world().findRoomSlot(game.state().currentRoom);
    return slot >= 0 ? game.world().rooms[slot].name : std::string();
}

} // namespace qb::text
