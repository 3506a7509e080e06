// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the screens, in one place.  The look is light beige, brown,
// dark red and dark grey on black; where a text colour read too faintly on
// its background, a darker (or, on black, lighter) shade of the same hue is
// used for the text, so that every text a player must read stands at least
// 4.5 : 1 against its background (WCAG 2.1 AA).  Pictures and frames keep the
// original shades.
#include <QColor>
#include <QString>

#include <vector>

namespace qb::palette {

inline const QColor kBeige{219, 204, 170}; // text boxes, parchment labels
inline const QColor kBeigePressed{200, 180, 140};
inline const QColor kBrown{123, 94, 64};         // frames and borders (not text)
inline const QColor kBrownText{98, 75, 51};      // text on beige
inline const QColor kBrownOnDark{230, 175, 119}; // brown text on black or dark grey
inline const QColor kDarkRed{64, 0, 0};          // highlighted text; screen grounds
inline const QColor kDarkGrey{64, 64, 64};
inline const QColor kEchoGrey{84, 84, 84}; // the echoed command on beige
inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kDisabledText{156, 140, 112}; // disabled buttons (not read)
inline const QColor kOptionBack{97, 78, 60};      // the dictionary's direction options
inline const QColor kSearchText{201, 221, 254};   // typed search words on black
inline const QColor kNoticeText{255, 224, 192};   // notices on black
inline const QColor kTipsCheckBack{74, 90, 117};  // the tips window's check box

// "#RRGGBB" for style sheets.
QString css(const QColor& colour);

// The contrast ratio of two colours (WCAG 2.1: relative luminances, lighter
// + 0.05 over darker + 0.05), from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Every pair of text colour and background the screens paint text in.
struct TextPair {
    const char* use;
    QColor text;
    QColor background;
};
const std::vector<TextPair>& textPairs();

} // namespace qb::palette
