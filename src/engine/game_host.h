// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a host of the game must do at once, while a call into the game is
// still running: only the critical error.  Everything else a call changes
// or asks for (repaints, pictures, screens, the victory timer) comes back in
// its TurnResult (game.h) for the host to carry out after the call.
#include <string_view>

namespace qb {

// Which picture the picture box shows.
struct PictureChoice {
    enum class Kind {
        Room,        // the room's own picture; number = room number
        Alternative, // an alternative picture chosen by the scripts; number 1..28
        Dark,        // the picture of darkness; number unused
    };
    Kind kind = Kind::Room;
    int number = 1;

    bool operator==(const PictureChoice&) const = default;
};

enum class SaveLoadMode {
    Save, // heading "Save the Game", button "Save", field label "Save as:"
    Load, // heading "Load a Saved Game", button "Load", list label "Saved games available:"
};

class GameHost {
  public:
    virtual ~GameHost() = default;

    // The current room has no record: show "Critical error has occured." in
    // an error box and end the program.  The Game refuses every later call,
    // so nothing the interrupted call changed is shown.
    virtual void criticalError(std::string_view message) = 0;
};

} // namespace qb
