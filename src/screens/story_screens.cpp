// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/story_screens.h"

#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/scroll_bars.h"
#include "app/selection_hand_off.h"
#include "common/text.h"
#include "engine/story_texts.h"
#include "screens/shell.h"
#include "screens/story_markup.h"

#include <QKeyEvent>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace qb {

namespace {
// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
// Builds the two story pages, the opening one and the victory one, on a shared base that lays out
// the picture, the text box, the button and the close corner. A page is created hidden; its
// constructor sets the text and starts the timer, and the timeout has the shell activate the page,
// which then records itself as the active full-size screen. setStory keeps the marked-up text and
// render turns its runs into formatted blocks. Leaving goes on to the game or back to the title,
// and the page destroys itself last.
constexpr int kScreenWidth = 12000, kScreenHeight = 9000;
// The text box ends at 5652 + 2415 = 8067, above the buttons at 8160, and the buttons end at 8160
// + 375 = 8535, level with the bottom of this frame.
constexpr TwipsRect kStoryFrame{480, 5640, 10935, 2895};
constexpr TwipsRect kStoryBox{600, 5652, 10695, 2415}; // rtbStory
// Both buttons share one centre: 4320 + 3255 / 2 and 5040 + 1815 / 2 are each 5947.5.
constexpr TwipsRect kStartButton{4320, 8160, 3255, 375};
constexpr TwipsRect kExitButton{5040, 8160, 1815, 375};
constexpr TwipsRect kCloseCorner{11640, 0, 375, 375};
} // namespace place
const QColor& kNormal = palette::kBrownText;
const QColor& kEmphasis = palette::kDarkRed;
} // namespace

StoryScreenBase::StoryScreenBase(Shell& shell, const QString& name, const QString& background,
                                 const QString& caption, metrics::TwipsRect buttonPlace,
                                 int timerMs)
    : Screen(shell.frame(), place::kScreenWidth, place::kScreenHeight), shell_(shell) {
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named(background));
    // Pointer moves pass through the picture to the screen, whose mouseMoveEvent takes the bold
    // off the button.
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    frameBox_ = new FrameBox(this);
    frameBox_->setGeometry(metrics::rectTw(place::kStoryFrame));
    frameBox_->setColour(palette::kBrown);

    rtbStory_ = new QTextEdit(this);
    rtbStory_->setObjectName("rtbStory");
    rtbStory_->setGeometry(metrics::rectTw(place::kStoryBox));
    rtbStory_->setReadOnly(true);
    rtbStory_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rtbStory_->setFrameShape(QFrame::NoFrame);
    rtbStory_->setStyleSheet("QTextEdit { background: transparent; }");
    rtbStory_->viewport()->setAutoFillBackground(false);
    rtbStory_->document()->setDocumentMargin(0);
    rtbStory_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rtbStory_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styleScrollBars(rtbStory_);
    rtbStory_->setMouseTracking(true);
    rtbStory_->viewport()->setMouseTracking(true);
    // Two filters are needed: mouse events arrive at the viewport, key presses at the text box
    // itself.
    rtbStory_->viewport()->installEventFilter(this);
    rtbStory_->installEventFilter(this);
    new SelectionHandOff(rtbStory_);

    button_ = new LabelButton(caption, this);
    button_->setObjectName("cmdButton");
    button_->setGeometry(metrics::rectTw(buttonPlace));
    button_->setFont(metrics::screenFont("Arial", 14.25, true));
    button_->setAlignment(Qt::AlignCenter);
    setLabelColours(button_, kNormal, palette::kBeige);
    button_->setBoldOnHover(true);

    corner_ = new LabelButton(QString(), this);
    corner_->setObjectName("cornerHotSpot");
    corner_->setGeometry(metrics::rectTw(place::kCloseCorner));
    connect(corner_, &LabelButton::clicked, this, &StoryScreenBase::returnToTitle);

    // The timer is only prepared here. The derived constructor starts it once the text is set, so
    // the page never appears empty.
    timer.setSingleShot(true);
    timer.setInterval(timerMs);
    connect(&timer, &QTimer::timeout, this, [this] {
        timer.stop();
        shell_.activate(this);
    });
    hide();
}

void StoryScreenBase::setStory(std::string text) {
    storyText_ = std::move(text);
    render();
}

