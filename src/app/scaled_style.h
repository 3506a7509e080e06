// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget style of the program with the sizes that the style itself
// chooses (scroll-bar width and arrows, check boxes and option buttons,
// icons of message boxes) grown by the screens' scale factor, so that on a
// large display they are no smaller than the rest.
#include <QProxyStyle>

namespace qb {

class ScaledStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace qb
