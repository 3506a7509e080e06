// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/title_screen.h"

#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/splash.h"
#include "screens/continue_question.h"
#include "screens/game_screen.h"
#include "screens/shell.h"

#include <QKeyEvent>

#include <vector>

namespace qb {

namespace {
// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
// The menu's backdrop unrolls downwards from its top; its picture is drawn
// at the full height throughout.
constexpr TwipsRect kBackdrop{7830, 4725, 3810, 3435};
// The backdrop's height at each step of the unrolling.
constexpr int kBackdropHeights[4] = {850, 1650, 2500, 3452};
constexpr TwipsRect kItems[4] = {
    {7920, 4860, 3300, 450},
    {7920, 5700, 3300, 450},
    {7920, 6540, 3300, 450},
    {7920, 7350, 3300, 465},
};
constexpr TwipsRect kVersion{9720, 8745, 1935, 255};
constexpr TwipsRect kCloseCorner{11640, 0, 375, 298};
} // namespace place

constexpr const char* kItemCaptions[4] = {"Start a new game", "Load a saved game", "About the game",
                                          "Exit"};
} // namespace

FrmIntroScreen::FrmIntroScreen(Shell& shell)
    : Screen(shell.frame(), metrics::kScreenWidthTw, metrics::kScreenHeightTw), shell_(shell) {
    setObjectName("frmIntroScreen");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);

    // 1. Background picture; the screen is centred by Screen.
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::picBck());
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    backdrop_ = new PictureBox(this);
    backdrop_->setObjectName("menuBackdrop");
    backdrop_->setPicture(pictures::named("backgrounds/menu_backdrop"));
    backdrop_->setDrawSize(metrics::sizeTw(place::kBackdrop.width, place::kBackdrop.height));
    backdrop_->setAttribute(Qt::WA_TransparentForMouseEvents);
    backdrop_->hide();

    for (int i = 0; i < 4; ++i) {
        auto* b = new LabelButton(kItemCaptions[i], this);
        b->setObjectName(QString("lblButton%1").arg(i + 1));
        b->setGeometry(metrics::rectTw(place::kItems[i]));
        b->setFont(metrics::screenFont("Arial", 15.75));
        b->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        setLabelColours(b, palette::kBeige);
        b->setBoldOnHover(true);
        b->hide();
        buttons_[i] = b;
    }
    connect(buttons_[0], &LabelButton::clicked, this, &FrmIntroScreen::startNewGame);
    connect(buttons_[1], &LabelButton::clicked, this, &FrmIntroScreen::loadSavedGame);
    connect(buttons_[2], &LabelButton::clicked, this, &FrmIntroScreen::aboutTheGame);
    connect(buttons_[3], &LabelButton::clicked, &shell_, &Shell::endProgram);

    version_ = new QLabel("version 1.2.0", this);
    version_->setGeometry(metrics::rectTw(place::kVersion));
    version_->setFont(metrics::screenFont("Arial", 8.25));
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabelColours(version_, palette::kDarkRed);
    version_->setAttribute(Qt::WA_TransparentForMouseEvents);

    corner_ = new LabelButton(QString(), this);
    corner_->setObjectName("cornerHotSpot");
    corner_->setGeometry(metrics::rectTw(place::kCloseCorner));
    connect(corner_, &LabelButton::clicked, &shell_, &Shell::endProgram);

    tmrLoadMenu.setInterval(100);
    connect(&tmrLoadMenu, &QTimer::timeout, this, &FrmIntroScreen::menuTick);

    // 2. During the start-up sequence the splash's second timer takes over.
    if (shell_.navigation().startUp() == StartUp::Running && shell_.splash())
        shell_.splash()->timer2.start();

    // 3.
    setBackdropHeight(place::kBackdropHeights[0]);
    frmControl().chkTipShown = false;
    menuStep = 0;
}

void FrmIntroScreen::activated() {
    shell_.navigation().setActiveScreen(FullScreen::Title);
}

void FrmIntroScreen::setBackdropHeight(int twips) {
    backdropHeightTw_ = twips;
    backdrop_->setGeometry(metrics::rectTw(
        {place::kBackdrop.left, place::kBackdrop.top, place::kBackdrop.width, twips}));
}

void FrmIntroScreen::menuTick() {
    ++menuStep;
    switch (menuStep) {
    case 2:
        setBackdropHeight(place::kBackdropHeights[0]);
        backdrop_->show();
        buttons_[0]->show();
        break;
    case 3:
        setBackdropHeight(place::kBackdropHeights[1]);
        buttons_[1]->show();
        break;
    case 4:
        setBackdropHeight(place::kBackdropHeights[2]);
        buttons_[2]->show();
        break;
    case 5:
        setBackdropHeight(place::kBackdropHeights[3]);
        buttons_[3]->show();
        tmrLoadMenu.stop();
        break;
    default:
        break;
    }
    // The labels stay above the growing backdrop.
    for (auto* b : buttons_)
        b->raise();
    corner_->raise();
}

void FrmIntroScreen::allRegular() {
    for (auto* b : buttons_)
        b->setBold(false);
}

void FrmIntroScreen::mouseMoveEvent(QMouseEvent* event) {
    allRegular();
    Screen::mouseMoveEvent(event);
}

void FrmIntroScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        shell_.endProgram();
        return;
    }
    if (keyboardChoice(event->key())) return;
    Screen::keyPressEvent(event);
}

// The menu from the keyboard: Down and Up move the bold mark over the items
// shown, Enter (or Space) chooses the marked one.
bool FrmIntroScreen::keyboardChoice(int key) {
    std::vector<int> shown;
    int marked = -1;
    for (int i = 0; i < int(buttons_.size()); ++i) {
        if (!buttons_[i]->isVisible()) continue;
        // marked is a position in shown, not in buttons_, so the menu can be used while it is
        // still unrolling. If several labels are bold, the last one counts.
        if (buttons_[i]->isBold()) marked = int(shown.size());
        shown.push_back(i);
    }
    if (shown.empty()) return false;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int n = int(shown.size());
        // With no mark, Down starts at the first item and Up at the last. Otherwise the step wraps
        // round: with n = 4 and marked = 0, Up gives (0 + 3) % 4 = 3. Adding n - 1 instead of
        // subtracting 1 keeps the value from going negative.
        const int next = marked < 0 ? (key == Qt::Key_Down ? 0 : n - 1)
                                    : (marked + (key == Qt::Key_Down ? 1 : n - 1)) % n;
        allRegular();
        buttons_[shown[next]]->setBold(true);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a mark the key counts as unused and goes on to Screen::keyPressEvent.
        if (marked < 0) return false;
        // The handler may pass this screen to shell_.destroy, so no member is used after the
        // signal.
        emit buttons_[shown[marked]]->clicked();
        return true;
    default:
        return false;
    }
}

void FrmIntroScreen::startNewGame() {
    if (offerToContinue(shell_)) return; // the last game was kept: continue it?
    shell_.loadStory();
    shell_.destroy(this);
}

void FrmIntroScreen::loadSavedGame() {
    // The game starts as a new game and, once it is up, brings up the load
    // dialog over it (that dialog is prepared by the save/load screen).
    shell_.navigation().setPendingLoad(PendingLoad::AskForSlot);
    shell_.loadGame();
    shell_.holdGame();
    shell_.destroy(this);
}

void FrmIntroScreen::aboutTheGame() {
    // The help pages take over the screen; without them the title stays.
    if (!shell_.openHelpPages(HelpOpener::Title)) return;
    shell_.destroy(this);
}

} // namespace qb
