// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game_screen.h"

#include "app/control_flags.h"
#include "app/dict_find.h"
#include "app/label_button.h"
#include "app/learner_help_setting.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/scroll_bars.h"
#include "app/selection_hand_off.h"
#include "app/speech.h"
#include "common/data_error.h"
#include "common/text.h"
#include "engine/typed_line.h"
#include "frontends/dictionary_knowledge.h"
#include "model/autosave.h"
#include "model/world_loader.h"
#include "screens/command_history.h"
#include "screens/dictionary_screen.h"
#include "screens/shell.h"

#include <map>

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>

namespace qb {

namespace {

// The learner help's words from the data set of a play folder, one instance
// per folder for every game started there (the dictionary screen shares its
// files); none without a data set.
std::shared_ptr<const WordKnowledge> sharedWordKnowledge(const std::filesystem::path& root) {
    // The key is the folder that dictionaryRoot finds, not the play folder itself, so two play
    // folders that lead to the same dictionary share one instance. The map is static and holds a
    // shared_ptr, so the knowledge outlives the game screens that use it.
    static std::map<std::filesystem::path, std::shared_ptr<const WordKnowledge>> known;
    const auto dictionary = dictionaryRoot(root);
    if (!dictionary) return nullptr;
    // The reference points at the map's own slot: a new folder first gets a null entry, which the
    // next lines fill. If the construction throws, the slot stays null and the next call tries
    // again.
    auto& knowledge = known[*dictionary];
    if (!knowledge)
        knowledge = std::make_shared<DictionaryKnowledge>(sharedDictionaryFiles(*dictionary));
    return knowledge;
}

} // namespace

namespace {

using palette::kBeige;
const QColor& kTextColour = palette::kBrownText;
const QColor& kHighlightColour = palette::kDarkRed;
const QColor& kEchoColour = palette::kEchoGrey;

// Where the controls stand, in twips.
namespace place {
using metrics::TwipsRect;
constexpr TwipsRect kRoomBackdrop{480, 480, 6495, 3255}; // Label1
constexpr TwipsRect kRoomText{600, 600, 6255, 3015};
constexpr TwipsRect kRoomPicture{6960, 480, 4575, 3255};
constexpr TwipsRect kFirstPictureButton{7080, 3840, 660, 450};
// The step is the button width of 660 plus a gap of 36. The sixth button starts at 7080 + 5 * 696
// = 10560 and ends at 11220, still under the room picture, whose right edge is 6960 + 4575 =
// 11535.
constexpr int kPictureButtonStep = 696;
constexpr TwipsRect kPrompt{480, 4320, 255, 375};
constexpr TwipsRect kCommandBox{720, 4320, 9135, 375};
constexpr TwipsRect kEnterButton{9840, 4320, 1695, 375};
constexpr TwipsRect kTranscriptGround{490, 4810, 11035, 3750}; // txtResult
constexpr TwipsRect kFirstLineBox{560, 4840, 10900, 340};
// With thirteen boxes the last one starts at 4840 + 12 * 280 = 8200 and ends at 8540, just inside
// the ground behind them, which ends at 4810 + 3750 = 8560. A change of the step, the box height
// or the number of boxes has to keep this sum.
constexpr int kLineBoxStep = 280; // neighbouring boxes overlap by 60
constexpr TwipsRect kScrollBar{11280, 4800, 255, 3765};
constexpr int kLineEndGap = 60; // the transcript's text stops this short of the scroll bar
constexpr TwipsRect kCloseCorner{11640, 0, 375, 300};
} // namespace place

// Both the painting of the text and the measuring in lineFits take their fonts from here, so a
// changed size moves the line breaks along with the letters.
QTextCharFormat runFormat(RunStyle style) {
    QTextCharFormat f;
    switch (style) {
    case RunStyle::Ordinary:
        f.setFont(metrics::screenFont("Arial", 13, true));
        f.setForeground(kTextColour);
        break;
    case RunStyle::Highlighted:
        f.setFont(metrics::screenFont("Arial", 13, true));
        f.setForeground(kHighlightColour);
        break;
    case RunStyle::Echo:
        f.setFont(metrics::screenFont("Arial", 11, true));
        f.setForeground(kEchoColour);
        break;
    case RunStyle::ParagraphBreak:
        // One point high, so the empty line that a break inside a transcript line opens takes next
        // to no height in its box. No colour is needed, for no letters are written in this format.
        f.setFont(metrics::screenFont("Arial", 1));
        break;
    }
    return f;
}

// The game's texts are in code page 1250 and Qt wants Unicode. Game text goes through here on its
// way to a box; submitCommand makes the opposite conversion for what the player typed.
QString screenText(const std::string& cp1250) {
    return QString::fromStdString(toUtf8(cp1250));
}

// A rich-text box of the screen: read-only, selectable, no frame.
QTextEdit* richBox(QWidget* parent, const QString& name, QRect place, QColor background) {
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The boxes are cleared and refilled by the program again and again; with undo on, the
    // document would record those edits as steps to take back.
    box->setUndoRedoEnabled(false);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, kTextColour);
    // Selected text swaps the two colours of the box: its letters take the ground colour and the
    // ground takes the text colour.
    pal.setColor(QPalette::Highlight, kTextColour);
    pal.setColor(QPalette::HighlightedText, background);
    box->setPalette(pal);
    // Without tracking, Qt reports mouse moves only while a button is held. eventFilter needs the
    // plain moves as well, to let go of the focus before the player starts to select.
    box->setMouseTracking(true);
    box->viewport()->setMouseTracking(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // The box becomes the parent of this object and deletes it; buildControls finds it again as a
    // child of the box.
    new SelectionHandOff(box);
    return box;
}

FrmGameEnvironment::RandomFactory& randomFactory() {
    // A static inside the function exists from the first call on, whatever the order in which the
    // program's globals are set up. It starts empty, and then the constructor hands the game a
    // null random source.
    static FrmGameEnvironment::RandomFactory factory;
    return factory;
}

} // namespace

void FrmGameEnvironment::setRandomFactory(RandomFactory factory) {
    // The factory is asked while a game screen is being constructed, so it has to be set before
    // that. It stays set for the screens made later and does not touch a game that is already
    // running.
    randomFactory() = std::move(factory);
}

FrmGameEnvironment::FrmGameEnvironment(Shell& shell)
    : Screen(shell.frame(), metrics::kScreenWidthTw, metrics::kScreenHeightTw), shell_(shell) {
    setObjectName("frmGameEnvironment");
    // Loading, step 1: the flag, the background and the line boxes.
    shell_.navigation().setStartUp(StartUp::GameLoaded);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::kDarkRed);
    setPalette(pal);
    // The controls come before the world is loaded: show() at the end of the constructor paints
    // the opening straight into them, and it also needs the reader made on the next line.
    buildControls();
    reader_ = new ReplyReader(this);

