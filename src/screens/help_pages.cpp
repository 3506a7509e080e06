// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_pages.h"

#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/rtf_text.h"
#include "app/scroll_bars.h"
#include "app/speech.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/rtf_reader.h"
#include "common/text.h"
#include "screens/game_screen.h"
#include "screens/learner_help_box.h"
#include "screens/shell.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextEdit>

#include <filesystem>

namespace qb {

namespace {

using palette::kBeige;
const QColor& kBrown = palette::kBrownText; // text on beige

// One row feeds both widgets of a tab: name and line become the object names of the label and its
// underline, left is in twips, and file is the path that showPage resolves and reads.
struct PageTab {
    const char* name;
    const char* line;
    const char* caption;
    int left;
    const char* file;
};
// The row order is the page index used by showPage, tab() and the Tab key. The left edges must
// rise from row to row, because paintEvent joins the right side of each tab to the left side of
// the next.
constexpr PageTab kTabs[FrmAbout::kPages] = {
    {"lblCred", "lneCred", "Credits", 480, "Quillbrook\\data\\About.dat"},
    {"lblForS", "lneForS", "For Students", 2520, "Quillbrook\\data\\ForStudents.dat"},
    {"lblProS", "lneProS", "Pro studenty", 4200, "Quillbrook\\data\\ProStudenty.dat"},
    {"lblHowT", "lneHowT", "How to Play", 6240, "Quillbrook\\data\\HowToPlay.dat"},
    {"lblJakH", "lneJakH", "Jak hrát", 7920, "Quillbrook\\data\\JakHrat.dat"},
    {"lblMarrowell", "lneMarrowell", "Marrowell", 9960, "Quillbrook\\data\\Marrowell.dat"},
};
// Where the controls stand, in twips (the tabs' left edges are in the table
// above).
namespace place {
using metrics::TwipsRect;
// A tab ends at 1440 + 375 = 1815, which is also the lower edge of its underline (1800 + 15), so
// the label and the underline share that strip.
constexpr int kTabTop = 1440, kTabWidth = 1575, kTabHeight = 375, kLineY = 1800;
constexpr int kTabLine = 15; // the underline's thickness
constexpr int kPageLeft = 480, kPageRight = 11520, kPageBottom = 8160;
constexpr TwipsRect kPage{600, 1810, 10920, 6350}; // txtInstructions
constexpr int kPageMargin = 90;
constexpr TwipsRect kPageLeftEdge{480, 1800, 135, 6375};
constexpr TwipsRect kBack{9960, kPageBottom, 1575, 375}; // "Close" under the page
// Under the page, left of "Close": the learner-help switch (its box is
// 300 high, centred on "Close"), and below it "Read aloud".
constexpr int kBoxesLeft = 600;
// Integer division: 8160 + (375 - 300) / 2 = 8160 + 37 = 8197 twips.
constexpr int kLearnerHelpTop = kPageBottom + (kBack.height - 300) / 2;
constexpr int kReadAloudTop = kPageBottom + kBack.height + 60;
constexpr TwipsRect kCloseCorner{11640, 0, 375, 375}; // lblClose
} // namespace place

// The thin lines around the page and the tabs (the tabs' own underlines are
// separate lines that the selected tab hides).
class HelpFrameLines : public QWidget {
  public:
    explicit HelpFrameLines(QWidget* parent) : QWidget(parent) {
        // The widget spans the whole screen and is raised above the tabs and "Close"; without this
        // it would take their clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        using metrics::px;
        QPainter p(this);
        // The pen grows with the screen scale but stays at least one pixel wide.
        p.setPen(QPen(kBeige, std::max(1.0, metrics::scale())));
        auto line = [&](int x1, int y1, int x2, int y2) {
            p.drawLine(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)));
        };
        using namespace place;
        for (int i = 0; i < FrmAbout::kPages; ++i) {
            // The last tab would end at 9960 + 1575 = 11535, past the page frame, so its right
            // side is clamped to 11520.
            const int l = kTabs[i].left, r = std::min(l + kTabWidth, kPageRight);
            line(l, kTabTop, r, kTabTop);
            line(l, kTabTop, l, kLineY);
            line(r, kTabTop, r, kLineY);
            // Only the stretch between two tabs is drawn here, for example 2055 to 2520 after the
            // first. The part beneath each tab is left open for its underline widget, and the last
            // tab already ends at the page's right edge.
            if (i + 1 < FrmAbout::kPages) line(r, kLineY, kTabs[i + 1].left, kLineY);
        }
        line(kPageLeft, kLineY, kPageLeft, kPageBottom);
        line(kPageRight, kLineY, kPageRight, kPageBottom);
        line(kPageLeft, kPageBottom, kPageRight, kPageBottom);
        // "Close" hangs under the page, outlined on three sides.
        const int bl = kBack.left, br = std::min(kBack.left + kBack.width, kPageRight),
                  bb = kBack.top + kBack.height;
        line(bl, kPageBottom, bl, bb);
        line(br, kPageBottom, br, bb);
        line(bl, bb, br, bb);
    }
};

