// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget style of the program with the sizes that the style itself
// chooses (scroll-bar width, check boxes and option buttons, sliders, icons
// of message boxes, the margins and spacing of laid-out windows)
// grown by a scale factor, so that on a large display they are no smaller
// than the rest.  The game follows the screens' scale; the vocabulary
// manager gives the factor of its own window.
#include <QProxyStyle>

#include <optional>

namespace qb {

class ScaledStyle : public QProxyStyle {
  public:
    // Grows with the screens' current scale (metrics::scale()).
    ScaledStyle() = default;
    // Grows by one fixed factor.
    explicit ScaledStyle(double factor) : factor_(factor) {}

    double factor() const;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    std::optional<double> factor_;
};

} // namespace qb
