// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of every scroll bar of the program: a beige groove framed in
// brown, a brown handle and two arrow buttons whose arrows are the program's
// own pictures.  The widget style draws its arrows in one small size however
// wide the bar is; these grow with the bar, and the bar with the screens'
// scale, so that on a large display they are as easy to hit as the rest.
#include <QString>

class QAbstractScrollArea;
class QScrollBar;

namespace qb {

// The width of a vertical bar (the height of a horizontal one) on the
// screens, in twips: 17 pixels at the base size.
constexpr int kScrollBarWidthTw = 255;

// The style sheet for bars `extent` pixels wide (vertical) or high
// (horizontal).
QString scrollBarStyleSheet(int extent);

// Gives the bar the look, `extent` pixels wide; 0 takes the screens' width
// at the current scale.
void styleScrollBar(QScrollBar* bar, int extent = 0);
// Both bars of a text box, list or table.
void styleScrollBars(QAbstractScrollArea* area, int extent = 0);

} // namespace qb
