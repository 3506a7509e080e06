// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places and sizes of the screens are written in twips (1/1440 inch).  At the
// 800 x 600 base 15 twips make one pixel; on a larger display every screen is
// scaled up by one factor, fonts and pictures with it.  This is the one place
// where twips become pixels.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

namespace qb::metrics {

constexpr int kTwipsPerPixel = 15;
// The full-size screens: 12015 x 9015 twips (801 x 601 pixels at the base).
constexpr int kScreenWidthTw = 12015;
constexpr int kScreenHeightTw = 9015;

// The factor for a display of the given size: screens fill most of it while
// keeping their proportions, and are never made smaller than the base.
double scaleForDisplay(QSize display);

void setScale(double factor);
double scale();

// A control's place on its screen in twips, as the screens' geometry tables
// write it.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The same place moved right and down by the given twips: the next of a row
// of like controls.
constexpr TwipsRect shifted(TwipsRect place, int right, int down) {
    return {place.left + right, place.top + down, place.width, place.height};
}

// Twips to pixels at the current scale.
int px(int twips);
QPoint pointTw(int left, int top);
QSize sizeTw(int width, int height);
QRect rectTw(int left, int top, int width, int height);
QRect rectTw(const TwipsRect& place);

// A font of the screens.  "Arial" and "MS Sans Serif" are mapped to Liberation
// Sans (metric-compatible); the size is in points at 96 dots per inch and is
// set in pixels, so that it grows with the screens and not with the display's
// own dots-per-inch setting.
QFont screenFont(const QString& family, double points, bool bold = false);

// Registers the face substitutions once at start-up.
void installFontSubstitutes();

} // namespace qb::metrics
