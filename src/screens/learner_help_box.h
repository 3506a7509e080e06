// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's switch for the help with near misses (engine/learner_help.h):
// a check box and its caption under the help pages.  The box shows the
// stored per-user setting (app/learner_help_setting.h) and writes it at once
// when the player ticks or clears it; a running game takes the new setting
// with its next command.
#include <QWidget>

class QCheckBox;

namespace qb {

class LabelButton;

class LearnerHelpBox : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kCaption = "Help me when the game doesn't understand me";
    explicit LearnerHelpBox(QWidget* parent);
    QCheckBox* checkBox() const { return chkLearnerHelp_; }
    LabelButton* caption() const { return caption_; }

  private:
    void save();
    QCheckBox* chkLearnerHelp_;
    LabelButton* caption_;
};

} // namespace qb
