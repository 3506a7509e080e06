// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/dialogs.h"

#include "app/control_flags.h"
#include "app/dict_find.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "screens/shell.h"

#include <QApplication>
#include <QKeyEvent>

namespace qb {

LabelButton* dialogLabel(QWidget* parent, const QString& caption, QRect place) {
    auto* l = new LabelButton(caption, parent);
    l->setGeometry(place);
    l->setFont(metrics::screenFont("Arial", 12, true));
    l->setAlignment(Qt::AlignCenter);
    setLabelColours(l, palette::kBeige);
    return l;
}

FrameBox* keyboardFrame(QWidget* parent, QRect place) {
    auto* f = new FrameBox(parent);
    f->setGeometry(place);
    f->setColour(palette::kBeige);
    return f;
}

// The signal reports focus changes in the whole program, so focusChanged() has to pick out the
// ones that leave this dialog. With the dialog as receiver, Qt drops the connection when the
// dialog is destroyed.
DialogBase::DialogBase(Shell& shell, int widthTw, int heightTw)
    : Screen(shell.frame(), widthTw, heightTw), shell_(shell) {
    setFocusPolicy(Qt::StrongFocus);
    connect(qApp, &QApplication::focusChanged, this, &DialogBase::focusChanged);
}

// Only a move between two widgets of this program counts as a loss. Qt passes a null `now` when
// the focus leaves the program, so switching to another program changes nothing, and a null `old`
// when it comes back. The dialog itself counts as inside, because it can hold the focus without
// any child having it.
void DialogBase::focusChanged(QWidget* old, QWidget* now) {
    if (acting_ || !now || !isVisible()) return;
    const bool wasInside = old && (old == this || isAncestorOf(old));
    const bool isInside = now == this || isAncestorOf(now);
    if (wasInside && !isInside) lostFocus(now);
}

// ---------------------------------------------------------------- menu

namespace {
// Where the menu's controls stand, in twips.
namespace menuPlace {
using metrics::TwipsRect;
constexpr int kWidth = 2745, kHeight = 5640;
// The first item and its keyboard frame; each next item stands lower.
constexpr TwipsRect kFirstItem{480, 760, 1750, 390};
constexpr TwipsRect kFirstFrame{510, 750, 1695, 375};
// The eighth item stands 600 * 7 = 4200 twips below the first: its top is 760 + 4200 = 4960 and
// its bottom 5350, still inside the height of 5640.
constexpr int kItemStep = 600;
constexpr TwipsRect kCloseCorner{2520, 0, 255, 255};
} // namespace menuPlace

constexpr const char* kMenuCaptions[8] = {"Resume",     "Save Game", "Load Game", "Game Map",
                                          "Dictionary", "About ",    "Tips",      "Quit"};
} // namespace

FrmMenu::FrmMenu(Shell& shell) : DialogBase(shell, menuPlace::kWidth, menuPlace::kHeight) {
    setObjectName("frmMenu");
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/menu"));
    // Clicks on the picture go through to the dialog instead of stopping at the background.
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (int i = 0; i < 8; ++i) {
        const int down = menuPlace::kItemStep * i;
        frames_[i] =
            keyboardFrame(this, metrics::rectTw(metrics::shifted(menuPlace::kFirstFrame, 0, down)));
        items_[i] = dialogLabel(this, kMenuCaptions[i],
                                metrics::rectTw(metrics::shifted(menuPlace::kFirstItem, 0, down)));
        items_[i]->setObjectName(QString("menuItem%1").arg(i + 1));
        // The index is captured by value because the loop is over when the click comes; perform()
        // counts from 1.
        connect(items_[i], &LabelButton::clicked, this, [this, i] { perform(i + 1); });
    }
    corner_ = new LabelButton(QString(), this);
    corner_->setObjectName("cornerHotSpot");
    corner_->setGeometry(metrics::rectTw(menuPlace::kCloseCorner));
    // The corner does the same as Escape and the first item.
    connect(corner_, &LabelButton::clicked, this, [this] { perform(1); });

    menuItem = 1;
    drawFrames();
}

void FrmMenu::drawFrames() {
    for (int i = 0; i < 8; ++i)
        frames_[i]->setLineWidth(i + 1 == menuItem ? 2 : 1);
}

// acting_ is set before the dialog closes, so that the focus going back to the game does not also
// run lostFocus().
void FrmMenu::resume() {
    items_[0]->setText("Resumed");
    acting_ = true;
    shell_.closeOverGame(this);
}

// Clicks, shortcuts and Enter all end here. Where an opener returns a bool, the menu is destroyed
// only on true; on false it stays, and acting_ is cleared so that a later loss of focus is noticed
// again. Numbers outside 1..8 do nothing.
void FrmMenu::perform(int n) {
    switch (n) {
    case 1:
        resume();
        return;
    case 2:
    case 3:
        acting_ = true;
        if (shell_.openSaveLoad(n == 2 ? SaveLoadMode::Save : SaveLoadMode::Load))
            shell_.destroy(this);
        acting_ = false;
        return;
    case 4:
        acting_ = true;
        if (shell_.openMap()) shell_.destroy(this);
        acting_ = false;
        return;
    case 5:
        // The menu stays open.
        DictFind::findWord("quillbrook");
        return;
    case 6:
        acting_ = true;
        if (shell_.openHelpPages(HelpOpener::Game)) shell_.destroy(this);
        acting_ = false;
        return;
    case 7:
        acting_ = true;
        if (shell_.openTips(true)) shell_.destroy(this);
        acting_ = false;
        return;
    case 8:
        // openQuit() gives no answer to test, so the menu goes in any case and acting_ stays set.
        acting_ = true;
        shell_.openQuit();
        shell_.destroy(this);
        return;
    default:
        return;
    }
}

void FrmMenu::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        perform(1);
        return;
    case Qt::Key_F4:
        perform(7);
        return;
    case Qt::Key_F5:
        perform(4);
        return;
    case Qt::Key_F9:
        perform(2);
        return;
    case Qt::Key_F10:
        perform(3);
        return;
    case Qt::Key_F12:
        perform(5);
        return;
    case Qt::Key_Tab:
    case Qt::Key_Down:
        // The frame wraps round: Down on item 8 goes to 1, and Up on item 1 goes to 8.
        menuItem = menuItem == 8 ? 1 : menuItem + 1;
        drawFrames();
        return;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        menuItem = menuItem == 1 ? 8 : menuItem - 1;
        drawFrames();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        perform(menuItem);
        return;
    default:
        DialogBase::keyPressEvent(event);
    }
}

