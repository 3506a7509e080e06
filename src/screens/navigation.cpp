// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/navigation.h"

#include "app/control_flags.h"

namespace qb {

// Each enum setter stores the new state, then uses the enumerator's value as an index into its
// text table, so the table must keep the enum's declaration order.
void Navigation::setStartUp(StartUp stage) {
    startUp_ = stage;
    // The texts are not the enumerators' own numbers: AtTitle has value 1 and picks "0".
    static const char* const texts[] = {"1", "0", "2"};
    frmControl().lblIntro = texts[static_cast<int>(stage)];
}

void Navigation::setActiveScreen(FullScreen screen) {
    activeScreen_ = screen;
    static const char* const texts[] = {"opened win", "IntroScreen", "BegiScreen",
                                        "GameEnvironment", "EndScreen"};
    // Nothing checks this index, so a new FullScreen enumerator needs its text at the matching
    // position.
    frmControl().lblOpWin = texts[static_cast<int>(screen)];
}

void Navigation::setHelpOpener(HelpOpener opener) {
    helpOpener_ = opener;
    static const char* const texts[] = {"Label2", "Intro", "Game"};
    frmControl().lblFromWhere = texts[static_cast<int>(opener)];
}

void Navigation::setPendingLoad(PendingLoad step) {
    pendingLoad_ = step;
    // None, value 0, blanks the label.
    static const char* const texts[] = {"", "Load", "Loading..."};
    frmControl().lblHidden = texts[static_cast<int>(step)];
}

void Navigation::setRefreshPending(bool pending) {
    refreshPending_ = pending;
    frmControl().lblLoaded = pending ? "yes" : "no";
}

} // namespace qb
