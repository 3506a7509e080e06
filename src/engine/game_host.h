// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs from whoever shows it: the game screen of the Qt
// program, the terminal front-end and the tests each implement this.
//
// The engine never waits for the host: every call below is a notice or a
// request that the host carries out after the current turn (opening another
// screen, starting a timer) or at once (repainting).  Everything the host
// paints it reads back from the Game (game.h): the transcript lines, the room
// panel runs and the picture choice.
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

    // The room panel text was rebuilt (Game::roomPanel()): repaint it.
    virtual void roomPanelChanged() = 0;
    // The transcript was laid out again (Game::transcriptLines(), scroll
    // position back at the top): repaint the line boxes and the scroll bar.
    virtual void transcriptChanged() = 0;
    // The command input box is to be emptied.
    virtual void clearCommandInput() = 0;
    // Show this picture in the picture box now.
    virtual void showPicture(const PictureChoice& picture) = 0;

    // Screens the game asks for.  The state file has already been written
    // where the screen reads it.  Quit, save, load and the map disable the
    // game screen while they are open; the dictionary does not.
    virtual void openMap() = 0;
    virtual void openQuitDialog() = 0;
    virtual void openSaveLoadDialog(SaveLoadMode mode) = 0;
    virtual void openDictionary() = 0;
    // The game has just started and the world wants the tip of the day shown
    // (ini.dat line 2 is "Yes").  The host decides whether it was already
    // shown in this session.
    virtual void offerTipOfTheDay() = 0;

    // The game is won: stop pulling the focus into the input box and open
    // the victory screen two seconds from now.  The turn itself finishes
    // normally; Game::victoryPending() stays true.
    virtual void startVictoryTimer() = 0;

    // The current room has no record: show "Critical error has occured." in
    // an error box and end the program.  The Game refuses every later call.
    virtual void criticalError(std::string_view message) = 0;
};

} // namespace qb
