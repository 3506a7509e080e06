// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/shell.h"

#include "app/control_flags.h"
#include "app/frame_window.h"
#include "app/platform.h"
#include "app/splash.h"
#include "common/paths.h"
#include "screens/dialogs.h"
#include "screens/dictionary_screen.h"
#include "screens/game_screen.h"
#include "screens/help_pages.h"
#include "screens/leaving.h"
#include "screens/load_save.h"
#include "screens/map_screen.h"
#include "screens/story_screens.h"
#include "screens/tips_window.h"
#include "screens/title_screen.h"

#include <filesystem>

namespace qb {

// Owns the frame and tracks the open screens, opening, stacking and closing them. start shows the
// splash, whose two timers load the title and then reveal it. Windows over the game follow one
// path: the open method discards an earlier instance, holds the game and activates the new window;
// closeOverGame destroys it, then enables and activates the game. Every activation made here goes
// through activate, and destroy clears the matching pointer, so a null pointer means that screen
// is not open.
Shell::Shell() {
    frame_ = new MdiBlack;
    keepGameOnLeaving(*this);
}

// The guarded pointers become null when their object dies, so deleting an absent splash does
// nothing. Deleting the frame takes along the screens that are still its children.
Shell::~Shell() {
    delete splash_;
    delete frame_;
}

FrmSplash* Shell::splash() const {
    return splash_;
}
FrmIntroScreen* Shell::title() const {
    return title_;
}
FrmBegiScreen* Shell::story() const {
    return story_;
}
FrmEndScreen* Shell::victory() const {
    return victory_;
}
FrmGameEnvironment* Shell::game() const {
    return game_;
}
FrmMenu* Shell::menu() const {
    return menu_;
}
FrmQuit* Shell::quit() const {
    return quit_;
}
FrmDictionary* Shell::dictionary() const {
    return dictionary_;
}
FrmLoadSave* Shell::loadSave() const {
    return loadSave_;
}
FrmTips* Shell::tips() const {
    return tips_;
}
FrmAbout* Shell::helpPages() const {
    return about_;
}
FrmMap* Shell::map() const {
    return map_;
}

void Shell::start() {
    // 1. The splash (above other windows) and the hidden control form: the
    // shared flags are one object that exists from here on.
    frmControl();
    splash_ = new FrmSplash;
    connect(&splash_->timer1, &QTimer::timeout, this, &Shell::splashTimer1);
    connect(&splash_->timer2, &QTimer::timeout, this, &Shell::splashTimer2);
    splash_->showCentred();
    splash_->timer1.start();
}

void Shell::splashTimer1() {
    // 2. The data pack, the frame window and the title screen (loaded, not
    // yet shown).
    splash_->timer1.stop();
    navigation_.setStartUp(StartUp::Running);
    auto pack = resolvePath(std::filesystem::current_path(), "Tutorix\\Data\\DataPack.dat");
    std::error_code ec;
    // The error code overload does not throw: a path that cannot be examined counts as no data
    // pack, and so does one that resolvePath could not resolve.
    frmControl().tutorixPresent = pack && std::filesystem::is_regular_file(*pack, ec);
    frame_->coverDisplay();
    title_ = new FrmIntroScreen(*this);
    title_->hide();
}

void Shell::splashTimer2() {
    // 4. The menu starts unrolling; the splash goes; frame and title show.
    if (title_) title_->tmrLoadMenu.start();
    if (splash_) {
        splash_->timer2.stop();
        splash_->close();
        splash_ = nullptr;
    }
    frame_->showFullScreen();
    frame_->raise();
    frame_->activateWindow();
    if (title_) activate(title_);
}

// The caller's own screen is not destroyed here. leaveGame and the story screens do that
// afterwards, so the title already stands in front when the old screen goes.
FrmIntroScreen* Shell::returnToTitle() {
    // The windows that stood over the game go with it: none of them may show
    // up again over the title or the next story.
    for (Screen* over : {static_cast<Screen*>(tips_), static_cast<Screen*>(menu_),
                         static_cast<Screen*>(loadSave_), static_cast<Screen*>(map_)})
        destroy(over);
    title_ = new FrmIntroScreen(*this);
    activate(title_);
    title_->tmrLoadMenu.start();
    return title_;
}

FrmBegiScreen* Shell::loadStory() {
    story_ = new FrmBegiScreen(*this);
    return story_;
}

FrmGameEnvironment* Shell::loadGame() {
    game_ = new FrmGameEnvironment(*this);
    // Unlike the story and victory screens, which wait for their timers, the game is activated
    // before this returns.
    if (game_) activate(game_);
    return game_;
}

FrmEndScreen* Shell::loadVictory() {
    victory_ = new FrmEndScreen(*this);
    return victory_;
}

FrmMenu* Shell::openMenu() {
    // destroy clears menu_ at once although the old object lives a little longer, so the
    // assignment below cannot be undone by the late deletion.
    if (menu_) destroy(menu_);
    holdGame(true);
    menu_ = new FrmMenu(*this);
    activate(menu_);
    return menu_;
}

FrmQuit* Shell::openQuit(bool disableGame) {
    if (quit_) destroy(quit_);
    holdGame(disableGame);
    quit_ = new FrmQuit(*this);
    activate(quit_);
    return quit_;
}

bool Shell::openSaveLoad(SaveLoadMode mode) {
    if (loadSave_) destroy(loadSave_);
    holdGame(true);
    loadSave_ = new FrmLoadSave(*this, mode);
    activate(loadSave_);
    return true;
}
bool Shell::openMap() {
    if (map_) destroy(map_);
    holdGame(true);
    map_ = new FrmMap(*this);
    activate(map_);
    // Activation reads the files and may already have closed the map, which leaves map_ null. The
    // pointer must therefore be tested before loaded() is called.
    return map_ && map_->loaded();
}
bool Shell::openTips(bool backToGame) {
    if (tips_) destroy(tips_);
    holdGame(true);
    tips_ = new FrmTips(*this);
    activate(tips_);
    if (backToGame) tips_->setCloseCaption("Back to Game");
    return true;
}
bool Shell::openHelpPages(HelpOpener opener) {
    if (about_) destroy(about_);
    navigation_.setHelpOpener(opener);
    // From the title there is no game to hold; the title itself is left enabled.
    if (opener == HelpOpener::Game) holdGame(true);
    about_ = new FrmAbout(*this);
    activate(about_);
    return true;
}
bool Shell::openDictionary() {
    // An open dictionary is used again, and the screen under it was held when it was first opened,
    // so holding happens just for a new one.
    if (!dictionary_) {
        holdActiveScreen();
        dictionary_ = new FrmDictionary(*this);
    }
    activate(dictionary_);
    return true;
}

// The order matters: the screen is visible and in front before it asks for the focus, and its
// activated() may move the focus on or even close the screen. Closing is possible in there because
// destroy postpones the deletion, so the pointer is still good for the signal.
void Shell::activate(Screen* screen) {
    if (!screen) return;
    screen->show();
    screen->raise();
    screen->setFocus(Qt::ActiveWindowFocusReason);
    screen->activated();
    emit screenActivated(screen);
}

// The focus timer stops in either case, otherwise it could pull the keyboard away from the new
// window. Without `disable` the game still takes clicks, which the quit dialog opened from the
// close corner relies on.
void Shell::holdGame(bool disable) {
    if (!game_) return;
    game_->stopFocusTimer();
    if (disable) game_->setEnabled(false);
}

void Shell::releaseGame() {
    if (game_) game_->setEnabled(true);
}

void Shell::raiseGame() {
    if (game_) game_->raise();
}

FrmGameEnvironment* Shell::closeOverGame(Screen* window) {
    FrmGameEnvironment* game = game_;
    destroy(window);
    if (game) {
        // Enabling comes before activating because Qt gives no focus to a disabled widget.
        game->setEnabled(true);
        activate(game);
    }
    return game;
}

// A null `now`, or a widget outside the game, just removes the window. Unlike closeOverGame this
// neither enables nor raises the game; it runs activated() directly, since the click has already
// moved the focus.
void Shell::dropOverGame(Screen* window, QWidget* now) {
    destroy(window);
    if (game_ && now && (now == game_ || game_->isAncestorOf(now))) game_->activated();
}

// Keeping the game must come first, while the game screen still exists, and the title is up before
// that screen is destroyed.
void Shell::leaveGame() {
    // The game is kept in the autosave; the title offers to continue it.
    if (game_) game_->keepGame();
    returnToTitle();
    if (game_) destroy(game_);
}

// The answer depends on each full-size screen recording itself in navigation from its activated().
// It can be null even for a known stage, when that screen has been destroyed since.
Screen* Shell::activeFullScreen() const {
    switch (navigation_.activeScreen()) {
    case FullScreen::Title:
        return title_;
    case FullScreen::Story:
        return story_;
    case FullScreen::Game:
        return game_;
    case FullScreen::Victory:
        return victory_;
    case FullScreen::None:
        break;
    }
    return nullptr;
}

void Shell::holdActiveScreen() {
    // The game goes through holdGame so that its focus timer stops as well; for the others
    // disabling is enough.
    if (navigation_.activeScreen() == FullScreen::Game)
        holdGame(true);
    else if (Screen* screen = activeFullScreen())
        screen->setEnabled(false);
}

void Shell::closeOverActiveScreen(Screen* window) {
    Screen* back = activeFullScreen();
    destroy(window);
    if (back) {
        back->setEnabled(true);
        activate(back);
    }
}

// May be called from the screen's own event handlers, because deleteLater waits for the event
// loop. Removing the parent detaches the screen from the frame. The member is cleared by hand
// since a QPointer becomes null only at the real deletion, and it is cleared only if it still
// points to this screen, so a newer instance stays known.
void Shell::destroy(Screen* screen) {
    if (!screen) return;
    screen->hide();
    screen->setParent(nullptr);
    screen->deleteLater();
    if (screen == title_)
        title_ = nullptr;
    else if (screen == story_)
        story_ = nullptr;
    else if (screen == victory_)
        victory_ = nullptr;
    else if (screen == game_)
        game_ = nullptr;
    else if (screen == menu_)
        menu_ = nullptr;
    else if (screen == quit_)
        quit_ = nullptr;
    else if (screen == dictionary_)
        dictionary_ = nullptr;
    else if (screen == loadSave_)
        loadSave_ = nullptr;
    else if (screen == tips_)
        tips_ = nullptr;
    else if (screen == about_)
        about_ = nullptr;
    else if (screen == map_)
        map_ = nullptr;
}

void Shell::endProgram() {
    platform().endProgram(0);
}

} // namespace qb
