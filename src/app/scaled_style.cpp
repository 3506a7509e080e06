// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scaled_style.h"

#include "app/metrics.h"

#include <cmath>

namespace qb {

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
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
        return static_cast<int>(std::lround(base * metrics::scale()));
    default:
        return base;
    }
}

} // namespace qb
