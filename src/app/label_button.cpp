// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/label_button.h"

#include "app/cursors.h"
#include "app/metrics.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qb {

// Provides clickable text labels and a rectangular outline. LabelButton turns mouse events into
// signals: entering emits hovered(), and a left release inside its bounds emits clicked(). Colours
// are kept in the palette and boldness in the font, so changing one leaves the other alone.
QCursor handCursor() {
    return cursors::point();
}

void setLabelColours(QWidget* label, QColor text, QColor background) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, text);
    // The default background is an invalid colour; it leaves any fill set earlier as it was.
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(pal);
}

LabelButton::LabelButton(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(handCursor());
    // Without tracking, moves would arrive only while a mouse button is held.
    setMouseTracking(true);
}

void LabelButton::setBold(bool bold) {
    // This runs on every mouse move while hover bolding is on, so an unchanged font is not set
    // again.
    if (font().bold() == bold) return;
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void LabelButton::enterEvent(QEnterEvent* event) {
    if (boldOnHover_) setBold(true);
    emit hovered();
    QLabel::enterEvent(event);
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
    if (boldOnHover_) setBold(true);
    // The move stays here: the screen behind treats moves that reach it as
    // moves over its background.
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    // After a press Qt sends the release here even if the pointer has left, so the bounds check
    // lets the user cancel by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {
    // The outline can lie over other controls, and their clicks pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameBox::setLineWidth(int basePixels) {
    lineWidth_ = basePixels;
    update();
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = std::max(1, int(std::lround(lineWidth_ * metrics::scale())));
    p.setPen(Qt::NoPen);
    p.setBrush(colour_);
    const QRect r = rect();
    p.drawRect(QRect(r.left(), r.top(), r.width(), w));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with height 10 and w 2,
    // the strip starts at row 8 and fills rows 8 and 9. The right edge works likewise.
    p.drawRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w));
    p.drawRect(QRect(r.left(), r.top(), w, r.height()));
    p.drawRect(QRect(r.right() - w + 1, r.top(), w, r.height()));
}

} // namespace qb