    // The signal covers the whole application, so any change of focus asks for a tick that may
    // bring the focus back to the command box. Until startFocusTimer has run, scheduleFocusTick
    // ignores it.
    connect(qApp, &QApplication::focusChanged, this, [this] { scheduleFocusTick(); });
    tmrTips_.setInterval(100);
    tmrTips_.setSingleShot(true);
    connect(&tmrTips_, &QTimer::timeout, this, &FrmGameEnvironment::tipsTick);
    // Unlike the other two timers this one repeats: afterLoadTick looks at the refresh flag on
    // each tick and stops the timer itself once the flag was set.
    tmrAfterload_.setInterval(10);
    connect(&tmrAfterload_, &QTimer::timeout, this, &FrmGameEnvironment::afterLoadTick);
    tmrEndScreen_.setInterval(2000);
    tmrEndScreen_.setSingleShot(true);
    connect(&tmrEndScreen_, &QTimer::timeout, this, &FrmGameEnvironment::endScreenTick);

    // The world files and the starting (or saved) state.
    LoadMode mode = LoadMode::NewGame;
    if (shell_.navigation().pendingLoad() == PendingLoad::ReadStateFile) {
        // The request is used up before the loading starts, so the next game screen does not read
        // the state file again. AskForSlot is left standing here, because activated() and
        // tipsTick() still have to see it.
        shell_.navigation().setPendingLoad(PendingLoad::None);
        mode = LoadMode::SavedGame;
    }
    try {
        World world = loadWorld(std::filesystem::current_path(), mode);
        game_ = std::make_unique<Game>(std::move(world), *this,
                                       randomFactory() ? randomFactory()()
                                                       : std::unique_ptr<RandomSource>());
        game_->setLearnerHelp(learnerHelpWanted());
        game_->setWordKnowledge(sharedWordKnowledge(std::filesystem::current_path()));
        // The exchanges kept in the state go into the scroll back first; show() adds the opening
        // afterwards. In the other order a loaded game's past would come after its present.
        shell_.scrollBack().addHistory(game_->state());
    } catch (const DataError& e) {
        // Set before the message appears, so that a handler which runs meanwhile gives up at once.
        // game_ is still null here, and the return below keeps the rest of the constructor from
        // using it should endProgram come back.
        stopped_ = true;
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(e.what())));
        platform().endProgram(1);
        return;
    }
    // The opening before-line pass, room panel, picture and transcript; then
    // the focus timer.  A loaded game is the one to keep from now on; a new
    // one from its first turn (the autosave of the last game stays until
    // then: the title's "Load a saved game" starts a new game under its
    // dialog).
    TurnResult opening = game_->start();
    opening.stateChanged = mode == LoadMode::SavedGame;
    show(opening);
    if (game_->stopped()) return;
    startFocusTimer();
}

FrmGameEnvironment::~FrmGameEnvironment() = default;

