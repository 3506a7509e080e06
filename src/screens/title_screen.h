// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title screen frmIntroScreen: the background, the start menu that
// unrolls item by item, the version label and the corner that ends the
// program.
#include "app/frame_window.h"

#include <QTimer>
#include <array>

class QLabel;

namespace qb {

class Shell;
class PictureBox;
class LabelButton;

class FrmIntroScreen : public Screen {
    Q_OBJECT
  public:
    explicit FrmIntroScreen(Shell& shell);
    void activated() override;

    QTimer tmrLoadMenu; // 100 ms, disabled at start
    int menuStep = 0;

    PictureBox* backdrop() const { return backdrop_; }
    int backdropHeightTw() const { return backdropHeightTw_; }
    // lblButton1 .. lblButton4 are index 0 .. 3.
    LabelButton* lblButton(int i) const { return buttons_.at(i); }
    LabelButton* cornerHotSpot() const { return corner_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    bool keyboardChoice(int key);
    void menuTick();
    void setBackdropHeight(int twips);
    void allRegular();
    void startNewGame();
    void loadSavedGame();
    void aboutTheGame();

    Shell& shell_;
    PictureBox* background_;
    PictureBox* backdrop_;
    std::array<LabelButton*, 4> buttons_{};
    QLabel* version_;
    LabelButton* corner_;
    int backdropHeightTw_ = 0;
};

} // namespace qb
