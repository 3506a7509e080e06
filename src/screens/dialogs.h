// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two dialogs over the game screen: the in-game menu frmMenu and the
// quit dialog frmQuit.  Both keep a keyboard frame on one button and stop the
// game screen's focus timer while they are open.
#include "app/frame_window.h"

#include <array>
#include <functional>

namespace qb {

class Shell;
class PictureBox;
class LabelButton;
class FrameBox;

// A dialog's button (a label) and the keyboard frame around one, as every
// dialog draws them.
LabelButton* dialogLabel(QWidget* parent, const QString& caption, QRect place);
FrameBox* keyboardFrame(QWidget* parent, QRect place);

// Left, Right, Tab and Backtab move the keyboard frame between a dialog's
// two buttons (`framed` 1 is the first, 2 the second); the first takes it only
// while it is usable. Returns whether the key was one of them.
bool stepButtonFrame(int key, int& framed, bool firstUsable = true);

// The keys of a dialog whose two buttons answer a question (YES framed as
// 1, NO as 2): Left, Right, Tab and Backtab move the frame and `redraw`;
// Enter answers the framed button; Escape runs `escape`.  Returns whether
// the key was one of them.
bool answerKey(int key, int& framed, const std::function<void()>& redraw,
               const std::function<void()>& yes, const std::function<void()>& no,
               const std::function<void()>& escape);

// Watches the keyboard focus: when it moves from inside the dialog to
// another widget of the program, the dialog has lost the focus.
class DialogBase : public Screen {
    Q_OBJECT
  public:
    DialogBase(Shell& shell, int widthTw, int heightTw);

  protected:
    // `now` has the focus now.
    virtual void lostFocus(QWidget* now) { (void)now; }
    bool focusNextPrevChild(bool) override { return false; }
    Shell& shell_;
    // Set while an action opens other windows, so that the focus moving to
    // them is not taken for a loss of focus.
    bool acting_ = false;

  private:
    void focusChanged(QWidget* old, QWidget* now);
};

class FrmMenu : public DialogBase {
    Q_OBJECT
  public:
    explicit FrmMenu(Shell& shell);

    int menuItem = 1; // 1..8: the item with the keyboard frame
    LabelButton* item(int n) const { return items_.at(n - 1); }
    FrameBox* itemFrame(int n) const { return frames_.at(n - 1); }
    LabelButton* cornerHotSpot() const { return corner_; }
    // Performs item n (1..8).
    void perform(int n);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void lostFocus(QWidget* now) override;

  private:
    void drawFrames();
    void resume();
    PictureBox* background_;
    std::array<LabelButton*, 8> items_{};
    std::array<FrameBox*, 8> frames_{};
    LabelButton* corner_;
};

class FrmQuit : public DialogBase {
    Q_OBJECT
  public:
    explicit FrmQuit(Shell& shell);

    int focusedButton = 2; // 1 frames "YES", 2 frames "NO"
    LabelButton* yesButton() const { return yes_; }
    LabelButton* noButton() const { return no_; }
    FrameBox* yesFrame() const { return yesFrame_; }
    FrameBox* noFrame() const { return noFrame_; }
    void answerYes();
    void answerNo();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void lostFocus(QWidget* now) override;

  private:
    void drawFrames();
    PictureBox* background_;
    LabelButton* yes_;
    LabelButton* no_;
    FrameBox* yesFrame_;
    FrameBox* noFrame_;
};

} // namespace qb