void FrmGameEnvironment::buildControls() {
    using metrics::rectTw;
    // Qt stacks sibling widgets in the order they are made, later ones on top. So the background
    // comes first, the transcript's ground before its line boxes, and the scroll bar after the
    // boxes that reach under it. Moving a block in this method can hide a control.
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::picBck2());
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(rectTw(place::kRoomBackdrop));
    label1_->setAutoFillBackground(true);
    QPalette lp = label1_->palette();
    lp.setColor(QPalette::Window, kBeige);
    label1_->setPalette(lp);

    txtRoomDesc_ = richBox(this, "txtRoomDesc", rectTw(place::kRoomText), kBeige);
    txtRoomDesc_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    styleScrollBars(txtRoomDesc_);
    txtRoomDesc_->document()->setDocumentMargin(0);
    txtRoomDesc_->setAccessibleName("Room description");

    imgRoomPicture_ = new PictureBox(this);
    imgRoomPicture_->setObjectName("imgRoomPicture");
    imgRoomPicture_->setGeometry(rectTw(place::kRoomPicture));
    imgRoomPicture_->setAccessibleName("Picture of the room");

    // The picture buttons, left to right: name, picture, and what a screen
    // reader says of them (with the key that does the same).
    struct PictureButton {
        const char* name;
        const char* file;
        const char* accessibleName;
        const char* description;
    };
    // The order is a contract with the connects below, which pick the buttons by index: 0 is the
    // menu and 5 the dictionary. A row moved here has to be moved there too, or a picture would
    // start another button's action.
    static constexpr PictureButton kButtons[6] = {
        {"imgMenu", "menu", "Menu", "Opens the game menu (F1)"},
        {"imgInv", "inv", "Inventory", "Lists what I carry and wear"},
        {"imgMap", "map", "Map", "Opens the map of the places I have seen, with my notes (F5)"},
        {"imgSave", "save", "Save game", "Saves the game in a slot (F9)"},
        {"imgLoad", "load", "Load game", "Loads a saved game (F10)"},
        {"imgDictionary", "dictionary", "Dictionary", "Opens the English-Czech dictionary (F12)"},
    };
    for (int i = 0; i < 6; ++i) {
        auto* b = new PictureBox(this);
        b->setObjectName(kButtons[i].name);
        metrics::TwipsRect at = place::kFirstPictureButton;
        at.left += place::kPictureButtonStep * i;
        b->setGeometry(rectTw(at));
        b->setPicture(pictures::named(QString("buttons/") + kButtons[i].file));
        b->setCursor(handCursor());
        b->setToolTip(kButtons[i].accessibleName);
        b->setAccessibleName(kButtons[i].accessibleName);
        b->setAccessibleDescription(kButtons[i].description);
        buttons_[i] = b;
    }
    connect(buttons_[0], &PictureBox::clicked, this, &FrmGameEnvironment::menuPicture);
    connect(buttons_[1], &PictureBox::clicked, this, &FrmGameEnvironment::inventoryPicture);
    connect(buttons_[2], &PictureBox::clicked, this, &FrmGameEnvironment::mapPicture);
    connect(buttons_[3], &PictureBox::clicked, this,
            [this] { saveLoadPicture(SaveLoadMode::Save); });
    connect(buttons_[4], &PictureBox::clicked, this,
            [this] { saveLoadPicture(SaveLoadMode::Load); });
    connect(buttons_[5], &PictureBox::clicked, this, &FrmGameEnvironment::dictionaryPicture);

    lblEnterCommandHere_ = new QLabel(">", this);
    lblEnterCommandHere_->setObjectName("lblEnterCommandHere");
    lblEnterCommandHere_->setGeometry(rectTw(place::kPrompt));
    lblEnterCommandHere_->setFont(metrics::screenFont("Arial", 14.25, true));
    lblEnterCommandHere_->setAlignment(Qt::AlignCenter);
    setLabelColours(lblEnterCommandHere_, kBeige);
    lblEnterCommandHere_->installEventFilter(this);

    txtEnterCommand_ = new QLineEdit(this);
    txtEnterCommand_->setObjectName("txtEnterCommand");
    txtEnterCommand_->setGeometry(rectTw(place::kCommandBox));
    txtEnterCommand_->setFrame(false);
    txtEnterCommand_->setFont(metrics::screenFont("Arial", 14.25));
    {
        QPalette ip = txtEnterCommand_->palette();
        ip.setColor(QPalette::Base, palette::kDarkGrey);
        ip.setColor(QPalette::Text, kBeige);
        ip.setColor(QPalette::Highlight, kBeige);
        ip.setColor(QPalette::HighlightedText, palette::kDarkGrey);
        txtEnterCommand_->setPalette(ip);
    }
    txtEnterCommand_->setContextMenuPolicy(Qt::NoContextMenu);
    // A pasted page or a stuck key: the box keeps kMaxTypedLine characters
    // and says so where the player looks, under the box.
    txtEnterCommand_->setMaxLength(static_cast<int>(kMaxTypedLine));
    connect(txtEnterCommand_, &QLineEdit::inputRejected, this, [this] {
        // Qt also sends this signal when a key is refused for other reasons than the length. The
        // hint belongs to a full box, so with fewer characters than the limit nothing is shown.
        if (txtEnterCommand_->text().size() < txtEnterCommand_->maxLength()) return;
        QToolTip::showText(txtEnterCommand_->mapToGlobal(QPoint(0, txtEnterCommand_->height())),
                           QString::fromUtf8(kTypedLineCut), txtEnterCommand_);
    });
    txtEnterCommand_->setAccessibleName("Command");
    txtEnterCommand_->setAccessibleDescription(
        "Type in English what I should do and press Enter. Page Up and Page Down move the "
        "transcript.");

    cmdEnterCommand_ = new QPushButton("Enter", this);
    cmdEnterCommand_->setObjectName("cmdEnterCommand");
    cmdEnterCommand_->setGeometry(rectTw(place::kEnterButton));
    cmdEnterCommand_->setFont(metrics::screenFont("Arial", 14.25, true));
    cmdEnterCommand_->setToolTip("Enter the command");
    cmdEnterCommand_->setAccessibleName("Enter");
    cmdEnterCommand_->setAccessibleDescription("Enter the command");
    cmdEnterCommand_->setDefault(true);
    // A click on the button leaves the focus in the command box, so the player can go on typing
    // without a detour.
    cmdEnterCommand_->setFocusPolicy(Qt::NoFocus);
    cmdEnterCommand_->setCursor(handCursor());
    cmdEnterCommand_->setStyleSheet(
        QString("QPushButton { color: %1; background: %2; border: 1px solid %3; }"
                "QPushButton:pressed { background: %4; }"
                "QPushButton:focus { border: 2px solid %1; }")
            .arg(palette::css(palette::kDarkRed), palette::css(kBeige),
                 palette::css(palette::kBrown), palette::css(palette::kBeigePressed)));
    connect(cmdEnterCommand_, &QPushButton::clicked, this, &FrmGameEnvironment::submitCommand);

    // txtResult lies behind the line boxes and never shows text.
    txtResult_ = richBox(this, "txtResult", rectTw(place::kTranscriptGround), kBeige);
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For screen readers it holds the transcript as text, newest exchange
    // first; its letters take the colour of its ground and never show.
    txtResult_->setAccessibleName("Transcript");
    txtResult_->setAccessibleDescription("What I typed and what the game answered, newest first");
    {
        QPalette rp = txtResult_->palette();
        rp.setColor(QPalette::Text, kBeige);
        txtResult_->setPalette(rp);
    }

    for (int i = 0; i < 13; ++i) {
        // Box i stands i steps below the first: box 0 at 4840 twips, box 1 at 5120.
        // paintTranscript puts the i-th visible line into rtbTx_[i], so the index also gives the
        // place on the screen.
        QTextEdit* box = richBox(
            this, QString("rtbTx%1").arg(i),
            rectTw({place::kFirstLineBox.left, place::kFirstLineBox.top + place::kLineBoxStep * i,
                    place::kFirstLineBox.width, place::kFirstLineBox.height}),
            kBeige);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QTextEdit::NoWrap);
        // lineFits adds up the bare widths of the runs. Qt's default margin would take room from
        // each box that the measuring knows nothing of, and the ends of full lines would be cut
        // off.
        box->document()->setDocumentMargin(0);
        box->setAccessibleName(QString("Transcript line %1").arg(i + 1));
        rtbTx_[i] = box;
        // A word selected in a line is met in the whole reply the line is cut from.
        box->findChild<SelectionHandOff*>()->setSentenceTexts([this] {
            std::vector<std::string> replies;
            if (game_)
                for (const std::string& r : game_->state().historyReplies)
                    replies.push_back(plainText(renderReplyLine(r, false)));
            return replies;
        });
    }

    vslResult_ = new QScrollBar(Qt::Vertical, this);
    vslResult_->setObjectName("vslResult");
    vslResult_->setGeometry(rectTw(place::kScrollBar));
    vslResult_->setPageStep(kScrollLargeChange);
    vslResult_->hide();
    vslResult_->setAccessibleName("Scroll the transcript");
    styleScrollBar(vslResult_);
    // The wheel and the Page keys only set the bar's value; this signal carries the change to
    // scrollTo, so the bar and the lines cannot drift apart.
    connect(vslResult_, &QScrollBar::valueChanged, this, &FrmGameEnvironment::scrollTo);

    label2_ = new LabelButton(QString(), this);
    label2_->setObjectName("Label2");
    label2_->setGeometry(rectTw(place::kCloseCorner));
    label2_->setAccessibleName("Quit");
    connect(label2_, &LabelButton::clicked, this, &FrmGameEnvironment::closeCorner);

    // Every key-down on these goes to one handler; mouse moves over the text
    // boxes stop the focus timer.
    installEventFilter(this);
    txtEnterCommand_->installEventFilter(this);
    recall_ = new CommandRecall(txtEnterCommand_);
    txtRoomDesc_->installEventFilter(this);
    // A QTextEdit gets its keys itself but its mouse and wheel events on the viewport, so the
    // filter has to sit on both.
    txtRoomDesc_->viewport()->installEventFilter(this);
    txtResult_->installEventFilter(this);
    txtResult_->viewport()->installEventFilter(this);
    for (QTextEdit* box : rtbTx_) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
    setFocusProxy(txtEnterCommand_);
}

