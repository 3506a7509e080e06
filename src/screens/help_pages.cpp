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

struct PageTab {
    const char* name;
    const char* line;
    const char* caption;
    int left;
    const char* file;
};
constexpr PageTab kTabs[FrmAbout::kPages] = {
    {"lblCred", "lneCred", "Credits", 480, "Quillbrook\\data\\About.dat"},
    {"lblForS", "lneForS", "For Students", 2520, "Quillbrook\\data\\ForStudents.dat"},
    {"lblProS", "lneProS", "Pro studenty", 4200, "Quillbrook\\data\\ProStudenty.dat"},
    {"lblHowT", "lneHowT", "How to Play", 6240, "Quillbrook\\data\\HowToPlay.dat"},
    {"lblJakH", "lneJakH", "Jak hrát", 7920, "Quillbrook\\data\\JakHrat.dat"},
    {"lblMarrowell", "lneMarrowell", "Marrowell", 9960, "Quillbrook\\data\\Marrowell.dat"},
};
constexpr int kTabTop = 1440, kTabWidth = 1575, kTabHeight = 375, kLineY = 1800;
constexpr int kPageLeft = 480, kPageRight = 11520, kPageBottom = 8160;
constexpr int kBackLeft = 9960, kBackWidth = 1575, kBackHeight = 375;

// The thin lines around the page and the tabs (the tabs' own underlines are
// separate lines that the selected tab hides).
class HelpFrameLines : public QWidget {
  public:
    explicit HelpFrameLines(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        using metrics::px;
        QPainter p(this);
        p.setPen(QPen(kBeige, std::max(1.0, metrics::scale())));
        auto line = [&](int x1, int y1, int x2, int y2) {
            p.drawLine(QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)));
        };
        for (int i = 0; i < FrmAbout::kPages; ++i) {
            const int l = kTabs[i].left, r = std::min(l + kTabWidth, kPageRight);
            line(l, kTabTop, r, kTabTop);
            line(l, kTabTop, l, kLineY);
            line(r, kTabTop, r, kLineY);
            if (i + 1 < FrmAbout::kPages) line(r, kLineY, kTabs[i + 1].left, kLineY);
        }
        line(kPageLeft, kLineY, kPageLeft, kPageBottom);
        line(kPageRight, kLineY, kPageRight, kPageBottom);
        line(kPageLeft, kPageBottom, kPageRight, kPageBottom);
        // "Close" hangs under the page, outlined on three sides.
        const int bl = kBackLeft, br = std::min(kBackLeft + kBackWidth, kPageRight),
                  bb = kPageBottom + kBackHeight;
        line(bl, kPageBottom, bl, bb);
        line(br, kPageBottom, br, bb);
        line(bl, bb, br, bb);
    }
};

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
    txtInstructions_->setGeometry(rectTw(600, 1810, 10920, 6350));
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
    bp.setColor(QPalette::Highlight, kBrown);
    bp.setColor(QPalette::HighlightedText, kBeige);
    txtInstructions_->setPalette(bp);
    txtInstructions_->document()->setDocumentMargin(metrics::px(90));
    txtInstructions_->installEventFilter(this);

    solid(this, rectTw(480, 1800, 135, 6375), kBeige);
    lines_frame_ = new HelpFrameLines(this);
    lines_frame_->setGeometry(rect());

    for (int i = 0; i < kPages; ++i) {
        auto* t = new LabelButton(QString::fromUtf8(kTabs[i].caption), this);
        t->setObjectName(kTabs[i].name);
        t->setGeometry(rectTw(kTabs[i].left, kTabTop, kTabWidth, kTabHeight));
        t->setFont(metrics::screenFont("Arial", 12, true));
        t->setAlignment(Qt::AlignCenter);
        connect(t, &LabelButton::clicked, this, [this, i] { showPage(i); });
        tabs_[i] = t;
        lines_[i] = solid(this, rectTw(kTabs[i].left, kLineY, kTabWidth, 15), kBeige);
        lines_[i]->setObjectName(kTabs[i].line);
        lines_[i]->setFixedHeight(std::max(1, metrics::px(15)));
    }

    lblBack_ = new LabelButton("Close", this);
    lblBack_->setObjectName("lblBack");
    lblBack_->setGeometry(rectTw(kBackLeft, kPageBottom, kBackWidth, kBackHeight));
    lblBack_->setFont(metrics::screenFont("Arial", 13.5, true));
    lblBack_->setAlignment(Qt::AlignCenter);
    lblBack_->setBoldOnHover(true);
    setLabelColours(lblBack_, kBeige);
    connect(lblBack_, &LabelButton::clicked, this, &FrmAbout::closePages);

    // Under the page, left of "Close": the switch of the help with near misses.
    learnerHelp_ = new LearnerHelpBox(this);
    learnerHelp_->move(metrics::px(600), metrics::px(kPageBottom + (kBackHeight - 300) / 2));
    // Below it: "Read aloud" and its speed.
    (new ReadAloudBox(this))->move(metrics::px(600), metrics::px(kPageBottom + kBackHeight + 60));

    lblClose_ = new LabelButton(QString(), this);
    lblClose_->setObjectName("lblClose");
    lblClose_->setGeometry(rectTw(11640, 0, 375, 375));
    connect(lblClose_, &LabelButton::clicked, this, &FrmAbout::closePages);

    lines_frame_->raise();
    for (auto* line : lines_)
        line->raise();
    // Loading: the first page, with "Credits" selected.
    showPage(0);
}

void FrmAbout::activated() {
    txtInstructions_->setFocus(Qt::OtherFocusReason);
}

void FrmAbout::showPage(int i) {
    if (i < 0 || i >= kPages) return;
    for (int k = 0; k < kPages; ++k) {
        tabs_[k]->setAutoFillBackground(false);
        setLabelColours(tabs_[k], kBeige);
        lines_[k]->show();
    }
    RtfDocument page;
    auto path = resolvePath(std::filesystem::current_path(), kTabs[i].file);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (bytes) {
        page = readRtf(*bytes);
    } else {
        RtfParagraph missing;
        missing.runs.push_back(
            {std::string("This page is missing (") + toUtf8(kTabs[i].file) + ").", RtfCharStyle{}});
        page.paragraphs.push_back(std::move(missing));
    }
    setRtfContent(txtInstructions_->document(), page);
    txtInstructions_->moveCursor(QTextCursor::Start);
    setLabelColours(tabs_[i], kBrown, kBeige);
    lines_[i]->hide();
    selected_ = i;
}

void FrmAbout::closePages() {
    // Read before this screen goes: where it was opened from.
    const bool toTitle = shell_.navigation().helpOpener() == HelpOpener::Title;
    const bool toGame = shell_.navigation().activeScreen() == FullScreen::Game;
    shell_.destroy(this);
    if (toTitle) {
        shell_.navigation().setStartUp(StartUp::AtTitle);
        shell_.returnToTitle();
    }
    if (toGame) {
        if (auto* game = shell_.game()) {
            game->setEnabled(true);
            shell_.activate(game);
        }
    }
}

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
    if (watched == txtInstructions_ && event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return Screen::eventFilter(watched, event);
}

} // namespace qb
