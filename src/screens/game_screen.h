// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game screen frmGameEnvironment: it owns one Game, paints what the game
// says (room panel, picture, the thirteen transcript line boxes and the
// scroll bar), routes the keys and the picture buttons, keeps the keyboard
// focus in the command box, and carries out what the game asks of a screen.
#include "app/frame_window.h"
#include "engine/autosave_keeper.h"
#include "engine/game.h"
#include "engine/game_host.h"

#include <QPoint>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTextEdit;

namespace qb {

class Shell;
class PictureBox;
class LabelButton;
class CommandRecall;
class ReplyReader;

class FrmGameEnvironment : public Screen, public GameHost {
    Q_OBJECT
  public:
    // Loads the world (a new game, or the saved one while a load waits for
    // the state file to be read) and starts it.  Bad world data shows a message naming the
    // file and line and ends the program.
    explicit FrmGameEnvironment(Shell& shell);
    ~FrmGameEnvironment() override;
    void activated() override;

    Game* game() const { return game_.get(); }

    // Where the random draws of the games come from: by default the game's
    // own generator seeded from the time of day; tests install a seeded one.
    using RandomFactory = std::function<std::unique_ptr<RandomSource>()>;
    static void setRandomFactory(RandomFactory factory);

    // The focus timer (Timer1): while it runs, the keyboard focus goes back
    // into the command box whenever it is anywhere else, as long as the
    // player is not in room 1 and the box is enabled.  A 5-ms timer polling
    // for this kept an idle program at about 2 % of a core; the same rule is
    // applied on every focus change instead, so an idle program does nothing.
    void startFocusTimer();
    void stopFocusTimer();
    bool focusTimerRunning() const { return focusTimerOn_; }
    // The after-load timer, started by the save/load dialog after a load.
    void startAfterLoadTimer() { tmrAfterload_.start(); }

    // The controls, by their names.
    QLineEdit* txtEnterCommand() const { return txtEnterCommand_; }
    QPushButton* cmdEnterCommand() const { return cmdEnterCommand_; }
    QTextEdit* txtRoomDesc() const { return txtRoomDesc_; }
    QTextEdit* txtResult() const { return txtResult_; }
    QTextEdit* rtbTx(int i) const { return rtbTx_.at(i); }
    QScrollBar* vslResult() const { return vslResult_; }
    // The transcript as the screen lays it out: every exchange since the
    // program started, broken by the width the text takes in the line boxes.
    const TranscriptLayout& screenTranscript() const { return layout_; }
    PictureBox* imgRoomPicture() const { return imgRoomPicture_; }
    PictureBox* imgMenu() const { return buttons_[0]; }
    PictureBox* imgInv() const { return buttons_[1]; }
    PictureBox* imgMap() const { return buttons_[2]; }
    PictureBox* imgSave() const { return buttons_[3]; }
    PictureBox* imgLoad() const { return buttons_[4]; }
    PictureBox* imgDictionary() const { return buttons_[5]; }
    LabelButton* label2() const { return label2_; }
    // Up/Down recall of the commands typed in this game.
    CommandRecall* commandRecall() const { return recall_; }
    const QTimer& tmrEndScreen() const { return tmrEndScreen_; }

    // The turn of the Enter button (also Enter in the command box).
    void submitCommand();
    // Ctrl+Z with an empty command box: the last turn is taken back.
    void undoTurn();
    // The game is being left (the quit question's YES, the window closed,
    // a signal to end): the autosave is written and flushed to disk.
    void keepGame();

    // GameHost
    void criticalError(std::string_view message) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildControls();
    bool handleKey(int key);
    // One tick of the focus timer: the focus into the command box.
    void focusTick();
    // A focus tick after the current event (the focus moved, the screen was
    // enabled, the room changed).
    void scheduleFocusTick();
    void tipsTick();
    void afterLoadTick();
    void endScreenTick();
    // Carries out what a call into the game changed and asked for.
    void show(const TurnResult& result);
    void paintRoomPanel();
    void paintTranscriptAndScrollBar();
    void showPicture(const PictureChoice& picture);
    void openScreen(ScreenRequest screen);
    void paintTranscript();
    // The transcript as plain text in txtResult, for screen readers.
    void exposeTranscriptText();
    void scrollTo(int value);
    // Whether a stored transcript line fits the line boxes, left of the
    // scroll bar, in the fonts it is painted in.
    bool lineFits(std::string_view line) const;
    int lineWidthPx() const;

    void menuPicture();
    void inventoryPicture();
    void mapPicture();
    void saveLoadPicture(SaveLoadMode mode);
    void dictionaryPicture();
    void closeCorner();
    // Writes the state file; a failure is shown and answers false.
    bool writeState();
    int currentRoom() const;

    // The autosave after a call into the game; a failure is shown once.
    void autosave(bool stateChanged);

    Shell& shell_;
    std::unique_ptr<Game> game_;
    AutosaveKeeper keeper_;
    bool stopped_ = false;

    PictureBox* background_ = nullptr;
    QLabel* label1_ = nullptr;
    QTextEdit* txtRoomDesc_ = nullptr;
    PictureBox* imgRoomPicture_ = nullptr;
    std::array<PictureBox*, 6> buttons_{};
    QLabel* lblEnterCommandHere_ = nullptr;
    QLineEdit* txtEnterCommand_ = nullptr;
    QPushButton* cmdEnterCommand_ = nullptr;
    QTextEdit* txtResult_ = nullptr;
    std::array<QTextEdit*, 13> rtbTx_{};
    QScrollBar* vslResult_ = nullptr;
    LabelButton* label2_ = nullptr;
    CommandRecall* recall_ = nullptr;

    bool focusTimerOn_ = false;
    bool focusPullPending_ = false;
    QTimer tmrTips_;
    QTimer tmrAfterload_;
    QTimer tmrEndScreen_;
    QPoint lastMousePos_;
    bool mousePosStored_ = false;
    bool painting_ = false;
    TranscriptLayout layout_;
    int wheelRemainder_ = 0;
    // "Read aloud": speaks each new reply; F8 repeats the last one.
    ReplyReader* reader_ = nullptr;
};

} // namespace qb
