// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program stands between its screens: how far the start-up has
// come, which full-size screen was activated last, where the help pages were
// opened from, and the steps of loading a saved game.
//
// Shell owns the one instance and the screens read and change it there.
// Every change also writes the hidden label of the control form that shows
// it (frmControl(), app/control_flags.h), with the label's own texts:
// lblIntro, lblOpWin, lblFromWhere, lblHidden and lblLoaded.  The labels are
// only written here; nothing reads them back to decide what to do.

namespace qb {

// lblIntro: "1" while the start-up sequence runs, "0" back at the title,
// "2" once the game screen has loaded.
enum class StartUp { Running, AtTitle, GameLoaded };

// lblOpWin: "IntroScreen", "BegiScreen", "GameEnvironment", "EndScreen";
// "opened win" before the first.
enum class FullScreen { None, Title, Story, Game, Victory };

// lblFromWhere: "Intro" or "Game"; "Label2" before the help pages were
// first opened.
enum class HelpOpener { None, Title, Game };

// lblHidden: "Load" when the title asked for the load dialog once the game
// screen is up, "Loading..." while the game screen must read the state file,
// empty otherwise.
enum class PendingLoad { None, AskForSlot, ReadStateFile };

class Navigation {
  public:
    StartUp startUp() const { return startUp_; }
    FullScreen activeScreen() const { return activeScreen_; }
    HelpOpener helpOpener() const { return helpOpener_; }
    PendingLoad pendingLoad() const { return pendingLoad_; }
    // lblLoaded "yes": a saved game has just been loaded and the game screen
    // refreshes once; "no" otherwise.
    bool refreshPending() const { return refreshPending_; }

    void setStartUp(StartUp stage);
    void setActiveScreen(FullScreen screen);
    void setHelpOpener(HelpOpener opener);
    void setPendingLoad(PendingLoad step);
    void setRefreshPending(bool pending);

  private:
    StartUp startUp_ = StartUp::Running;
    FullScreen activeScreen_ = FullScreen::None;
    HelpOpener helpOpener_ = HelpOpener::None;
    PendingLoad pendingLoad_ = PendingLoad::None;
    bool refreshPending_ = false;
};

} // namespace qb
