// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/load_save.h"

#include "app/control_flags.h"
#include "app/cursors.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"
#include "model/save_slots.h"
#include "model/world_files.h"
#include "model/world_loader.h"
#include "screens/game_screen.h"
#include "screens/shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

#include <filesystem>

namespace qb {

namespace {

using palette::kBeige;
using palette::kBrown;

// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
// The whole dialog in twips; the other places here are measured from its top left corner.
constexpr int kWidth = 4890, kHeight = 3510;
constexpr TwipsRect kSaveBanner{0, 0, 4440, 780};
constexpr TwipsRect kSubtitle{480, 780, 4215, 375}; // lblLittleLbl
// The first row's number and slot; each next row stands lower.
constexpr TwipsRect kFirstNumber{480, 1080, 480, 375};
// Starts where the number's cell ends (480 + 480 = 960), so number and slot read as one row.
constexpr TwipsRect kFirstSlot{960, 1080, 3375, 375};
// Rows are 375 high but stand 360 apart, so each overlaps the next by 15 twips. The fourth row
// starts at 1080 + 3 * 360 = 2160.
constexpr int kRowStep = 360;
// Written as right minus left and bottom minus top: 3840 wide and 1440 high, which is four row
// steps of 360.
constexpr TwipsRect kListFrame{480, 1080, 4320 - 480, 2520 - 1080};
constexpr TwipsRect kActionFrame{510, 2790, 1695, 375};
constexpr TwipsRect kCancelFrame{2670, 2790, 1695, 375};
constexpr TwipsRect kAction{480, 2800, 1695, 320}; // lblSaveLoad
constexpr TwipsRect kCancel{2640, 2800, 1695, 320};
constexpr TwipsRect kCloseCorner{4680, 0, 255, 255};
} // namespace place

// The working directory, asked for anew at each call. With the error_code overload a failure gives
// an empty path instead of an exception.
std::filesystem::path playDir() {
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

// A slot file that is there but cannot be read as a saved game (cut short,
// overwritten): listed as damaged rather than as empty.
constexpr const char* kDamagedSlot = "(damaged)";

// True only for a file that exists and yields no summary. A missing file, an unresolved name or a
// failing exists() gives false, so readSlots() then leaves the caption to slotCaption().
bool slotDamaged(int n) {
    const auto path = resolvePath(playDir(), slotFileName(n));
    std::error_code error;
    return path && std::filesystem::exists(*path, error) &&
           !readSlotSummary(playDir(), slotFileName(n));
}

// What went wrong, for whoever looks into the log; the player reads one
// plain sentence.
void logDetail(const std::string& what) {
    // Without a resolved path the detail is dropped silently; the player's message does not depend
    // on the log.
    if (auto path = resolvePath(playDir(), Game::kLogName))
        appendToFile(*path, "(save/load) " + what + "\r\n");
}

// The core's strings are in code page 1250 while QString::fromStdString() expects UTF-8, hence the
// conversion in between.
QString screenText(const std::string& cp1250) {
    return QString::fromStdString(toUtf8(cp1250));
}

LabelButton* rowLabel(QWidget* parent, const QString& text, QRect place) {
    auto* l = new LabelButton(text, parent);
    l->setGeometry(place);
    l->setFont(metrics::screenFont("Arial", 11.25, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelColours(l, kBeige, Qt::black);
    return l;
}

LabelButton* buttonLabel(QWidget* parent, const QString& text, QRect place, QColor colour) {
    auto* l = new LabelButton(text, parent);
    l->setGeometry(place);
    l->setFont(metrics::screenFont("Arial", 12, true));
    l->setAlignment(Qt::AlignCenter);
    setLabelColours(l, colour);
    return l;
}

// The width of the line is left to drawFrames(), which shows by it which button Return will press.
FrameBox* blackFrame(QWidget* parent, QRect place) {
    auto* f = new FrameBox(parent);
    f->setGeometry(place);
    f->setColour(Qt::black);
    return f;
}

} // namespace

FrmLoadSave::FrmLoadSave(Shell& shell, SaveLoadMode mode)
    : DialogBase(shell, place::kWidth, place::kHeight) {
    using metrics::rectTw;
    setObjectName("frmLoadSave");
    setMouseTracking(true);

    // Holds the mode as text and is never shown. It must exist before the first setMode() or
    // mode() call, as both go straight to this label.
    lblCaption_ = new QLabel(this);
    lblCaption_->setObjectName("lblCaption");
    lblCaption_->hide();

    // Created before the other visible controls, because Qt stacks later siblings above earlier
    // ones.
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/saveload"));
    // Lets mouse moves through to the dialog, whose mouseMoveEvent() marks the empty slots.
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    banner_ = new PictureBox(this);
    banner_->setObjectName("saveBanner");
    banner_->setGeometry(rectTw(place::kSaveBanner));
    banner_->setPicture(pictures::named("panels/save_banner"));
    banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until activated(), which shows it in save mode only.
    banner_->hide();

    subtitle_ = new QLabel(this);
    subtitle_->setObjectName("lblLittleLbl");
    subtitle_->setGeometry(rectTw(place::kSubtitle));
    subtitle_->setFont(metrics::screenFont("Arial", 12, true));
    // A label's text starts at its top: the list below overlaps its lower part.
    subtitle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setLabelColours(subtitle_, palette::kBrownText);

    for (int i = 0; i < 4; ++i) {
        const int down = place::kRowStep * i;
        numbers_[i] = rowLabel(this, QString(" %1:").arg(i + 1),
                               rectTw(metrics::shifted(place::kFirstNumber, 0, down)));
        numbers_[i]->setObjectName(QString("lblNumber%1").arg(i + 1));
        slots_[i] = rowLabel(this, QString(), rectTw(metrics::shifted(place::kFirstSlot, 0, down)));
        slots_[i]->setObjectName(QString("lblSlot%1").arg(i + 1));
        for (LabelButton* l : {numbers_[i], slots_[i]}) {
            // The lambda copies i, so each row keeps its own number; array indexes run 0..3, slot
            // numbers 1..4.
            connect(l, &LabelButton::clicked, this, [this, i] { chooseSlot(i + 1); });
            connect(l, &LabelButton::hovered, this, &FrmLoadSave::markEmptySlots);
        }
    }
    listFrame_ = new FrameBox(this);
    listFrame_->setGeometry(rectTw(place::kListFrame));
    listFrame_->setColour(kBrown);
    listFrame_->setLineWidth(1);

    // Both frames are made before their labels, so the labels lie on top and receive the clicks.
    actionFrame_ = blackFrame(this, rectTw(place::kActionFrame));
    cancelFrame_ = blackFrame(this, rectTw(place::kCancelFrame));
    action_ = buttonLabel(this, QString(), rectTw(place::kAction), kBrown);
    action_->setObjectName("lblSaveLoad");
    action_->setCursor(cursors::noDrop());
    cancel_ = buttonLabel(this, "Cancel", rectTw(place::kCancel), kBeige);
    cancel_->setObjectName("lblCancel");
    connect(action_, &LabelButton::clicked, this, &FrmLoadSave::performAction);
    connect(cancel_, &LabelButton::clicked, this, &FrmLoadSave::cancel);

    corner_ = new LabelButton(QString(), this);
    corner_->setObjectName("cornerHotSpot");
    corner_->setGeometry(rectTw(place::kCloseCorner));
    connect(corner_, &LabelButton::clicked, this, &FrmLoadSave::cancel);

    // The opener's mode: heading, action and subtitle.
    if (mode == SaveLoadMode::Save) {
        setMode(kSaveMode);
        action_->setText("Save");
        subtitle_->setText("Save as:");
    } else {
        setMode(kLoadMode);
        action_->setText("Load");
        subtitle_->setText("Saved games available:");
    }

    // Loading: the slots are read, "Cancel" is framed.
    readSlots();
    // No slot is chosen yet, so Return cancels until chooseSlot() moves the frame to the action
    // button.
    focusedButton = 2;
    drawFrames();
}

// The label's text is the dialog's state: callers compare it with the k...Mode constants, so any
// other text would match no branch.
QString FrmLoadSave::mode() const {
    return lblCaption_->text();
}

void FrmLoadSave::setMode(const QString& text) {
    lblCaption_->setText(text);
}

void FrmLoadSave::activated() {
    if (mode() == kSaveMode) banner_->show();
}

// The row texts serve as data too: chooseSlot() and markEmptySlots() compare them with kEmptySlot
// to tell whether a slot can be loaded.
void FrmLoadSave::readSlots() {
    for (int n = 1; n <= kSlotCount; ++n)
        slots_[n - 1]->setText(slotDamaged(n) ? QString(kDamagedSlot)
                                              : screenText(slotCaption(playDir(), n)));
}

void FrmLoadSave::drawFrames() {
    actionFrame_->setLineWidth(focusedButton == 1 ? 2 : 1);
    cancelFrame_->setLineWidth(focusedButton == 2 ? 2 : 1);
}

// Restores the colours only; selectedSlot keeps its value, and a caller that wants the choice
// dropped must clear it, as load() does on failure.
void FrmLoadSave::resetRows() {
    for (int i = 0; i < 4; ++i) {
        setLabelColours(numbers_[i], kBeige, Qt::black);
        setLabelColours(slots_[i], kBeige, Qt::black);
    }
}

// Keeps flag and colour in step. The cursor over the button is not changed here; chooseSlot() sets
// it.
void FrmLoadSave::setActionUsable(bool usable) {
    actionUsable_ = usable;
    setLabelColours(action_, usable ? kBeige : kBrown);
}

void FrmLoadSave::markEmptySlots() {
    if (mode() != kLoadMode) return;
    for (int i = 0; i < 4; ++i) {
        // Cursors are only set here, not put back, which is enough because the slot texts do not
        // change while the dialog is in load mode.
        if (slots_[i]->text() != kEmptySlot) continue;
        slots_[i]->setCursor(cursors::noDrop());
        numbers_[i]->setCursor(cursors::noDrop());
    }
}

void FrmLoadSave::mouseMoveEvent(QMouseEvent* event) {
    markEmptySlots();
    DialogBase::mouseMoveEvent(event);
}

// Clicks and keys both come through here, with n from 1 to 4.
void FrmLoadSave::chooseSlot(int n) {
    action_->setCursor(cursors::noDrop());
    // After a successful save the rows no longer respond, so one opening of the dialog saves at
    // most once.
    if (mode() == kSavedMode) return;
    // Saving accepts every slot, empty or filled; loading refuses an empty one, and an earlier
    // selection then stands.
    if (!(mode() == kSaveMode || (mode() == kLoadMode && slots_[n - 1]->text() != kEmptySlot)))
        return;
    resetRows();
    cancel_->setText("Cancel");
    setLabelColours(numbers_[n - 1], Qt::black, kBeige);
    setLabelColours(slots_[n - 1], Qt::black, kBeige);
    selectedSlot = n;
    setActionUsable(true);
    action_->setCursor(cursors::point());
    // Return now performs the action: pressing 3 and then Return in save mode saves into slot 3.
    focusedButton = 1;
    drawFrames();
}

void FrmLoadSave::performAction() {
    if (actionUsable_ && selectedSlot >= 1 && mode() == kSaveMode)
        save();
    else if (actionUsable_ && selectedSlot >= 1 && mode() == kLoadMode)
        load();
    // Last of all the game screen is enabled (the dialog may be gone by now
    // after a load; the screen then is the reloaded one).
    shell_.releaseGame();
}

void FrmLoadSave::save() {
    const int n = selectedSlot;
    // The summary comes from the state file, which is what will be copied, so the row can show its
    // new caption before the copy is made. If it cannot be read, a default summary is used.
    const auto state = readSlotSummary(playDir(), files::kStateFile);
    slots_[n - 1]->setText(screenText(slotCaption(state ? state : SlotSummary{})));
    setActionUsable(false);
    try {
        saveStateToSlot(playDir(), n);
    } catch (const DataError& e) {
        // The slot keeps what it held; the dialog claims nothing and the
        // player may try again or choose another slot.
        slots_[n - 1]->setText(screenText(slotCaption(playDir(), n)));
        // selectedSlot and the row's highlight were not touched, so the same slot can be tried
        // again at once.
        setActionUsable(true);
        logDetail(e.what());
        platform().showMessage(MessageIcon::Error,
                               QString("The game could not be saved in slot %1.").arg(n));
        return;
    }
    resetRows();
    cancel_->setText("Exit");
    // From here chooseSlot() returns early and performAction() neither saves nor loads.
    setMode(kSavedMode);
}

void FrmLoadSave::load() {
    // A copy is needed: the failure path sets selectedSlot to 0 before the message names the slot.
    const int n = selectedSlot;
    setActionUsable(false);
    FrmGameEnvironment* game = shell_.game();
    try {
        // The slot is read whole and checked against the world before the
        // state file is replaced; a broken slot leaves game and file alone.
        if (game && game->game()) {
            // A running game already holds the world to check against, so it is not read from disk
            // again.
            loadSlotIntoStateFile(playDir(), n, game->game()->world());
        } else {
            // Without a game the world is loaded just for this check. A DataError from loading it
            // ends in the same handler as one from the slot.
            World world = loadWorld(playDir(), LoadMode::NewGame);
            loadSlotIntoStateFile(playDir(), n, world);
        }
    } catch (const DataError& e) {
        resetRows();
        // Unlike a failed save, a failed load drops the choice and frames "Cancel". The mode stays
        // kLoadMode, so another slot can be chosen.
        selectedSlot = 0;
        focusedButton = 2;
        drawFrames();
        logDetail(e.what());
        platform().showMessage(
            MessageIcon::Error,
            QString("The saved game in slot %1 is damaged, so it cannot be loaded.").arg(n));
        return;
    }
    resetRows();
    cancel_->setText("Exit");
    setMode(kLoadedMode);

    acting_ = true;
    // The old screen goes first, since gameFromStateFile() expects its caller to have removed it.
    if (game) shell_.destroy(game);
    gameFromStateFile(shell_);
    shell_.destroy(this);
}

FrmGameEnvironment* gameFromStateFile(Shell& shell) {
    // Set before loadGame(), so that the request is already in place when the new screen is made.
    shell.navigation().setPendingLoad(PendingLoad::ReadStateFile);
    FrmGameEnvironment* fresh = shell.loadGame();
    // If no game came up, the transcript and the timer are skipped, but the refresh is still
    // marked and the result, possibly null, is returned.
    if (fresh && fresh->game()) {
        QTextEdit* transcript = fresh->txtResult();
        transcript->setFocus(Qt::OtherFocusReason);
        if (!transcript->toPlainText().isEmpty()) {
            // Ctrl+Home takes the text cursor to the start of the transcript. sendEvent() delivers
            // at once and does not take ownership, so the event can live on the stack.
            QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::ControlModifier);
            QApplication::sendEvent(transcript, &home);
        }
        fresh->startAfterLoadTimer();
    }
    shell.navigation().setRefreshPending(true);
    return fresh;
}

// Shared by the button, the corner, Escape, F9 and F10. Clearing the pending load ensures that no
// request outlives the dialog.
void FrmLoadSave::cancel() {
    shell_.navigation().setPendingLoad(PendingLoad::None);
    acting_ = true;
    shell_.closeOverGame(this);
}

void FrmLoadSave::keyPressEvent(QKeyEvent* event) {
    // Keys that move the frame between the buttons are tried first; one that is taken needs
    // nothing but a redraw of the frames.
    if (stepButtonFrame(event->key(), focusedButton, actionUsable_)) {
        drawFrames();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_F9:
    case Qt::Key_F10:
        cancel();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter press whichever button is framed.
        if (focusedButton == 2)
            cancel();
        else
            performAction();
        return;
    // The digit and the function key do the same as a click on the row, including the refusal of
    // empty slots when loading.
    case Qt::Key_1:
    case Qt::Key_F1:
        chooseSlot(1);
        return;
    case Qt::Key_2:
    case Qt::Key_F2:
        chooseSlot(2);
        return;
    case Qt::Key_3:
    case Qt::Key_F3:
        chooseSlot(3);
        return;
    case Qt::Key_4:
    case Qt::Key_F4:
        chooseSlot(4);
        return;
    default:
        DialogBase::keyPressEvent(event);
    }
}

} // namespace qb
