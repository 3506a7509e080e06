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
// Builds the title screen and runs its start menu. The constructor creates the menu labels hidden
// and leaves tmrLoadMenu stopped; once that timer runs, menuTick counts menuStep up and uncovers
// one more item over a taller backdrop until the fourth is shown. A mouse click and a keyboard
// choice end in the same clicked signal, so both reach the same handler. Handlers that leave the
// title hand this screen to shell_.destroy as their last step.
constexpr int kBackdropLeft = 7830, kBackdropTop = 4725, kBackdropWidth = 3810,
              kBackdropFullHeight = 3435;
struct ItemPlace {
    const char* caption;
    int top;
    int height;
};
constexpr ItemPlace kItems[4] = {
    {"Start a new game", 4860, 450},
    {"Load a saved game", 5700, 450},
    {"About the game", 6540, 450},
    {"Exit", 7350, 465},
};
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
    // Mouse events pass through the picture to this screen; otherwise mouseMoveEvent would not see
    // moves over the background and could not clear the bold mark.
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    backdrop_ = new PictureBox(this);
    backdrop_->setObjectName("menuBackdrop");
    backdrop_->setPicture(pictures::named("backgrounds/menu_backdrop"));
    // The draw size is set once to the full height; later steps change only the widget's geometry
    // through setBackdropHeight.
    backdrop_->setDrawSize(metrics::sizeTw(kBackdropWidth, kBackdropFullHeight));
    backdrop_->setAttribute(Qt::WA_TransparentForMouseEvents);
    backdrop_->hide();

    for (int i = 0; i < 4; ++i) {
        auto* b = new LabelButton(kItems[i].caption, this);
        b->setObjectName(QString("lblButton%1").arg(i + 1));
        b->setGeometry(metrics::rectTw(7920, kItems[i].top, 3300, kItems[i].height));
        b->setFont(metrics::screenFont("Arial", 15.75));
        b->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        setLabelColours(b, palette::kBeige);
        b->setBoldOnHover(true);
        b->hide();
        buttons_[i] = b;
    }
    // buttons_ must keep the order of kItems, because the handlers are bound by index.
    connect(buttons_[0], &LabelButton::clicked, this, &FrmIntroScreen::startNewGame);
    connect(buttons_[1], &LabelButton::clicked, this, &FrmIntroScreen::loadSavedGame);
    connect(buttons_[2], &LabelButton::clicked, this, &FrmIntroScreen::aboutTheGame);
    connect(buttons_[3], &LabelButton::clicked, &shell_, &Shell::endProgram);

    version_ = new QLabel("version 1.2.0", this);
    version_->setGeometry(metrics::rectTw(9720, 8745, 1935, 255));
    version_->setFont(metrics::screenFont("Arial", 8.25));
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLabelColours(version_, palette::kDarkRed);
    version_->setAttribute(Qt::WA_TransparentForMouseEvents);

    corner_ = new LabelButton(QString(), this);
    corner_->setObjectName("cornerHotSpot");
    corner_->setGeometry(metrics::rectTw(11640, 0, 375, 298));
    connect(corner_, &LabelButton::clicked, &shell_, &Shell::endProgram);

    tmrLoadMenu.setInterval(100);
    connect(&tmrLoadMenu, &QTimer::timeout, this, &FrmIntroScreen::menuTick);

    // 2. During the start-up sequence the splash's second timer takes over.
    if (shell_.navigation().startUp() == StartUp::Running && shell_.splash())
        shell_.splash()->timer2.start();

    // 3.
    setBackdropHeight(850);
    frmControl().chkTipShown = false;
    menuStep = 0;
}

void FrmIntroScreen::activated() {
    shell_.navigation().setActiveScreen(FullScreen::Title);
}

// Must not run before backdrop_ exists. Left, top and width stay fixed, so the backdrop grows
// downwards only.
void FrmIntroScreen::setBackdropHeight(int twips) {
    backdropHeightTw_ = twips;
    backdrop_->setGeometry(metrics::rectTw(kBackdropLeft, kBackdropTop, kBackdropWidth, twips));
}

void FrmIntroScreen::menuTick() {
    ++menuStep;
    switch (menuStep) {
    // Step 1 shows nothing, so the first item appears on the second tick. Each height ends between
    // two items: 4725 + 850 = 5575 lies below the first label (4860 + 450 = 5310) and above the
    // second (5700).
    case 2:
        setBackdropHeight(850);
        backdrop_->show();
        buttons_[0]->show();
        break;
    case 3:
        setBackdropHeight(1650);
        buttons_[1]->show();
        break;
    case 4:
        setBackdropHeight(2500);
        buttons_[2]->show();
        break;
    case 5:
        setBackdropHeight(3452);
        buttons_[3]->show();
        // The last step stops the timer. Running the menu again needs menuStep back at 0, since
        // steps above 5 neither show an item nor stop the timer.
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
    FrmGameEnvironment* game = shell_.loadGame();
    if (game) game->stopFocusTimer();
    shell_.destroy(this);
}

void FrmIntroScreen::aboutTheGame() {
    // The help pages take over the screen; without them the title stays.
    if (!shell_.openHelpPages()) return;
    shell_.navigation().setHelpOpener(HelpOpener::Title);
    shell_.destroy(this);
}

} // namespace qb