int FrmGameEnvironment::currentRoom() const {
    // 0 stands for no game, as after a failed load. handleKey takes it as "not in a room" and then
    // leaves most of its keys without effect.
    return game_ ? game_->state().currentRoom : 0;
}

// ------------------------------------------------------------ painting

void FrmGameEnvironment::show(const TurnResult& result) {
    // Results of a turn, an undo, an inventory click, a refresh and the opening all come through
    // here. The order matters: the game is kept first, and the scroll back takes the result before
    // the transcript is laid out from it.
    if (!game_ || stopped_) return;
    autosave(result.stateChanged);
    shell_.scrollBack().add(result);
    if (result.roomPanelRebuilt) paintRoomPanel();
    // A turn can choose several pictures one after the other; the last one is what the player ends
    // up seeing.
    if (!result.pictures.empty()) showPicture(result.pictures.back());
    if (result.transcriptLayouts > 0 || !result.exchanges.empty() ||
        !result.appendedToEarlier.empty())
        paintTranscriptAndScrollBar();
    // When the game does not ask for it, the typed line stays in the box and can be corrected.
    if (result.inputCleared) txtEnterCommand_->clear();
    for (ScreenRequest screen : result.screens)
        openScreen(screen);
    reader_->heard(result, *game_);
}

void FrmGameEnvironment::paintRoomPanel() {
    txtRoomDesc_->clear();
    QTextCursor cursor(txtRoomDesc_->document());
    bool first = true;
    for (const StyledParagraph& paragraph : game_->roomPanel()) {
        // A cleared document already holds one empty block, so a new block is opened only between
        // paragraphs: three paragraphs need two. That is also why the break runs are skipped
        // below; writing them too would double the gaps.
        if (!first) cursor.insertBlock();
        first = false;
        for (const StyledRun& run : paragraph) {
            if (run.style == RunStyle::ParagraphBreak) continue;
            cursor.insertText(screenText(run.text), runFormat(run.style));
        }
    }
    txtRoomDesc_->verticalScrollBar()->setValue(0);
}

