// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tip of the day frmTips: one tip in English with its Czech translation,
// stepping through all tips, and the "Show tips on start-up" setting.  A
// dialog over the game screen, which stays disabled while it is open.  The
// tips and the settings file are handled by the core's TipOfTheDay.
#include "engine/tips.h"
#include "screens/dialogs.h"

class QCheckBox;
class QLabel;
class QTextEdit;

namespace qb {

class FrmTips : public DialogBase {
    Q_OBJECT
  public:
    explicit FrmTips(Shell& shell);
    void activated() override;

    const TipOfTheDay& tips() const { return tips_; }
    QLabel* lblTipCount() const { return lblTipCount_; }
    QTextEdit* txtTips() const { return txtTips_; }
    QTextEdit* txtTipCzech() const { return txtTipCzech_; }
    LabelButton* lblLeft() const { return lblLeft_; }
    LabelButton* label3() const { return label3_; }
    LabelButton* lblright() const { return lblright_; }
    QCheckBox* chkShowTips() const { return chkShowTips_; }
    LabelButton* label2() const { return label2_; }
    LabelButton* label4() const { return label4_; }
    LabelButton* label1() const { return label1_; }

    // The caption of the close label: "Close tips", or "Back to Game" when
    // F4 or the menu opened the window.
    void setCloseCaption(const QString& caption);
    void nextTip();
    void previousTip();
    // Destroys the window and gives the game screen back.
    void closeTips();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool handleKey(int key);
    void showTip();
    void saveShowTips();

    TipOfTheDay tips_;
    PictureBox* background_;
    QLabel* lblTipCount_;
    QTextEdit* txtTips_;
    QTextEdit* txtTipCzech_;
    LabelButton* lblLeft_;
    FrameBox* shape1_;
    LabelButton* label3_;
    LabelButton* lblright_;
    QCheckBox* chkShowTips_;
    LabelButton* label2_;
    LabelButton* label4_;
    LabelButton* label1_;
};

} // namespace qb
