// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/loudspeaker.h"

#include "app/pictures.h"

#include <QIcon>
#include <QPainter>

namespace qb::words {

// Paints the speaker picture for the chosen layout into a transparent pixmap and sets it as the
// icon of a flat button, which a non-null parent owns.
QToolButton* makeLoudspeaker(bool czechLayout, QWidget* parent, int side) {
    auto* button = new QToolButton(parent);
    button->setObjectName("loudspeaker");
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip("Listen");
    const qreal dpr = parent ? parent->devicePixelRatioF() : 1.0;
    // At side 24 and a ratio of 1.5 the pixmap has 36 device pixels a side, while painting still
    // uses 24.
    QPixmap pm(QSize(side, side) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        // The block ends the painter before the icon takes the pixmap.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        pictures::named(czechLayout ? "icons/speaker_cz" : "icons/speaker_en")
            .paint(p, QRectF(0, 0, side, side));
    }
    button->setIcon(QIcon(pm));
    button->setIconSize(QSize(side, side));
    return button;
}

} // namespace qb::words