int FrmGameEnvironment::lineWidthPx() const {
    // The boxes reach under the scroll bar: text stops a little short of it.
    const int right = std::min(rtbTx_[0]->geometry().right(), vslResult_->geometry().left());
    return right - rtbTx_[0]->geometry().left() - metrics::px(place::kLineEndGap);
}

bool FrmGameEnvironment::lineFits(std::string_view line) const {
    const bool analysis = game_ && game_->analysisMode();
    double width = 0;
    // The line is measured as it will be drawn, run by run with the font of each style. Analysis
    // mode goes into the rendering, so its setting here has to match the one paintTranscript uses.
    for (const StyledRun& run : renderTranscriptLine(line, analysis)) {
        if (run.style == RunStyle::ParagraphBreak) continue;
        width += QFontMetricsF(runFormat(run.style).font()).horizontalAdvance(screenText(run.text));
    }
    return width <= lineWidthPx();
}

void FrmGameEnvironment::paintTranscriptAndScrollBar() {
    layout_.lines =
        shell_.scrollBack().lines([this](std::string_view line) { return lineFits(line); },
                                  lineWidthPx(), game_->analysisMode());
    layout_.scrollTop = 0;
    // Setting the bar up can send valueChanged: with the bar at 40 and a new maximum of 25,
    // setRange pulls the value to 25 and reports it. The flag makes scrollTo ignore this, and the
    // lines are painted once, after the bar is ready.
    painting_ = true;
    vslResult_->setVisible(layout_.scrollBarVisible());
    vslResult_->setRange(0, layout_.scrollMaximum());
    vslResult_->setPageStep(kScrollLargeChange);
    vslResult_->setValue(layout_.scrollTop);
    painting_ = false;
    paintTranscript();
    exposeTranscriptText();
}

void FrmGameEnvironment::exposeTranscriptText() {
    // The newest lines only: enough for any reply, cheap on every turn.
    constexpr int kExposedLines = 300;
    const bool analysis = game_->analysisMode();
    QStringList text;
    const int count = std::min(layout_.lineCount(), kExposedLines);
    for (int k = 0; k < count; ++k) {
        const std::string& line = layout_.lines[k];
        const QString plain =
            screenText(plainText(renderTranscriptLine(line, analysis))).replace('\n', ' ');
        // A line that starts with '>' is an echo and goes out as "> " and its text, or as a blank
        // line if nothing is left of it. The prefix also matters to the next test, which uses it
        // to keep a reply from being joined to an echo.
        if (!line.empty() && line[0] == '>')
            text << (plain.trimmed().isEmpty() ? QString() : "> " + plain);
        else if (!text.isEmpty() && !text.back().isEmpty() && !text.back().startsWith("> ") &&
                 plain.startsWith(' '))
            text.back() = (text.back() + plain).simplified(); // broken for the width
        else
            text << plain;
    }
    txtResult_->setPlainText(text.join('\n'));
}

