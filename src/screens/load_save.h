// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save/load dialog frmLoadSave: four slots, an action button ("Save" or
// "Load") and "Cancel".  Saving copies the state file into the chosen slot;
// loading copies the slot over the state file and brings the game screen
// back from it.  The slot routines are the core's (engine/save_slots.h).
#include "engine/game_host.h"
#include "screens/dialogs.h"

#include <QString>
#include <array>

class QLabel;

namespace qb {

class FrmGameEnvironment;

// The game screen brought back from the state file as after a load: the
// game read from the file, its transcript at the top, the after-load
// refresh to come.  The caller has destroyed the old game screen.
FrmGameEnvironment* gameFromStateFile(Shell& shell);

class FrmLoadSave : public DialogBase {
    Q_OBJECT
  public:
    FrmLoadSave(Shell& shell, SaveLoadMode mode);
    void activated() override;

    // The mode texts, held in a label that is never shown.
    static constexpr const char* kSaveMode = "Save the Game";
    static constexpr const char* kLoadMode = "Load a Saved Game";
    static constexpr const char* kSavedMode = "Game Saved Successfully!";
    static constexpr const char* kLoadedMode = "Game Loaded Successfully!";
    QString mode() const;

    int selectedSlot = 0;  // 1..4 once a slot has been chosen
    int focusedButton = 2; // 1 frames the action button, 2 "Cancel"
    bool actionUsable() const { return actionUsable_; }

    LabelButton* slotLabel(int n) const { return slots_.at(n - 1); }
    LabelButton* numberLabel(int n) const { return numbers_.at(n - 1); }
    LabelButton* actionButton() const { return action_; }
    LabelButton* cancelButton() const { return cancel_; }
    LabelButton* cornerHotSpot() const { return corner_; }
    FrameBox* actionFrame() const { return actionFrame_; }
    FrameBox* cancelFrame() const { return cancelFrame_; }
    QLabel* subtitle() const { return subtitle_; }
    PictureBox* saveBanner() const { return banner_; }

    void chooseSlot(int n);
    void performAction();
    void cancel();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void setMode(const QString& text);
    void readSlots();
    void drawFrames();
    void resetRows();
    void setActionUsable(bool usable);
    // In load mode the empty slots show the no-entry cursor.
    void markEmptySlots();
    void save();
    void load();

    QLabel* lblCaption_;
    PictureBox* background_;
    PictureBox* banner_;
    QLabel* subtitle_;
    std::array<LabelButton*, 4> numbers_{};
    std::array<LabelButton*, 4> slots_{};
    FrameBox* listFrame_;
    LabelButton* action_;
    LabelButton* cancel_;
    FrameBox* actionFrame_;
    FrameBox* cancelFrame_;
    LabelButton* corner_;
    bool actionUsable_ = false;
};

} // namespace qb
