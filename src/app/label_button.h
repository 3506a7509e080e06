// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that acts as a button: hand cursor, a click signal, and (when asked)
// bold while the pointer is over it.
#include <QLabel>

namespace qb {

// The program's hand cursor: point.cur of the world (see cursors.h).
QCursor handCursor();

// The text colour of a label (and its background colour, when it fills one).
// Set through the palette: a style sheet would override the font changes of
// the hover rule.
void setLabelColours(QWidget* label, QColor text, QColor background = QColor());

class LabelButton : public QLabel {
    Q_OBJECT
  public:
    explicit LabelButton(const QString& text, QWidget* parent = nullptr);
    // Bold while hovered, regular otherwise.
    void setBoldOnHover(bool on) { boldOnHover_ = on; }
    void setBold(bool bold);
    bool isBold() const { return font().bold(); }

  signals:
    void clicked();
    void hovered();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool boldOnHover_ = false;
};

// A rectangular outline (the keyboard frame of the dialogs).  Its line is one
// or two pixels wide at the base scale.
class FrameBox : public QWidget {
  public:
    explicit FrameBox(QWidget* parent = nullptr);
    void setLineWidth(int basePixels);
    int lineWidth() const { return lineWidth_; }
    void setColour(QColor c) {
        colour_ = c;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int lineWidth_ = 1;
    QColor colour_{64, 0, 0};
};

} // namespace qb