void FrmGameEnvironment::paintTranscript() {
    const std::vector<StyledLine> lines = renderVisibleLines(layout_, game_->analysisMode());
    for (int i = 0; i < 13; ++i) {
        QTextEdit* box = rtbTx_[i];
        box->clear();
        // Each box is cleared before this test, so boxes beyond the last line end up blank. With 5
        // visible lines, boxes 5 to 12 lose whatever an earlier, longer view had left in them.
        if (i >= int(lines.size())) continue;
        QTextCursor cursor(box->document());
        const StyledLine& line = lines[i];
        for (std::size_t k = 0; k < line.size(); ++k) {
            const StyledRun& run = line[k];
            if (run.style == RunStyle::ParagraphBreak) {
                // The line feed that closes a line box's last paragraph does
                // not show; one inside the line starts a (hidden) new line.
                if (k + 1 < line.size())
                    cursor.insertBlock(QTextBlockFormat(), runFormat(RunStyle::ParagraphBreak));
                continue;
            }
            cursor.insertText(screenText(run.text), runFormat(run.style));
        }
    }
}

void FrmGameEnvironment::scrollTo(int value) {
    if (painting_ || !game_) return;
    layout_.setScrollTop(value);
    // Scrolling paints the boxes from the layout at hand. The lines are not broken anew and the
    // text for screen readers stays as it is, for neither depends on the position.
    paintTranscript();
}

void FrmGameEnvironment::showPicture(const PictureChoice& picture) {
    switch (picture.kind) {
    case PictureChoice::Kind::Room:
        imgRoomPicture_->setPicture(pictures::picRm(picture.number));
        break;
    case PictureChoice::Kind::Alternative:
        imgRoomPicture_->setPicture(pictures::picAlt(picture.number));
        break;
    case PictureChoice::Kind::Dark:
        imgRoomPicture_->setPicture(pictures::picDark());
        break;
    }
}

// ------------------------------------------------------------ what the game asks for

void FrmGameEnvironment::openScreen(ScreenRequest screen) {
    // Requests arrive while show() is still at work, so the screens are opened from the event
    // loop, after the turn is fully painted. The timer calls are tied to this object: if the
    // screen is deleted first, Qt drops them.
    switch (screen) {
    case ScreenRequest::Map:
        QTimer::singleShot(0, this, [this] { shell_.openMap(); });
        break;
    case ScreenRequest::Quit:
        QTimer::singleShot(0, this, [this] { shell_.openQuit(); });
        break;
    case ScreenRequest::Save:
    case ScreenRequest::Load: {
        const SaveLoadMode mode =
            screen == ScreenRequest::Save ? SaveLoadMode::Save : SaveLoadMode::Load;
        QTimer::singleShot(0, this, [this, mode] { shell_.openSaveLoad(mode); });
        break;
    }
    case ScreenRequest::Dictionary:
        QTimer::singleShot(0, this, [this] { shell_.openDictionary(); });
        break;
    case ScreenRequest::TipOfTheDay:
        // The tips timer, started on activation, shows the tip of the day.
        break;
    case ScreenRequest::VictoryTimer:
        // The last reply stays readable for the 2000 ms of the timer, and the focus is not pulled
        // back to the command box meanwhile.
        stopFocusTimer();
        tmrEndScreen_.start();
        break;
    case ScreenRequest::NewGame: {
        // "restart" answered with yes: a new game screen in place of this
        // one; the kept game goes with it (a new game on purpose).
        std::error_code ec;
        removeAutosave(std::filesystem::current_path(ec));
        QTimer::singleShot(0, this, [this] {
            // The reference is taken out first because shell_ is a member of the screen that the
            // next line gives up; loadGame must not go through this object any more.
            Shell& shell = shell_;
            shell.destroy(this);
            shell.loadGame();
        });
        break;
    }
    }
}

void FrmGameEnvironment::criticalError(std::string_view) {
    // From here on the handlers that test this flag do nothing. The qb:: below picks the free
    // function; the bare name would find this method instead.
    stopped_ = true;
    focusTimerOn_ = false;
    qb::criticalError();
}

// ------------------------------------------------------------ timers

void FrmGameEnvironment::startFocusTimer() {
    if (stopped_) return;
    // No clock runs behind this "timer": it is a flag that allows single ticks, and those are
    // asked for by changes of focus and by the methods here. Stopping it just withdraws the
    // permission, so a tick already queued finds the flag off and returns.
    focusTimerOn_ = true;
    scheduleFocusTick();
}

void FrmGameEnvironment::stopFocusTimer() {
    focusTimerOn_ = false;
}

void FrmGameEnvironment::scheduleFocusTick() {
    // A burst of focus changes leads to one tick: while one is queued, further requests are
    // dropped.
    if (!focusTimerOn_ || focusPullPending_) return;
    focusPullPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the tick, because setFocus in focusTick causes a focus change that asks
        // for a tick again. That second one finds the box focused and does nothing, which ends the
        // chain.
        focusPullPending_ = false;
        focusTick();
    });
}