// Makes a plain filled rectangle owned by its parent. Clicks pass through it, so an underline
// lying over a tab doesn't block that tab.
QWidget* solid(QWidget* parent, QRect place, QColor colour) {
    auto* w = new QWidget(parent);
    w->setGeometry(place);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

} // namespace

// Child widgets stack in creation order, so the background picture comes first and everything else
// is laid over it. All of them are owned by this screen through their parent pointer. showPage(0)
// has to stay at the end, since it uses the text box, the tabs and the underlines.
FrmAbout::FrmAbout(Shell& shell)
    : Screen(shell.frame(), metrics::kScreenWidthTw, metrics::kScreenHeightTw), shell_(shell) {
    using metrics::rectTw;
    setObjectName("frmAbout");
    setWindowTitle("About");
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::kDarkRed);
    setPalette(pal);

    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::named("panels/help"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    txtInstructions_ = new QTextEdit(this);
    txtInstructions_->setObjectName("txtInstructions");
    txtInstructions_->setGeometry(rectTw(place::kPage));
    txtInstructions_->setReadOnly(true);
    // Selectable with the mouse; no text cursor blinks in the page.
    txtInstructions_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtInstructions_->setFrameShape(QFrame::NoFrame);
    txtInstructions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styleScrollBars(txtInstructions_);
    txtInstructions_->setContextMenuPolicy(Qt::NoContextMenu);
    txtInstructions_->setUndoRedoEnabled(false);
    txtInstructions_->setTabChangesFocus(true);
    QPalette bp = txtInstructions_->palette();
    bp.setColor(QPalette::Base, kBeige);
    bp.setColor(QPalette::Text, kBrown);
    // Selected text swaps the two page colours.
    bp.setColor(QPalette::Highlight, kBrown);
    bp.setColor(QPalette::HighlightedText, kBeige);
    txtInstructions_->setPalette(bp);
    txtInstructions_->document()->setDocumentMargin(metrics::px(place::kPageMargin));
    // The page normally holds the keyboard focus, so its keys are caught by eventFilter before the
    // text box can use them.
    txtInstructions_->installEventFilter(this);

    // Fills the strip between the frame at 480 and the text box at 600. It reaches to 615,
    // overlapping the box by 15 twips so that rounding to pixels leaves no seam.
    solid(this, rectTw(place::kPageLeftEdge), kBeige);
    lines_frame_ = new HelpFrameLines(this);
    lines_frame_->setGeometry(rect());

    for (int i = 0; i < kPages; ++i) {
        auto* t = new LabelButton(QString::fromUtf8(kTabs[i].caption), this);
        t->setObjectName(kTabs[i].name);
        t->setGeometry(rectTw(kTabs[i].left, place::kTabTop, place::kTabWidth, place::kTabHeight));
        t->setFont(metrics::screenFont("Arial", 12, true));
        t->setAlignment(Qt::AlignCenter);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(t, &LabelButton::clicked, this, [this, i] { showPage(i); });
        tabs_[i] = t;
        lines_[i] = solid(
            this, rectTw(kTabs[i].left, place::kLineY, place::kTabWidth, place::kTabLine), kBeige);
        lines_[i]->setObjectName(kTabs[i].line);
        // At a small scale 15 twips could round to zero pixels and the underline would vanish, so
        // at least one pixel is kept.
        lines_[i]->setFixedHeight(std::max(1, metrics::px(place::kTabLine)));
    }

    lblBack_ = new LabelButton("Close", this);
    lblBack_->setObjectName("lblBack");
    lblBack_->setGeometry(rectTw(place::kBack));
    lblBack_->setFont(metrics::screenFont("Arial", 13.5, true));
    lblBack_->setAlignment(Qt::AlignCenter);
    lblBack_->setBoldOnHover(true);
    setLabelColours(lblBack_, kBeige);
    connect(lblBack_, &LabelButton::clicked, this, &FrmAbout::closePages);

    // Under the page, left of "Close": the switch of the help with near misses.
    learnerHelp_ = new LearnerHelpBox(this);
    learnerHelp_->move(metrics::pointTw(place::kBoxesLeft, place::kLearnerHelpTop));
    // Below it: "Read aloud" and its speed.
    (new ReadAloudBox(this))->move(metrics::pointTw(place::kBoxesLeft, place::kReadAloudTop));

    lblClose_ = new LabelButton(QString(), this);
    lblClose_->setObjectName("lblClose");
    lblClose_->setGeometry(rectTw(place::kCloseCorner));
    connect(lblClose_, &LabelButton::clicked, this, &FrmAbout::closePages);

    // The frame goes above the tabs, so the fill of the selected tab can't cover its outline; the
    // underlines then go above the frame.
    lines_frame_->raise();
    for (auto* line : lines_)
        line->raise();
    // Loading: the first page, with "Credits" selected.
    showPage(0);
}

