// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/continue_question.h"

#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "common/data_error.h"
#include "common/text.h"
#include "model/autosave.h"
#include "model/world_loader.h"
#include "screens/load_save.h"
#include "screens/shell.h"
#include "screens/title_screen.h"

#include <QKeyEvent>
#include <QLabel>

#include <filesystem>

namespace qb {

namespace {

std::filesystem::path playDir() {
    std::error_code ec;
    return std::filesystem::current_path(ec);
}

// Where the controls stand, in twips: the quit question's panel made wide
// enough for a long room name, its two buttons under the question.
namespace place {
using metrics::TwipsRect;
constexpr int kWidth = 6090, kHeight = 1725;
constexpr TwipsRect kQuestion{180, 150, kWidth - 360, 960};
constexpr TwipsRect kYesFrame{900, 1170, 1695, 375};
constexpr TwipsRect kNoFrame{3495, 1170, 1695, 375};
constexpr TwipsRect kYes{900, 1200, 1695, 300};
constexpr TwipsRect kNo{3495, 1200, 1695, 300};
// Centred as every dialog and lifted this far, so that it stands above the
// title's menu (which starts at 4725) instead of over "Start a new game".
constexpr int kLift = 700;
} // namespace place

} // namespace

QString continueQuestion(const std::string& roomName, int score) {
    return QString("Continue your last game in %1 (%2%)?")
        .arg(QString::fromStdString(toUtf8(roomName)))
        .arg(score);
}

FrmContinue::FrmContinue(Shell& shell, const QString& question)
    : DialogBase(shell, place::kWidth, place::kHeight) {
    setObjectName("frmContinue");
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/continue"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    question_ = new QLabel(question, this);
    question_->setObjectName("question");
    question_->setGeometry(metrics::rectTw(place::kQuestion));
    question_->setFont(metrics::screenFont("Liberation Serif", 14.25, true));
    question_->setAlignment(Qt::AlignCenter);
    question_->setWordWrap(true);
    setLabelColours(question_, QColor(0x40, 0x00, 0x00));
    question_->setAttribute(Qt::WA_TransparentForMouseEvents);

    yesFrame_ = keyboardFrame(this, metrics::rectTw(place::kYesFrame));
    noFrame_ = keyboardFrame(this, metrics::rectTw(place::kNoFrame));
    yes_ = dialogLabel(this, "YES", metrics::rectTw(place::kYes));
    yes_->setObjectName("yesButton");
    no_ = dialogLabel(this, "NO", metrics::rectTw(place::kNo));
    no_->setObjectName("noButton");
    connect(yes_, &LabelButton::clicked, this, &FrmContinue::answerYes);
    connect(no_, &LabelButton::clicked, this, &FrmContinue::answerNo);
    drawFrames();
    placeAboveTheMenu();
    // The frame centres its screens again when it changes size; then lift.
    connect(frame(), &MdiBlack::resized, this, &FrmContinue::placeAboveTheMenu);
}

void FrmContinue::placeAboveTheMenu() {
    centreInFrame();
    move(x(), y() - metrics::sizeTw(0, place::kLift).height());
}

void FrmContinue::drawFrames() {
    yesFrame_->setLineWidth(focusedButton == 1 ? 2 : 1);
    noFrame_->setLineWidth(focusedButton == 2 ? 2 : 1);
}

void FrmContinue::answerYes() {
    focusedButton = 1;
    drawFrames();
    acting_ = true;
    try {
        const World world = loadWorld(playDir());
        loadAutosaveIntoStateFile(playDir(), world);
    } catch (const DataError& e) {
        // Changed or damaged since the question was asked.
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(e.what())));
        close();
        return;
    }
    // The tip of the day belongs to a new game, not over a continued one.
    frmControl().chkTipShown = true;
    if (FrmIntroScreen* title = shell_.title()) shell_.destroy(title);
    gameFromStateFile(shell_);
    shell_.destroy(this);
}

void FrmContinue::answerNo() {
    focusedButton = 2;
    drawFrames();
    acting_ = true;
    removeAutosave(playDir()); // a new game on purpose
    shell_.loadStory();
    if (FrmIntroScreen* title = shell_.title()) shell_.destroy(title);
    shell_.destroy(this);
}

void FrmContinue::close() {
    acting_ = true;
    FrmIntroScreen* title = shell_.title();
    shell_.destroy(this);
    if (title) shell_.activate(title);
}

void FrmContinue::keyPressEvent(QKeyEvent* event) {
    if (!answerKey(
            event->key(), focusedButton, [this] { drawFrames(); }, [this] { answerYes(); },
            [this] { answerNo(); }, [this] { close(); }))
        DialogBase::keyPressEvent(event);
}

void FrmContinue::lostFocus(QWidget*) {
    acting_ = true;
    shell_.destroy(this);
}

bool offerToContinue(Shell& shell) {
    const std::filesystem::path root = playDir();
    if (!autosaveExists(root)) return false;
    AutosavedGame kept;
    try {
        const World world = loadWorld(root);
        try {
            kept = checkAutosave(root, world);
        } catch (const DataError& damaged) {
            std::string keptAs;
            try {
                keptAs = setAutosaveAside(root);
            } catch (const DataError& renaming) {
                keptAs = "it is (" + std::string(renaming.what()) + ")";
            }
            platform().showMessage(
                MessageIcon::Error,
                QString::fromStdString(toUtf8(damagedAutosaveNote(damaged.what(), keptAs))));
            return false;
        }
    } catch (const DataError&) {
        return false; // bad world data: the new game's screen says what is wrong
    }
    auto* dialog = new FrmContinue(shell, continueQuestion(kept.roomName, kept.score));
    shell.activate(dialog);
    return true;
}

} // namespace qb