void FrmGameEnvironment::focusTick() {
    if (!focusTimerOn_ || stopped_ || !isVisible()) return;
    // Room 1 is left out: there the focus stays where the player puts it. A disabled box is left
    // alone as well, and one that has the focus already is not given it twice.
    if (currentRoom() != 1 && txtEnterCommand_->isEnabled() && !txtEnterCommand_->hasFocus())
        txtEnterCommand_->setFocus(Qt::OtherFocusReason);
}

void FrmGameEnvironment::activated() {
    if (stopped_) return;
    shell_.navigation().setActiveScreen(FullScreen::Game);
    // A mouse move over the texts may have switched the focus pull off; coming back to this screen
    // switches it on again.
    startFocusTimer();
    txtRoomDesc_->setEnabled(true);
    txtResult_->setEnabled(true);
    if ((game_ && game_->world().tipsAtStart) ||
        shell_.navigation().pendingLoad() == PendingLoad::AskForSlot)
        tmrTips_.start();
    if (frmControl().chkNotes && game_) {
        if (game_->reloadNotes()) autosave(true); // the notes are kept with the game
        // Cleared whether or not the notes had changed, so one visit leads to one reading. Without
        // a game the flag stays set.
        frmControl().chkNotes = false;
    }
}

void FrmGameEnvironment::tipsTick() {
    tmrTips_.stop();
    // While the load dialog is asked for, the tip waits for the game that is
    // loaded: shown under the dialog it would only flash by and count as read.
    const bool askForSlot = shell_.navigation().pendingLoad() == PendingLoad::AskForSlot;
    if (!askForSlot && game_ && game_->world().tipsAtStart && !frmControl().chkTipShown)
        shell_.openTips();
    if (askForSlot) {
        // The load dialog the title screen asked for; its Cancel leaves the
        // player in this new game.
        if (!shell_.openSaveLoad(SaveLoadMode::Load)) {
            // A cancelled dialog has to take the request back, or the next activation would start
            // the tips timer and ask for a slot again.
            shell_.navigation().setPendingLoad(PendingLoad::None);
            startFocusTimer();
        }
    }
}

void FrmGameEnvironment::afterLoadTick() {
    if (!shell_.navigation().refreshPending()) return;
    shell_.navigation().setRefreshPending(false);
    tmrAfterload_.stop();
    // The word is only shown in the box. The game is refreshed by its own call and not through
    // submitCommand, so "refresh" does not get into the recalled commands.
    txtEnterCommand_->setText("refresh");
    if (game_) show(game_->refreshAfterLoad());
}

void FrmGameEnvironment::endScreenTick() {
    tmrEndScreen_.stop();
    shell_.loadVictory();
    // The victory screen is loaded by now; disabling this one keeps keys and clicks from starting
    // another turn in the finished game. destroy comes last, since this object must not be used
    // after it.
    setEnabled(false);
    shell_.navigation().setActiveScreen(FullScreen::Victory);
    if (game_) game_->victoryScreenOpened();
    shell_.destroy(this);
}

// ------------------------------------------------------------ input

void FrmGameEnvironment::submitCommand() {
    if (!game_ || stopped_) return;
    // Entering a command ends a selection in the texts, so the focus may be pulled back to the box
    // again.
    startFocusTimer();
    const std::string typed = fromUtf8(txtEnterCommand_->text().toStdString());
    // The text is taken for the game and for the recall before show() runs, because show() may
    // clear the box.
    recall_->record(txtEnterCommand_->text());
    game_->setLearnerHelp(learnerHelpWanted()); // the player may switch it on the help pages
    show(game_->submitCommand(typed));
    // The turn may have moved the player out of room 1.
    scheduleFocusTick();
}

void FrmGameEnvironment::undoTurn() {
    if (!game_ || stopped_) return;
    show(game_->undo());
    scheduleFocusTick();
}

void FrmGameEnvironment::autosave(bool stateChanged) {
    // game_ is used without a test, so callers check it first, as show() and activated() do. A
    // value in the result is the text of a failure and is shown; an empty one means there is
    // nothing to report.
    if (auto failure = keeper_.afterCall(*game_, stateChanged))
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(*failure)));
}

void FrmGameEnvironment::keepGame() {
    if (!game_ || stopped_) return;
    if (auto failure = keeper_.keep(*game_))
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(*failure)));
}

