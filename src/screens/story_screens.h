// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The story screen frmBegiScreen and the victory screen frmEndScreen: a
// background picture, the marked-up text in a story box, one button and the
// corner that returns to the title.  Both are created hidden and show
// themselves when their one-shot timer fires.
#include "app/frame_window.h"
#include "app/metrics.h"

#include <QTimer>
#include <string>

class QTextEdit;

namespace qb {

class Shell;
class PictureBox;
class LabelButton;
class FrameBox;

class StoryScreenBase : public Screen {
    Q_OBJECT
  public:
    QTimer timer; // one shot: shows the screen
    QTextEdit* rtbStory() const { return rtbStory_; }
    LabelButton* button() const { return button_; }
    LabelButton* cornerHotSpot() const { return corner_; }
    const std::string& storyText() const { return storyText_; }
    // The corner and the victory screen's "EXIT": back to the title.
    void returnToTitle();

  protected:
    StoryScreenBase(Shell& shell, const QString& name, const QString& background,
                    const QString& caption, metrics::TwipsRect buttonPlace, int timerMs);
    // Sets storyText and renders it into the story box.
    void setStory(std::string text);
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Shell& shell_;

  private:
    void render();
    PictureBox* background_;
    FrameBox* frameBox_;
    QTextEdit* rtbStory_;
    LabelButton* button_;
    LabelButton* corner_;
    std::string storyText_;
};

class FrmBegiScreen : public StoryScreenBase {
    Q_OBJECT
  public:
    explicit FrmBegiScreen(Shell& shell);
    void activated() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void startTheGame();
};

class FrmEndScreen : public StoryScreenBase {
    Q_OBJECT
  public:
    explicit FrmEndScreen(Shell& shell);
    void activated() override;
    const std::string& code() const { return code_; }

  private:
    std::string code_;
};

} // namespace qb
