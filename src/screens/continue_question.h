// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The continue question frmContinue: when the last game was kept in the
// autosave (model/autosave.h), the title's "Start a new game" first asks
// "Continue your last game in Main Street (20%)?".  It looks and works like
// the quit question: a small dialog centred across the title screen and
// lifted above its menu, whose four items stay where they are and in view;
// "YES" carries the keyboard frame at first.
//   YES (Enter): the game comes back as a loaded slot brings it back, without
//                the tip of the day.
//   NO:          the autosave is removed and a new game starts (the story).
//   Escape:      the question closes; the title stays.
// A damaged autosave is refused before anything is asked: a message names
// the file, the file is put aside, and the new game starts as if there
// were none.
#include "screens/dialogs.h"

#include <QString>

class QLabel;

namespace qb {

class FrmContinue : public DialogBase {
    Q_OBJECT
  public:
    // `question`: "Continue your last game in Main Street (20%)?"
    FrmContinue(Shell& shell, const QString& question);

    int focusedButton = 1; // 1 frames "YES", 2 frames "NO"
    QLabel* question() const { return question_; }
    LabelButton* yesButton() const { return yes_; }
    LabelButton* noButton() const { return no_; }
    FrameBox* yesFrame() const { return yesFrame_; }
    FrameBox* noFrame() const { return noFrame_; }
    void answerYes();
    void answerNo();
    void close();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void lostFocus(QWidget* now) override;

  private:
    void drawFrames();
    void placeAboveTheMenu();
    PictureBox* background_;
    QLabel* question_;
    LabelButton* yes_;
    LabelButton* no_;
    FrameBox* yesFrame_;
    FrameBox* noFrame_;
};

// "Continue your last game in Main Street (20%)?"
QString continueQuestion(const std::string& roomName, int score);

// "Start a new game" on the title screen: opens the question and answers
// true when there is a game to continue; false when the new game is to
// start at once (no autosave, or a damaged one, which has been reported).
bool offerToContinue(Shell& shell);

} // namespace qb