bool FrmGameEnvironment::handleKey(int key) {
    // True means that the key is used up, even when it had no effect: F5 without a room opens
    // nothing but is not passed on to the control either. Escape and F12 do not depend on the
    // room.
    const bool inRoom = currentRoom() != 0;
    switch (key) {
    case Qt::Key_Escape:
        shell_.openQuit();
        return true;
    case Qt::Key_F1:
        if (inRoom) menuPicture();
        return true;
    case Qt::Key_F4:
        if (inRoom) shell_.openTips(true);
        return true;
    case Qt::Key_F5:
        if (inRoom) mapPicture();
        return true;
    case Qt::Key_F9:
        if (inRoom) saveLoadPicture(SaveLoadMode::Save);
        return true;
    case Qt::Key_F10:
        if (inRoom) saveLoadPicture(SaveLoadMode::Load);
        return true;
    case Qt::Key_F12:
        dictionaryPicture();
        return true;
    // The bar clamps the value to its range, so paging past either end stops there, and its signal
    // makes scrollTo paint. With the bar hidden all lines fit and the key does nothing.
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The transcript, from the keyboard.
        if (vslResult_->isVisible())
            vslResult_->setValue(vslResult_->value() +
                                 (key == Qt::Key_PageDown ? 1 : -1) * kScrollLargeChange);
        return true;
    case Qt::Key_F8:
        reader_->replay();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The Enter button is the screen's default button.
        submitCommand();
        return true;
    default:
        return false;
    }
}

void FrmGameEnvironment::keyPressEvent(QKeyEvent* event) {
    // Keys reach this method when the screen itself has the focus or a control has left them
    // unused; what handleKey does not know goes on to the base class.
    if (!handleKey(event->key())) Screen::keyPressEvent(event);
}

bool FrmGameEnvironment::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
        // A screen that was disabled and is enabled again asks for the focus, so the player can
        // type at once.
        if (watched == this && isEnabled()) scheduleFocusTick();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Z: with text in the command box it undoes the typing there.
        if (watched == txtEnterCommand_ && key->matches(QKeySequence::Undo) &&
            txtEnterCommand_->text().isEmpty()) {
            undoTurn();
            return true;
        }
        // Keys sent to the screen itself are left to keyPressEvent. For the controls they are
        // taken here, before a text box can use Page Up for itself.
        if (watched != this && handleKey(key->key())) return true;
        break;
    }
    case QEvent::MouseMove: {
        if (watched == txtRoomDesc_->viewport() || watched == txtResult_->viewport() ||
            std::any_of(rtbTx_.begin(), rtbTx_.end(),
                        [&](QTextEdit* b) { return watched == b->viewport(); })) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            // The first move only stores the position; a move to a new one
            // lets the player select text without the focus jumping back.
            if (!mousePosStored_) {
                mousePosStored_ = true;
                lastMousePos_ = pos;
            } else if (pos != lastMousePos_) {
                lastMousePos_ = pos;
                // The pull stays off until a command is entered, the inventory is clicked or the
                // screen is activated again.
                stopFocusTimer();
            }
        }
        break;
    }
    case QEvent::Wheel:
        // The wheel anywhere over the transcript moves it, three lines a notch.
        if (watched == txtResult_->viewport() ||
            std::any_of(rtbTx_.begin(), rtbTx_.end(),
                        [&](QTextEdit* b) { return watched == b->viewport(); })) {
            if (vslResult_->isVisible()) {
                // Qt counts 120 units for one notch, and touchpads send less at a time. Three
                // moves of 50 add up to 120 at the third: one notch, three lines, and 30 carried
                // over. Turning away from the player gives positive units, hence the minus sign.
                // Both operations round towards zero, so the other direction works alike.
                wheelRemainder_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
                const int notches = wheelRemainder_ / 120;
                wheelRemainder_ %= 120;
                if (notches != 0) vslResult_->setValue(vslResult_->value() - 3 * notches);
            }
            // The event ends here even without a scroll bar; otherwise a single line box could
            // scroll its own text out of place.
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == lblEnterCommandHere_) txtEnterCommand_->setFocus(Qt::MouseFocusReason);
        break;
    default:
        break;
    }
    return Screen::eventFilter(watched, event);
}

// ------------------------------------------------------------ picture buttons

bool FrmGameEnvironment::writeState() {
    if (!game_) return false;
    try {
        // The outcome goes back to the caller, which decides whether to go on: the map and the
        // saving need a fresh state file, the menu and the loading open without it.
        game_->saveState();
        return true;
    } catch (const DataError& e) {
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(e.what())));
        return false;
    }
}

void FrmGameEnvironment::menuPicture() {
    if (!game_ || stopped_) return;
    writeState();
    shell_.openMenu();
}

void FrmGameEnvironment::inventoryPicture() {
    if (!game_ || stopped_) return;
    show(game_->clickInventory());
    startFocusTimer();
}

void FrmGameEnvironment::mapPicture() {
    if (!game_ || stopped_) return;
    // The map reads the state file: without it the map would show an older game.
    if (!writeState()) return;
    shell_.openMap();
}

void FrmGameEnvironment::saveLoadPicture(SaveLoadMode mode) {
    if (!game_ || stopped_) return;
    // Saving copies the state file: without a fresh one there is nothing
    // right to save (the failure has been shown).
    if (!writeState() && mode == SaveLoadMode::Save) return;
    // writeState stands first in the test above, so the state is written for loading as well; with
    // the two conditions swapped, Load would skip it.
    shell_.openSaveLoad(mode);
}

void FrmGameEnvironment::dictionaryPicture() {
    DictFind::findWord("quillbrook");
}

void FrmGameEnvironment::closeCorner() {
    shell_.openQuit(false);
}

} // namespace qb