void FrmAbout::activated() {
    txtInstructions_->setFocus(Qt::OtherFocusReason);
}

// Clears the selected look from every tab before giving it to tab i, so the earlier selection
// needn't be known. An index outside 0..5 changes nothing.
void FrmAbout::showPage(int i) {
    if (i < 0 || i >= kPages) return;
    for (int k = 0; k < kPages; ++k) {
        tabs_[k]->setAutoFillBackground(false);
        setLabelColours(tabs_[k], kBeige);
        lines_[k]->show();
    }
    RtfDocument page;
    // The file is looked up from the current working directory and read again each time its page
    // is shown.
    auto path = resolvePath(std::filesystem::current_path(), kTabs[i].file);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (bytes) {
        page = readRtf(*bytes);
    } else {
        // A file that can't be found or read becomes a one-paragraph page naming it, and its tab
        // is still selected.
        RtfParagraph missing;
        missing.runs.push_back(
            {std::string("This page is missing (") + toUtf8(kTabs[i].file) + ").", RtfCharStyle{}});
        page.paragraphs.push_back(std::move(missing));
    }
    setRtfContent(txtInstructions_->document(), page);
    // Puts the new page at its top, whatever the scroll position of the last one.
    txtInstructions_->moveCursor(QTextCursor::Start);
    setLabelColours(tabs_[i], kBrown, kBeige);
    lines_[i]->hide();
    selected_ = i;
}

void FrmAbout::closePages() {
    // Read before this screen goes: where it was opened from.
    const bool toTitle = shell_.navigation().helpOpener() == HelpOpener::Title;
    // The active screen decides how this one is closed, while the opener decides separately
    // whether the title comes back.
    const bool toGame = shell_.navigation().activeScreen() == FullScreen::Game;
    if (toGame)
        shell_.closeOverGame(this);
    else
        shell_.destroy(this);
    if (toTitle) {
        shell_.navigation().setStartUp(StartUp::AtTitle);
        shell_.returnToTitle();
    }
}

// Shared by keyPressEvent and eventFilter; true means the key is used up. Tab wraps around: from
// page 5, (5 + 1) % 6 gives page 0.
bool FrmAbout::handleKey(int key) {
    switch (key) {
    case Qt::Key_Tab:
        showPage((selected_ + 1) % kPages);
        return true;
    case Qt::Key_Escape:
        closePages();
        return true;
    default:
        return false;
    }
}

void FrmAbout::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event->key())) Screen::keyPressEvent(event);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event) {
    // The type test must precede the cast, as only a KeyPress is known to be a QKeyEvent.
    // Returning true keeps the key from the text box; other keys still reach it, unless the base
    // class filters them.
    if (watched == txtInstructions_ && event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return Screen::eventFilter(watched, event);
}

} // namespace qb
