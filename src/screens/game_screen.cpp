// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/game_screen.h"

#include "app/control_flags.h"
#include "app/dict_find.h"
#include "app/label_button.h"
#include "app/learner_help_setting.h"
#include "app/metrics.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/selection_hand_off.h"
#include "app/speech.h"
#include "common/data_error.h"
#include "common/text.h"
#include "model/world_loader.h"
#include "screens/command_history.h"
#include "screens/shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>

namespace qb {

namespace {

const QColor kBeige(219, 204, 170);
const QColor kTextColour(123, 94, 64);
const QColor kHighlightColour(64, 0, 0);
const QColor kEchoColour(128, 128, 128);

constexpr int kLineBoxLeft = 560, kLineBoxTop = 4840, kLineBoxWidth = 10900, kLineBoxHeight = 340,
              kLineBoxStep = 280;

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
        f.setFont(metrics::screenFont("Arial", 1));
        break;
    }
    return f;
}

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
    box->setUndoRedoEnabled(false);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, background);
    pal.setColor(QPalette::Text, kTextColour);
    pal.setColor(QPalette::Highlight, kTextColour);
    pal.setColor(QPalette::HighlightedText, background);
    box->setPalette(pal);
    box->setMouseTracking(true);
    box->viewport()->setMouseTracking(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    new SelectionHandOff(box);
    return box;
}

FrmGameEnvironment::RandomFactory& randomFactory() {
    static FrmGameEnvironment::RandomFactory factory;
    return factory;
}

} // namespace

void FrmGameEnvironment::setRandomFactory(RandomFactory factory) {
    randomFactory() = std::move(factory);
}

FrmGameEnvironment::FrmGameEnvironment(Shell& shell)
    : Screen(shell.frame(), metrics::kScreenWidthTw, metrics::kScreenHeightTw), shell_(shell) {
    setObjectName("frmGameEnvironment");
    // Loading, step 1: the flag, the background and the line boxes.
    shell_.navigation().setStartUp(StartUp::GameLoaded);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(64, 0, 0));
    setPalette(pal);
    buildControls();
    reader_ = new ReplyReader(this);

    connect(qApp, &QApplication::focusChanged, this, [this] { scheduleFocusTick(); });
    tmrTips_.setInterval(100);
    tmrTips_.setSingleShot(true);
    connect(&tmrTips_, &QTimer::timeout, this, &FrmGameEnvironment::tipsTick);
    tmrAfterload_.setInterval(10);
    connect(&tmrAfterload_, &QTimer::timeout, this, &FrmGameEnvironment::afterLoadTick);
    tmrEndScreen_.setInterval(2000);
    tmrEndScreen_.setSingleShot(true);
    connect(&tmrEndScreen_, &QTimer::timeout, this, &FrmGameEnvironment::endScreenTick);

    // The world files and the starting (or saved) state.
    LoadMode mode = LoadMode::NewGame;
    if (shell_.navigation().pendingLoad() == PendingLoad::ReadStateFile) {
        shell_.navigation().setPendingLoad(PendingLoad::None);
        mode = LoadMode::SavedGame;
    }
    try {
        World world = loadWorld(std::filesystem::current_path(), mode);
        game_ = std::make_unique<Game>(std::move(world), *this,
                                       randomFactory() ? randomFactory()()
                                                       : std::unique_ptr<RandomSource>());
        game_->setLearnerHelp(learnerHelpWanted());
    } catch (const DataError& e) {
        stopped_ = true;
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(e.what())));
        platform().endProgram(1);
        return;
    }
    // The opening before-line pass, room panel, picture and transcript; then
    // the focus timer.
    show(game_->start());
    if (game_->stopped()) return;
    startFocusTimer();
}

FrmGameEnvironment::~FrmGameEnvironment() = default;