// Another widget took the focus without an item being performed. Unlike resume(), this does not
// close the menu; it changes the caption and raises the game.
void FrmMenu::lostFocus(QWidget*) {
    items_[0]->setText("Resumed");
    shell_.raiseGame();
}

// ---------------------------------------------------------------- quit

namespace {
// Where the quit dialog's controls stand, in twips.
namespace quitPlace {
using metrics::TwipsRect;
constexpr int kWidth = 4890, kHeight = 1485;
constexpr TwipsRect kYesFrame{510, 750, 1695, 375};
constexpr TwipsRect kNoFrame{2670, 750, 1695, 375};
constexpr TwipsRect kYes{480, 780, 1695, 300};
constexpr TwipsRect kNo{2670, 780, 1695, 300};
} // namespace quitPlace
} // namespace

FrmQuit::FrmQuit(Shell& shell) : DialogBase(shell, quitPlace::kWidth, quitPlace::kHeight) {
    setObjectName("frmQuit");
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/quit"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    yesFrame_ = keyboardFrame(this, metrics::rectTw(quitPlace::kYesFrame));
    noFrame_ = keyboardFrame(this, metrics::rectTw(quitPlace::kNoFrame));
    yes_ = dialogLabel(this, "YES", metrics::rectTw(quitPlace::kYes));
    yes_->setObjectName("yesButton");
    no_ = dialogLabel(this, "NO", metrics::rectTw(quitPlace::kNo));
    no_->setObjectName("noButton");
    connect(yes_, &LabelButton::clicked, this, &FrmQuit::answerYes);
    connect(no_, &LabelButton::clicked, this, &FrmQuit::answerNo);

    // NO carries the frame at first, so an unthinking Enter keeps the game going.
    focusedButton = 2;
    drawFrames();
}

void FrmQuit::drawFrames() {
    yesFrame_->setLineWidth(focusedButton == 1 ? 2 : 1);
    noFrame_->setLineWidth(focusedButton == 2 ? 2 : 1);
}

void FrmQuit::answerYes() {
    focusedButton = 1;
    drawFrames();
    // Set before leaveGame(), because the focus may move while the game is being left and
    // lostFocus() would then drop the dialog a second way.
    acting_ = true;
    shell_.leaveGame();
    shell_.destroy(this);
}

void FrmQuit::answerNo() {
    focusedButton = 2;
    drawFrames();
    acting_ = true;
    shell_.closeOverGame(this);
}

// Returns true for a frame key even when the frame cannot move, so the caller still treats the key
// as used. Left and Right stop at the ends, while Tab and Backtab both swap the two. With
// firstUsable false, a frame on 2 stays there, but one on 1 can still move to 2.
bool stepButtonFrame(int key, int& framed, bool firstUsable) {
    switch (key) {
    case Qt::Key_Left:
        if (framed == 2 && firstUsable) framed = 1;
        return true;
    case Qt::Key_Right:
        if (framed == 1) framed = 2;
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (framed == 2 && firstUsable)
            framed = 1;
        else if (framed == 1)
            framed = 2;
        return true;
    default:
        return false;
    }
}

// Frame keys are tried first and redraw even if the frame stayed put. `framed` refers to the
// dialog's own field, so Enter answers what the last frame key left there. On false the caller
// passes the key on to its base class.
bool answerKey(int key, int& framed, const std::function<void()>& redraw,
               const std::function<void()>& yes, const std::function<void()>& no,
               const std::function<void()>& escape) {
    if (stepButtonFrame(key, framed)) {
        redraw();
        return true;
    }
    switch (key) {
    case Qt::Key_Escape:
        escape();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (framed == 1)
            yes();
        else
            no();
        return true;
    default:
        return false;
    }
}

void FrmQuit::keyPressEvent(QKeyEvent* event) {
    // One answer serves both NO and Escape: each returns to the game.
    const auto no = [this] { answerNo(); };
    if (!answerKey(
            event->key(), focusedButton, [this] { drawFrames(); }, [this] { answerYes(); }, no, no))
        DialogBase::keyPressEvent(event);
}

void FrmQuit::lostFocus(QWidget* now) {
    // Set first, so that focus moves caused by dropOverGame() do not come back here. `now` is
    // passed along because the focus already belongs to that widget.
    acting_ = true;
    shell_.dropOverGame(this, now);
}

} // namespace qb
