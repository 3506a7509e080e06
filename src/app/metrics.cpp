// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/metrics.h"

#include <algorithm>
#include <cmath>

namespace qb::metrics {

namespace {
// Converts twips to pixels with one scale shared by the whole program. setScale() stores the
// factor and px() applies it for the point, size and rectangle helpers; fonts read it directly.
// Pixel values and fonts obtained earlier do not follow a change and must be worked out again.
double currentScale = 1.0;
}

double scaleForDisplay(QSize display) {
    if (display.width() <= 0 || display.height() <= 0) return 1.0;
    const double baseW = double(kScreenWidthTw) / kTwipsPerPixel;
    const double baseH = double(kScreenHeightTw) / kTwipsPerPixel;
    // A small margin of black frame stays visible around the screen.
    const double fit = std::min(display.width() / baseW, display.height() / baseH) * 0.97;
    // For 1920 x 1080 the height decides: 1080 / 601 * 0.97 is about 1.74. For 800 x 600 the fit
    // is about 0.97 and is raised to 1.
    return std::max(1.0, fit);
}

void setScale(double factor) {
    // Zero, negative and NaN factors fall back to the base scale.
    currentScale = factor > 0 ? factor : 1.0;
}
double scale() {
    return currentScale;
}

int px(int twips) {
    return int(std::lround(twips * currentScale / kTwipsPerPixel));
}

QPoint pointTw(int left, int top) {
    return {px(left), px(top)};
}
QSize sizeTw(int width, int height) {
    return {px(width), px(height)};
}

QRect rectTw(int left, int top, int width, int height) {
    // Edges are rounded, not sizes, so that neighbouring controls meet exactly.
    const int l = px(left), t = px(top);
    // At scale 1, left 25 and width 25 give pixels 2 to 3, a width of 1, where px(25) would be 2
    // and overlap a neighbour at twip 50.
    return QRect(l, t, px(left + width) - l, px(top + height) - t);
}

QRect rectTw(const TwipsRect& place) {
    return rectTw(place.left, place.top, place.width, place.height);
}

QFont screenFont(const QString& family, double points, bool bold) {
    QFont font(family);
    // At scale 1, 12 points become 16 pixels. Qt rejects pixel sizes below 1.
    font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0 * currentScale))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void installFontSubstitutes() {
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

} // namespace qb::metrics