void FrmGameEnvironment::buildControls() {
    using metrics::rectTw;
    background_ = new PictureBox(this);
    background_->setGeometry(rect());
    background_->setPicture(pictures::picBck2());
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label1_ = new QLabel(this);
    label1_->setObjectName("Label1");
    label1_->setGeometry(rectTw(480, 480, 6495, 3255));
    label1_->setAutoFillBackground(true);
    QPalette lp = label1_->palette();
    lp.setColor(QPalette::Window, kBeige);
    label1_->setPalette(lp);

    txtRoomDesc_ = richBox(this, "txtRoomDesc", rectTw(600, 600, 6255, 3015), kBeige);
    txtRoomDesc_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtRoomDesc_->document()->setDocumentMargin(0);

    imgRoomPicture_ = new PictureBox(this);
    imgRoomPicture_->setObjectName("imgRoomPicture");
    imgRoomPicture_->setGeometry(rectTw(6960, 480, 4575, 3255));

    const char* names[6] = {"imgMenu", "imgInv", "imgMap", "imgSave", "imgLoad", "imgDictionary"};
    const char* files[6] = {"menu", "inv", "map", "save", "load", "dictionary"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new PictureBox(this);
        b->setObjectName(names[i]);
        b->setGeometry(rectTw(7080 + 696 * i, 3840, 660, 450));
        b->setPicture(pictures::named(QString("buttons/") + files[i]));
        b->setCursor(handCursor());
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
    lblEnterCommandHere_->setGeometry(rectTw(480, 4320, 255, 375));
    lblEnterCommandHere_->setFont(metrics::screenFont("Arial", 14.25, true));
    lblEnterCommandHere_->setAlignment(Qt::AlignCenter);
    setLabelColours(lblEnterCommandHere_, kBeige);
    lblEnterCommandHere_->installEventFilter(this);

    txtEnterCommand_ = new QLineEdit(this);
    txtEnterCommand_->setObjectName("txtEnterCommand");
    txtEnterCommand_->setGeometry(rectTw(720, 4320, 9135, 375));
    txtEnterCommand_->setFrame(false);
    txtEnterCommand_->setFont(metrics::screenFont("Arial", 14.25));
    {
        QPalette ip = txtEnterCommand_->palette();
        ip.setColor(QPalette::Base, QColor(64, 64, 64));
        ip.setColor(QPalette::Text, kBeige);
        ip.setColor(QPalette::Highlight, kBeige);
        ip.setColor(QPalette::HighlightedText, QColor(64, 64, 64));
        txtEnterCommand_->setPalette(ip);
    }
    txtEnterCommand_->setContextMenuPolicy(Qt::NoContextMenu);

    cmdEnterCommand_ = new QPushButton("Enter", this);
    cmdEnterCommand_->setObjectName("cmdEnterCommand");
    cmdEnterCommand_->setGeometry(rectTw(9840, 4320, 1695, 375));
    cmdEnterCommand_->setFont(metrics::screenFont("Arial", 14.25, true));
    cmdEnterCommand_->setToolTip("Enter the command");
    cmdEnterCommand_->setDefault(true);
    cmdEnterCommand_->setFocusPolicy(Qt::NoFocus);
    cmdEnterCommand_->setCursor(handCursor());
    cmdEnterCommand_->setStyleSheet(
        "QPushButton { color: #400000; background: #DBCCAA; border: 1px solid #7B5E40; }"
        "QPushButton:pressed { background: #C8B48C; }");
    connect(cmdEnterCommand_, &QPushButton::clicked, this, &FrmGameEnvironment::submitCommand);

    // txtResult lies behind the line boxes and never shows text.
    txtResult_ = richBox(this, "txtResult", rectTw(490, 4810, 11035, 3750), kBeige);
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    for (int i = 0; i < 13; ++i) {
        QTextEdit* box = richBox(
            this, QString("rtbTx%1").arg(i),
            rectTw(kLineBoxLeft, kLineBoxTop + kLineBoxStep * i, kLineBoxWidth, kLineBoxHeight),
            kBeige);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QTextEdit::NoWrap);
        box->document()->setDocumentMargin(0);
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
    vslResult_->setGeometry(rectTw(11280, 4800, 255, 3765));
    vslResult_->setPageStep(kScrollLargeChange);
    vslResult_->hide();
    connect(vslResult_, &QScrollBar::valueChanged, this, &FrmGameEnvironment::scrollTo);

    label2_ = new LabelButton(QString(), this);
    label2_->setObjectName("Label2");
    label2_->setGeometry(rectTw(11640, 0, 375, 300));
    connect(label2_, &LabelButton::clicked, this, &FrmGameEnvironment::closeCorner);

    // Every key-down on these goes to one handler; mouse moves over the text
    // boxes stop the focus timer.
    installEventFilter(this);
    txtEnterCommand_->installEventFilter(this);
    recall_ = new CommandRecall(txtEnterCommand_);
    txtRoomDesc_->installEventFilter(this);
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
    return game_ ? game_->state().currentRoom : 0;
}

// ------------------------------------------------------------ painting

void FrmGameEnvironment::show(const TurnResult& result) {
    if (!game_ || stopped_) return;
    if (result.roomPanelRebuilt) paintRoomPanel();
    if (!result.pictures.empty()) showPicture(result.pictures.back());
    if (result.transcriptLayouts > 0) paintTranscriptAndScrollBar();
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
        if (!first) cursor.insertBlock();
        first = false;
        for (const StyledRun& run : paragraph) {
            if (run.style == RunStyle::ParagraphBreak) continue;
            cursor.insertText(screenText(run.text), runFormat(run.style));
        }
    }
    txtRoomDesc_->verticalScrollBar()->setValue(0);
}

