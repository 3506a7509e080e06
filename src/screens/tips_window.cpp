// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/tips_window.h"

#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/scroll_bars.h"
#include "common/text.h"
#include "screens/game_screen.h"
#include "screens/shell.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>

namespace qb {

namespace {

using palette::kBeige;
using palette::kBrownOnDark;
using palette::kDarkGrey;

// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
constexpr int kWidth = 4890, kHeight = 3525;
// Rectangles are left, top, width, height. Neighbours share 15 twips: the counter ends at 720 +
// 255 = 975 while the tip starts at 960, and the tip ends at 1695 while the Czech box starts at
// 1680. Move one and its neighbour has to follow, or a gap shows.
constexpr TwipsRect kTipCount{480, 720, 3975, 255};
constexpr TwipsRect kTip{480, 960, 3975, 735};       // txtTips
constexpr TwipsRect kTipCzech{480, 1680, 3975, 735}; // txtTipCzech
constexpr TwipsRect kPrevious{2640, 2400, 255, 255}; // lblLeft
constexpr TwipsRect kNextTip{2880, 2400, 1335, 225}; // Label3 and its frame Shape1
constexpr TwipsRect kNext{4200, 2400, 255, 255};     // lblright
constexpr TwipsRect kShowTipsBox{480, 2880, 215, 215};
// Smaller than the 215 twips of the box around it. It is turned into pixels for the style sheet,
// which uses at least 9 however small the screen gets.
constexpr int kShowTipsTick = 195;                          // the box's tick square
constexpr TwipsRect kShowTipsCaption{720, 2880, 2055, 255}; // Label2
constexpr TwipsRect kClose{2670, 2790, 1695, 375};          // Label4
// Reaches past the window's right edge (4680 + 255 = 4935 against a width of 4890), so the hot
// spot covers the corner right up to the border.
constexpr TwipsRect kCloseCorner{4680, 0, 255, 255};        // Label1
} // namespace place

// Builds one of the two text boxes. The parent owns the box, so it is never deleted here. Selected
// text swaps the two colours, black on the text colour, which keeps it readable on the black
// ground.
QTextEdit* tipBox(QWidget* parent, const QString& name, QRect place, QColor text, bool locked) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(locked);
    box->setAcceptRichText(false);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    styleScrollBars(box);
    box->setFont(metrics::screenFont("Arial", 8.25, true));
    // Without this the editor would take Tab as a character to insert. In txtTips the event filter
    // sees Tab even earlier and steps to the next tip.
    box->setTabChangesFocus(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Highlight, text);
    pal.setColor(QPalette::HighlightedText, Qt::black);
    box->setPalette(pal);
    // The cursor of a scroll area is the one of its viewport; set on the box itself it would not
    // replace the text cursor.
    box->viewport()->setCursor(Qt::ArrowCursor);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    return box;
}

// A label without a caption: it draws no text and serves as a clickable area over the background
// picture.
LabelButton* hotSpot(QWidget* parent, const QString& name, QRect place) {
    auto* l = new LabelButton(QString(), parent);
    l->setObjectName(name);
    l->setGeometry(place);
    return l;
}

} // namespace

