// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's screens and how they lead to one another: the splash, the
// frame window and every screen and dialog on it.  A screen is created when it
// is opened and destroyed when it is left; screens talk only through the
// shared flags, files and the operations here.
#include "engine/game_host.h"
#include "screens/navigation.h"
#include "screens/scroll_back.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace qb {

class MdiBlack;
class FrmSplash;
class Screen;
class FrmIntroScreen;
class FrmBegiScreen;
class FrmEndScreen;
class FrmGameEnvironment;
class FrmMenu;
class FrmQuit;
class FrmDictionary;
class FrmLoadSave;
class FrmTips;
class FrmAbout;
class FrmMap;

class Shell : public QObject {
    Q_OBJECT
  public:
    Shell();
    ~Shell() override;

    // Step 1 of the start-up: the splash shows and its first timer runs.
    void start();

    MdiBlack* frame() const { return frame_; }
    // Where the program stands between its screens (navigation.h).
    Navigation& navigation() { return navigation_; }
    // Every exchange shown since the program started, for scrolling back.
    ScrollBack& scrollBack() { return scrollBack_; }
    FrmSplash* splash() const;
    FrmIntroScreen* title() const;
    FrmBegiScreen* story() const;
    FrmEndScreen* victory() const;
    FrmGameEnvironment* game() const;
    FrmMenu* menu() const;
    FrmQuit* quit() const;
    FrmDictionary* dictionary() const;
    FrmLoadSave* loadSave() const;
    FrmTips* tips() const;
    FrmAbout* helpPages() const;
    FrmMap* map() const;

    // The title screen, as every return to it opens it: created, shown, with
    // its menu timer running.
    FrmIntroScreen* returnToTitle();
    // Creates the story screen (it shows itself after its timer).
    FrmBegiScreen* loadStory();
    // Creates and shows a game screen for a new game (or, while a load
    // waits for the state file to be read, for the saved one).
    FrmGameEnvironment* loadGame();
    // Creates the victory screen (it shows itself after its timer).
    FrmEndScreen* loadVictory();
    // The windows that open over the game (menu, quit, save/load, map, tips,
    // help pages from the menu): each holds the game screen (holdGame with
    // `disable`) and is given back by closeOverGame.
    FrmMenu* openMenu();
    // The quit dialog; from the close corner the game screen stays enabled
    // (a click into it closes the dialog).
    FrmQuit* openQuit(bool disableGame = true);

    // The save/load dialog in save or load mode; answers true (it is open).
    bool openSaveLoad(SaveLoadMode mode);
    // The map over a disabled game screen; false when it could not read its
    // files (it has said why and closed again).  The opener has written the
    // state file.
    bool openMap();
    // The tips window; F4 and the menu's "Tips" discard an open one first
    // and show the close label as "Back to Game".
    bool openTips(bool backToGame = false);
    // The help pages, opened from the title or over the game.
    bool openHelpPages(HelpOpener opener);
    // The dictionary screen (opened afresh, or brought to the front while it
    // is open) over whichever full-size screen is active.
    bool openDictionary();

    // Shows the screen in front, gives it the keyboard and runs its
    // activation.
    void activate(Screen* screen);
    // Hides the screen at once and deletes it once the current event is done.
    void destroy(Screen* screen);
    // A window opens over the game: the game screen stops pulling the
    // keyboard into its command box and, when `disable`, takes no input
    // until it is given back (closeOverGame).  Nothing without a game.
    void holdGame(bool disable = false);
    // The game screen takes input again while the window over it stays.
    void releaseGame();
    // The game screen in front of a window over it that lost the keyboard.
    void raiseGame();
    // Destroys a window opened over the game and gives the game screen back
    // the keyboard; returns the game screen (null when there is none).
    FrmGameEnvironment* closeOverGame(Screen* window);
    // A window over the game lost the keyboard to `now`: it goes, and a click
    // into the game screen counts as that screen's activation.
    void dropOverGame(Screen* window, QWidget* now);
    // "YES" to quitting: the game is kept for the title's continue question,
    // the title screen comes back and the game screen goes.
    void leaveGame();

    // The full-size screen that is active (navigation's active screen), null
    // when none is known.
    Screen* activeFullScreen() const;
    // A window opens over the active full-size screen (the dictionary): that
    // screen takes no input until it is given back.
    void holdActiveScreen();
    // Destroys the window over the active full-size screen and gives that
    // screen back the input and the keyboard.
    void closeOverActiveScreen(Screen* window);

    // The end of the program (title screen's Exit, corner and Escape).
    void endProgram();

  signals:
    // For tests and the screenshot run: a screen became active.
    void screenActivated(qb::Screen* screen);

  private:
    void splashTimer1();
    void splashTimer2();

    Navigation navigation_;
    ScrollBack scrollBack_;
    MdiBlack* frame_ = nullptr;
    QPointer<FrmSplash> splash_;
    QPointer<FrmIntroScreen> title_;
    QPointer<FrmBegiScreen> story_;
    QPointer<FrmEndScreen> victory_;
    QPointer<FrmGameEnvironment> game_;
    QPointer<FrmMenu> menu_;
    QPointer<FrmQuit> quit_;
    QPointer<FrmDictionary> dictionary_;
    QPointer<FrmLoadSave> loadSave_;
    QPointer<FrmTips> tips_;
    QPointer<FrmAbout> about_;
    QPointer<FrmMap> map_;
};

} // namespace qb