void FrmGameEnvironment::paintTranscriptAndScrollBar() {
    const TranscriptLayout& layout = game_->transcript();
    painting_ = true;
    vslResult_->setVisible(layout.scrollBarVisible());
    vslResult_->setRange(0, layout.scrollMaximum());
    vslResult_->setPageStep(kScrollLargeChange);
    vslResult_->setValue(layout.scrollTop);
    painting_ = false;
    paintTranscript();
}

void FrmGameEnvironment::paintTranscript() {
    const std::vector<StyledLine> lines = game_->visibleTranscript();
    for (int i = 0; i < 13; ++i) {
        QTextEdit* box = rtbTx_[i];
        box->clear();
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
    game_->setScrollTop(value);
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
    switch (screen) {
    case ScreenRequest::Map:
        QTimer::singleShot(0, this, [this] { shell_.openMap(); });
        break;
    case ScreenRequest::Quit:
        QTimer::singleShot(0, this, [this] {
            setEnabled(false);
            shell_.openQuit();
        });
        break;
    case ScreenRequest::Save:
    case ScreenRequest::Load: {
        const SaveLoadMode mode =
            screen == ScreenRequest::Save ? SaveLoadMode::Save : SaveLoadMode::Load;
        QTimer::singleShot(0, this, [this, mode] {
            if (shell_.openSaveLoad(mode)) setEnabled(false);
        });
        break;
    }
    case ScreenRequest::Dictionary:
        QTimer::singleShot(0, this, [this] { shell_.openDictionary(); });
        break;
    case ScreenRequest::TipOfTheDay:
        // The tips timer, started on activation, shows the tip of the day.
        break;
    case ScreenRequest::VictoryTimer:
        stopFocusTimer();
        tmrEndScreen_.start();
        break;
    }
}

void FrmGameEnvironment::criticalError(std::string_view) {
    stopped_ = true;
    focusTimerOn_ = false;
    qb::criticalError();
}

// ------------------------------------------------------------ timers

void FrmGameEnvironment::startFocusTimer() {
    if (stopped_) return;
    focusTimerOn_ = true;
    scheduleFocusTick();
}

void FrmGameEnvironment::stopFocusTimer() {
    focusTimerOn_ = false;
}

void FrmGameEnvironment::scheduleFocusTick() {
    if (!focusTimerOn_ || focusPullPending_) return;
    focusPullPending_ = true;
    QTimer::singleShot(0, this, [this] {
        focusPullPending_ = false;
        focusTick();
    });
}

void FrmGameEnvironment::focusTick() {
    if (!focusTimerOn_ || stopped_ || !isVisible()) return;
    if (currentRoom() != 1 && txtEnterCommand_->isEnabled() && !txtEnterCommand_->hasFocus())
        txtEnterCommand_->setFocus(Qt::OtherFocusReason);
}

void FrmGameEnvironment::activated() {
    if (stopped_) return;
    shell_.navigation().setActiveScreen(FullScreen::Game);
    startFocusTimer();
    txtRoomDesc_->setEnabled(true);
    txtResult_->setEnabled(true);
    if ((game_ && game_->world().tipsAtStart) ||
        shell_.navigation().pendingLoad() == PendingLoad::AskForSlot)
        tmrTips_.start();
    if (frmControl().chkNotes && game_) {
        game_->reloadNotes();
        frmControl().chkNotes = false;
    }
}

void FrmGameEnvironment::tipsTick() {
    tmrTips_.stop();
    if (game_ && game_->world().tipsAtStart && !frmControl().chkTipShown) shell_.openTips();
    if (shell_.navigation().pendingLoad() == PendingLoad::AskForSlot) {
        // The load dialog the title screen asked for; its Cancel leaves the
        // player in this new game.
        if (shell_.openSaveLoad(SaveLoadMode::Load)) {
            setEnabled(false);
        } else {
            shell_.navigation().setPendingLoad(PendingLoad::None);
            startFocusTimer();
        }
    }
}

void FrmGameEnvironment::afterLoadTick() {
    if (!shell_.navigation().refreshPending()) return;
    shell_.navigation().setRefreshPending(false);
    tmrAfterload_.stop();
    txtEnterCommand_->setText("refresh");
    if (game_) show(game_->refreshAfterLoad());
}

void FrmGameEnvironment::endScreenTick() {
    tmrEndScreen_.stop();
    shell_.loadVictory();
    setEnabled(false);
    shell_.navigation().setActiveScreen(FullScreen::Victory);
    if (game_) game_->victoryScreenOpened();
    shell_.destroy(this);
}

// ------------------------------------------------------------ input

void FrmGameEnvironment::submitCommand() {
    if (!game_ || stopped_) return;
    startFocusTimer();
    const std::string typed = fromUtf8(txtEnterCommand_->text().toStdString());
    recall_->record(txtEnterCommand_->text());
    game_->setLearnerHelp(learnerHelpWanted()); // the player may switch it on the help pages
    show(game_->submitCommand(typed));
    // The turn may have moved the player out of room 1.
    scheduleFocusTick();
}

bool FrmGameEnvironment::handleKey(int key) {
    const bool inRoom = currentRoom() != 0;
    switch (key) {
    case Qt::Key_Escape:
        setEnabled(false);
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
    if (!handleKey(event->key())) Screen::keyPressEvent(event);
}

bool FrmGameEnvironment::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (watched == this && isEnabled()) scheduleFocusTick();
        break;
    case QEvent::KeyPress:
        if (watched != this && handleKey(static_cast<QKeyEvent*>(event)->key())) return true;
        break;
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
                stopFocusTimer();
            }
        }
        break;
    }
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
        game_->saveState();
        return true;
    } catch (const DataError& e) {
        platform().showMessage(MessageIcon::Error, QString::fromStdString(toUtf8(e.what())));
        return false;
    }
}

void FrmGameEnvironment::menuPicture() {
    if (!game_ || stopped_) return;
    setEnabled(false);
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
    setEnabled(false);
    if (!shell_.openSaveLoad(mode)) setEnabled(true);
}

void FrmGameEnvironment::dictionaryPicture() {
    DictFind::findWord("quillbrook");
}

void FrmGameEnvironment::closeCorner() {
    shell_.openQuit();
}

} // namespace qb