// Builds the controls first and fills them last, because showTip() writes into the counter and
// both text boxes. Child widgets created later lie above earlier ones, so the order of creation is
// also the stacking order. The tips are looked for from the current directory at the moment of
// construction.
FrmTips::FrmTips(Shell& shell)
    : DialogBase(shell, place::kWidth, place::kHeight), tips_(std::filesystem::current_path()) {
    using metrics::rectTw;
    setObjectName("frmTips");
    // Created first so that it lies beneath all other controls, and transparent to the mouse so
    // that it takes no events itself.
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/tips"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblTipCount_ = new QLabel(this);
    lblTipCount_->setObjectName("lblTipCount");
    lblTipCount_->setGeometry(rectTw(place::kTipCount));
    lblTipCount_->setAlignment(Qt::AlignCenter);
    lblTipCount_->setFont(metrics::screenFont("Arial", 9.75, true));
    setLabelColours(lblTipCount_, kBrownOnDark, kDarkGrey);

    txtTips_ = tipBox(this, "txtTips", rectTw(place::kTip), kBeige, true);
    // Not locked, unlike the English box. Whatever is typed here is replaced at the next step,
    // since showTip() sets both texts anew.
    txtTipCzech_ = tipBox(this, "txtTipCzech", rectTw(place::kTipCzech), kBrownOnDark, false);
    // The focused text box would use the arrow keys itself before the window's keyPressEvent() saw
    // them, so the window looks at its keys first.
    txtTips_->installEventFilter(this);

    lblLeft_ = hotSpot(this, "lblLeft", rectTw(place::kPrevious));
    // The hot spot has no caption, so a screen reader would have nothing to announce without this
    // name.
    lblLeft_->setAccessibleName("Previous tip");
    // The frame is created before Label3, which fills the same rectangle. The label therefore lies
    // on top and receives the clicks.
    shape1_ = new FrameBox(this);
    shape1_->setObjectName("Shape1");
    shape1_->setGeometry(rectTw(place::kNextTip));
    shape1_->setColour(kBeige);
    label3_ = new LabelButton("Next Tip", this);
    label3_->setObjectName("Label3");
    label3_->setGeometry(rectTw(place::kNextTip));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setFont(metrics::screenFont("Arial", 8.25, true));
    setLabelColours(label3_, kBeige);
    lblright_ = hotSpot(this, "lblright", rectTw(place::kNext));
    lblright_->setAccessibleName("Next tip");

    chkShowTips_ = new QCheckBox(this);
    chkShowTips_->setObjectName("chkShowTips");
    chkShowTips_->setGeometry(rectTw(place::kShowTipsBox));
    // The box grows with the screens; its ground is the slate blue.
    chkShowTips_->setStyleSheet(QString("QCheckBox { background-color: %2; }"
                                        " QCheckBox::indicator { width: %1px; height: %1px; }")
                                    .arg(std::max(9, metrics::px(place::kShowTipsTick)))
                                    .arg(palette::css(palette::kTipsCheckBack)));
    // Clicking the box must not draw the keyboard focus away from txtTips, where the event filter
    // catches the keys.
    chkShowTips_->setFocusPolicy(Qt::NoFocus);
    chkShowTips_->setCursor(handCursor());

    label2_ = new LabelButton("Show tips on start-up", this);
    label2_->setObjectName("Label2");
    label2_->setGeometry(rectTw(place::kShowTipsCaption));
    label2_->setFont(metrics::screenFont("Arial", 8.25, true));
    setLabelColours(label2_, palette::kBrownText);

    label4_ = new LabelButton("Close tips", this);
    label4_->setObjectName("Label4");
    label4_->setGeometry(rectTw(place::kClose));
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setFont(metrics::screenFont("Arial", 9.75, true));
    label4_->setFrameShape(QFrame::Box);
    label4_->setBoldOnHover(true);
    setLabelColours(label4_, kBeige);

    label1_ = hotSpot(this, "Label1", rectTw(place::kCloseCorner));

    connect(label3_, &LabelButton::clicked, this, &FrmTips::nextTip);
    connect(lblright_, &LabelButton::clicked, this, &FrmTips::nextTip);
    connect(lblLeft_, &LabelButton::clicked, this, &FrmTips::previousTip);
    // The signal is clicked and not toggled: setChecked() below does not emit clicked, so showing
    // the stored setting does not write it back.
    connect(chkShowTips_, &QCheckBox::clicked, this, &FrmTips::saveShowTips);
    connect(label2_, &LabelButton::clicked, this, &FrmTips::saveShowTips);
    connect(label4_, &LabelButton::clicked, this, &FrmTips::closeTips);
    connect(label1_, &LabelButton::clicked, this, &FrmTips::closeTips);

    // Opening: the tip of the day counts as shown until the title screen is
    // loaded again.
    frmControl().chkTipShown = true;
    // Ticked only for exactly "Yes"; any other value stays as it was read.
    chkShowTips_->setChecked(tips_.showTipsTicked());
    // Shows the next tip and remembers it.  A settings file that cannot be
    // written costs only that memory: the window works all the same.
    tips_.open();
    // Has to follow open(), which selects the tip that current() and counterText() report.
    showTip();
}

// Puts the focus into the English box, the one whose keys eventFilter() examines, so the arrows,
// Tab, Enter and Escape work at once.
void FrmTips::activated() {
    txtTips_->setFocus(Qt::OtherFocusReason);
}

void FrmTips::setCloseCaption(const QString& caption) {
    label4_->setText(caption);
}

// Draws the current state of tips_ without moving on; callers step first and then call this. When
// current() returns null the boxes show a notice in each language instead.
// QString::fromStdString() expects UTF-8, hence the conversion of the stored texts.
void FrmTips::showTip() {
    lblTipCount_->setText(QString::fromStdString(tips_.counterText()));
    if (const Tip* tip = tips_.current()) {
        txtTips_->setPlainText(QString::fromStdString(toUtf8(tip->english)));
        txtTipCzech_->setPlainText(QString::fromStdString(toUtf8(tip->czech)));
    } else {
        txtTips_->setPlainText("There are no tips.");
        txtTipCzech_->setPlainText(QString::fromUtf8("Žádné tipy nejsou k dispozici."));
    }
}

void FrmTips::nextTip() {
    tips_.next();
    showTip();
}

void FrmTips::previousTip() {
    tips_.previous();
    showTip();
}

void FrmTips::saveShowTips() {
    // The caption saves the box's state as the box does; it does not toggle.
    tips_.setShowTips(chkShowTips_->isChecked());
}

// The window is given up here, so code that runs after this call must not touch its members. The
// key handlers keep to that: handleKey() returns true straight away and its callers do nothing
// more.
void FrmTips::closeTips() {
    acting_ = true;
    shell_.closeOverGame(this);
}

// The one key table for both routes, the event filter and keyPressEvent(). True means the key is
// used up; false hands it on to the base class, so a new shortcut needs adding only here.
bool FrmTips::handleKey(int key) {
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Tab:
        nextTip();
        return true;
    case Qt::Key_Left:
        previousTip();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        closeTips();
        return true;
    default:
        return false;
    }
}

void FrmTips::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event->key())) DialogBase::keyPressEvent(event);
}

// Returning true stops the event before the text box sees it. Keys that handleKey() does not know
// go on to the box, so copying a selection, for instance, still works.
bool FrmTips::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTips_ && event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return DialogBase::eventFilter(watched, event);
}

} // namespace qb
