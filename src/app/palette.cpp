// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/palette.h"

#include <algorithm>
#include <cmath>

namespace qb::palette {

// Formats colours for style sheets, measures contrast and lists the text and background pairs in
// use. contrastRatio() reduces each colour to its luminance and puts the lighter one on top, so
// the order of its arguments does not matter.
QString css(const QColor& colour) {
    return colour.name(QColor::HexRgb).toUpper();
}

static double relativeLuminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        // Undoes the sRGB gamma: linear for very dark values, a power curve above them.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // White against black gives 1.05 / 0.05 = 21, and equal colours give 1. The added 0.05 also
    // prevents a division by zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const std::vector<TextPair>& textPairs() {
    // The list is kept by hand: a new text colour or ground is included only once its pair is
    // added here. Different uses may repeat the same pair.
    static const std::vector<TextPair> pairs = {
        {"transcript, room, story and entry text, labels on parchment", kBrownText, kBeige},
        {"highlighted words", kDarkRed, kBeige},
        {"echoed command", kEchoGrey, kBeige},
        {"command box", kBeige, kDarkGrey},
        {"Enter button, dictionary buttons", kDarkRed, kBeige},
        {"slots, tips, cover of the Czech word", kBeige, kBlack},
        {"selected slot", kBlack, kBeige},
        {"dialog buttons, the prompt", kBeige, kDarkRed},
        {"tip header", kBrownOnDark, kDarkGrey},
        {"tip's Czech line", kBrownOnDark, kBlack},
        {"dictionary direction options", kBeige, kOptionBack},
        {"dictionary search words", kSearchText, kBlack},
        {"dictionary notices", kNoticeText, kBlack},
        {"map's room name", kBeige, kDarkGrey},
    };
    return pairs;
}

} // namespace qb::palette
