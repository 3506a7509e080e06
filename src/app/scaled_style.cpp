// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scaled_style.h"

#include "app/metrics.h"

#include <cmath>

namespace qb {

// Enlarges the pixel sizes the base style answers with, by a factor looked up at each query. A
// style made without a factor of its own therefore follows later changes of the screens' scale,
// while a fixed factor ignores them.
double ScaledStyle::factor() const {
    return factor_ ? *factor_ : metrics::scale();
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // Only the listed sizes grow, rounded to the nearest pixel: 13 at factor 1.25 is 16.25 and
    // gives 16.
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_MessageBoxIconSize:
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
        // A negative answer means "ask elsewhere" and stays as it is.
        return base > 0 ? static_cast<int>(std::lround(base * factor())) : base;
    default:
        return base;
    }
}

} // namespace qb
