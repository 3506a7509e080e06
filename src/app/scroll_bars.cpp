// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scroll_bars.h"

#include "app/metrics.h"
#include "app/palette.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace qb {

// Turns one bar width in pixels into a style sheet and sets it on a single bar or on both bars of
// a scroll area. The sizes are written into the sheet as fixed pixel numbers, so a bar has to be
// styled again after the scale changes.
QString scrollBarStyleSheet(int extent) {
    const int w = std::max(9, extent);
    // Whole-number division gives 0 below 17, so the lower limit keeps the frame visible. Width 17
    // gives frame 1 and arrow 12, width 34 gives 2 and 25, and an extent of 5 is raised to 9 with
    // frame 1 and arrow 7.
    const int border = std::max(1, w / 17);
    const int arrow = std::max(7, w * 3 / 4);
    // %1 groove, %2 bar width, %3 handle and frame, %4 buttons, %5 pressed
    // button, %6 arrow picture size, %7 frame width.
    QString sheet = QStringLiteral(
        "QScrollBar { background: %1; border: %7px solid %3; }"
        "QScrollBar:vertical { width: %2px; margin: %2px 0 %2px 0; }"
        "QScrollBar:horizontal { height: %2px; margin: 0 %2px 0 %2px; }"
        "QScrollBar::handle { background: %3; }"
        "QScrollBar::handle:vertical { min-height: %2px; }"
        "QScrollBar::handle:horizontal { min-width: %2px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { background: %4;"
        " subcontrol-origin: margin; }"
        "QScrollBar::add-line:pressed, QScrollBar::sub-line:pressed { background: %5; }"
        "QScrollBar::add-line:vertical { height: %2px; subcontrol-position: bottom; }"
        "QScrollBar::sub-line:vertical { height: %2px; subcontrol-position: top; }"
        "QScrollBar::add-line:horizontal { width: %2px; subcontrol-position: right; }"
        "QScrollBar::sub-line:horizontal { width: %2px; subcontrol-position: left; }"
        "QScrollBar::up-arrow { image: url(:/icons/arrow_up.svg); }"
        "QScrollBar::down-arrow { image: url(:/icons/arrow_down.svg); }"
        "QScrollBar::left-arrow { image: url(:/icons/arrow_left.svg); }"
        "QScrollBar::right-arrow { image: url(:/icons/arrow_right.svg); }"
        "QScrollBar::up-arrow, QScrollBar::down-arrow, QScrollBar::left-arrow,"
        " QScrollBar::right-arrow { width: %6px; height: %6px; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    // Each arg call fills the lowest-numbered markers still left, at every place they occur, so
    // the order of the calls must match the numbering.
    return sheet.arg(palette::css(palette::kBeige))
        .arg(w)
        .arg(palette::css(palette::kBrown), palette::css(palette::kBeigePressed),
             palette::css(palette::kBrown))
        .arg(arrow)
        .arg(border);
}

void styleScrollBar(QScrollBar* bar, int extent) {
    if (!bar) return;
    // An extent of zero or less selects the standard width at the current scale.
    bar->setStyleSheet(scrollBarStyleSheet(extent > 0 ? extent : metrics::px(kScrollBarWidthTw)));
}

void styleScrollBars(QAbstractScrollArea* area, int extent) {
    if (!area) return;
    styleScrollBar(area->verticalScrollBar(), extent);
    styleScrollBar(area->horizontalScrollBar(), extent);
}

} // namespace qb
