// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: borderless, above other windows, centred on the display,
// with the two one-shot timers of the start-up sequence.
#include "app/pictures.h"

#include <QTimer>

namespace qb {

class FrmSplash : public QWidget {
    Q_OBJECT
  public:
    FrmSplash();
    // Centres on the display and shows above other windows.
    void showCentred();
    QTimer timer1; // 1000 ms, one shot, enabled at start
    QTimer timer2; // 1000 ms, one shot, enabled by the title screen

  private:
    PictureBox* picture_;
};

} // namespace qb
