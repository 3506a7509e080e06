// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages frmAbout (caption "About"): six rich-text pages under a row
// of tab-like labels (credits, for students in English and in Czech, how to
// play in English and in Czech, the maker), a frame of thin lines, "Close"
// and the corner.  A full-size screen; opened from the title screen (closing
// returns there) or from the in-game menu (closing gives the game back).
#include "app/frame_window.h"

#include <array>

class QTextEdit;

namespace qb {

class Shell;
class PictureBox;
class LabelButton;
class LearnerHelpBox;

class FrmAbout : public Screen {
    Q_OBJECT
  public:
    static constexpr int kPages = 6;
    explicit FrmAbout(Shell& shell);
    void activated() override;

    QTextEdit* txtInstructions() const { return txtInstructions_; }
    // Tab i (0 = "Credits" … 5 = "Marrowell") and the line beneath it.
    LabelButton* tab(int i) const { return tabs_.at(i); }
    QWidget* tabLine(int i) const { return lines_.at(i); }
    LabelButton* lblBack() const { return lblBack_; }
    LabelButton* lblClose() const { return lblClose_; }
    LearnerHelpBox* learnerHelpBox() const { return learnerHelp_; }
    int selectedPage() const { return selected_; }

    // Shows page i (0..5) and gives its tab the selected look.
    void showPage(int i);
    void closePages();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

  private:
    bool handleKey(int key);
    Shell& shell_;
    PictureBox* background_;
    QWidget* lines_frame_;
    QTextEdit* txtInstructions_;
    std::array<LabelButton*, kPages> tabs_{};
    std::array<QWidget*, kPages> lines_{};
    LabelButton* lblBack_;
    LabelButton* lblClose_;
    LearnerHelpBox* learnerHelp_;
    int selected_ = 0;
};

} // namespace qb