// Rebuilds the whole box from storyText_, so it can run again at any time.
void StoryScreenBase::render() {
    rtbStory_->clear();
    QTextCursor cursor(rtbStory_->document());
    QTextCharFormat normal;
    normal.setFont(metrics::screenFont("Arial", 13, true));
    normal.setForeground(kNormal);
    QTextCharFormat emphasis = normal;
    emphasis.setForeground(kEmphasis);
    QTextCharFormat gap;
    gap.setFont(metrics::screenFont("Arial", 8));
    cursor.setBlockCharFormat(normal);
    const std::vector<StoryRun> runs = storyRuns(storyText_);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const StoryRun& run = runs[i];
        if (run.kind == StoryRun::Kind::ParagraphGap) {
            // A line feed in a small font: the next paragraph starts on a new
            // line, and an empty paragraph is a short empty line.  The line
            // feed that ends the text opens no line of its own (it would only
            // make the box scroll).
            if (i + 1 < runs.size()) cursor.insertBlock(QTextBlockFormat(), gap);
            continue;
        }
        cursor.insertText(QString::fromStdString(toUtf8(run.text)),
                          run.kind == StoryRun::Kind::Emphasis ? emphasis : normal);
    }
    // Inserting may leave the view further down, so the cursor and the scroll bar both go back to
    // the top.
    rtbStory_->moveCursor(QTextCursor::Start);
    rtbStory_->verticalScrollBar()->setValue(0);
}

// The stage is set before the title is created, so the title finds it in place. Destroying this
// screen comes last, and as the deletion is postponed, the button or corner that sent the click
// outlives its own signal.
void StoryScreenBase::returnToTitle() {
    shell_.navigation().setStartUp(StartUp::AtTitle);
    shell_.returnToTitle();
    shell_.destroy(this);
}

void StoryScreenBase::mouseMoveEvent(QMouseEvent* event) {
    button_->setBold(false);
    Screen::mouseMoveEvent(event);
}

bool StoryScreenBase::eventFilter(QObject* watched, QEvent* event) {
    // Moves over the text do not reach mouseMoveEvent reliably, so the bold is taken off here too.
    // The event is not consumed, and selecting text still works.
    if (event->type() == QEvent::MouseMove) button_->setBold(false);
    if (event->type() == QEvent::KeyPress && watched == rtbStory_) {
        // Keys typed in the story box belong to the screen.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The call is virtual, so on the opening page it reaches startTheGame. Returning true
            // stops the event here; otherwise it could travel from the box to the screen and be
            // handled twice.
            keyPressEvent(key);
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

FrmBegiScreen::FrmBegiScreen(Shell& shell)
    : StoryScreenBase(shell, "frmBegiScreen", "backgrounds/story", "START THE GAME",
                      place::kStartButton, 1000) {
    connect(button(), &LabelButton::clicked, this, &FrmBegiScreen::startTheGame);
    setStory(openingStoryText());
    timer.start();
}

void FrmBegiScreen::activated() {
    shell_.navigation().setActiveScreen(FullScreen::Story);
}

void FrmBegiScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        startTheGame();
        return;
    }
    StoryScreenBase::keyPressEvent(event);
}

// The game screen is created and activated first, so it already covers the story when the story
// goes.
void FrmBegiScreen::startTheGame() {
    shell_.loadGame();
    shell_.destroy(this);
}

FrmEndScreen::FrmEndScreen(Shell& shell)
    : StoryScreenBase(shell, "frmEndScreen", "backgrounds/victory", "EXIT", place::kExitButton,
                      2000) {
    // EXIT leads back to the title, just as the corner does; it does not end the program.
    connect(button(), &LabelButton::clicked, this, &StoryScreenBase::returnToTitle);
    // Three numbers 0..8 from the system's random generator.
    auto draw = [] { return int(QRandomGenerator::global()->bounded(9)); };
    // The initialisers run from left to right, so a, b and c are the first, second and third draw.
    // bounded(9) excludes 9 itself.
    const int a = draw(), b = draw(), c = draw();
    code_ = makeVictoryCode(a, b, c);
    // The code is wrapped in emphasis markers, so render shows it in the emphasis colour and the
    // words after it in the normal one.
    setStory(victoryStoryText() + "!i" + code_ + "i!  " + kVictoryCodePurpose);
    timer.start();
}

void FrmEndScreen::activated() {
    shell_.navigation().setActiveScreen(FullScreen::Victory);
}

} // namespace qb
