// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The black frame window mdiBlack: no caption bar, covering the display, the
// parent of every screen and dialog; and the base of those screens.
#include <QWidget>

namespace qb {

class MdiBlack : public QWidget {
    Q_OBJECT
  public:
    MdiBlack();
    // Covers the display the frame is on and sets the scale of the screens
    // for that display.
    void coverDisplay();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  signals:
    void resized();
};

// A borderless child window of the frame, sized in twips and centred on it.
class Screen : public QWidget {
    Q_OBJECT
  public:
    Screen(MdiBlack* frame, int widthTw, int heightTw);
    MdiBlack* frame() const { return frame_; }
    void centreInFrame();
    // Called when the screen becomes the active one (shown in front with the
    // keyboard).
    virtual void activated() {}

  private:
    MdiBlack* frame_;
    int widthTw_;
    int heightTw_;
};

} // namespace qb
