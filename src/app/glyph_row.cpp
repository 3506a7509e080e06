// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/glyph_row.h"

#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace qb {

// Lays out a transcription as a row of glyphs in twips and paints it from a cached pixmap. The
// public setters all end in setRow(), which stores the row, drops the cache and resizes the
// widget. paintEvent() draws the glyphs again when the cache is gone or when the size, device
// pixel ratio or scale has changed, and otherwise just copies the pixmap.
QColor glyphRowBackground() {
    return palette::kBeige;
}

GlyphRowWidget::GlyphRowWidget(QWidget* parent) : QWidget(parent) {
    // Qt does not erase the background before painting, so the filled pixmap has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GlyphRowWidget::setRow(const GlyphRow& row) {
    row_ = row;
    // The key is made of sizes and scale and says nothing of the glyphs. Without this, a new row
    // of the same size would still show the old one.
    cacheKey_.clear();
    resize(rowSize());
    update();
}

void GlyphRowWidget::setTranscription(std::string_view transcription, Notation notation) {
    setRow(layoutGlyphs(convertTranscription(transcription), notation));
}

void GlyphRowWidget::clear() {
    setRow(GlyphRow{});
}

QStringList GlyphRowWidget::shownGlyphs() const {
    QStringList names;
    for (const auto& g : row_.images)
        if (g.shown) names.append(QString::fromStdString(g.glyph));
    return names;
}

QSize GlyphRowWidget::rowSize() const {
    return {metrics::px(row_.width), metrics::px(row_.height)};
}

void GlyphRowWidget::paintEvent(QPaintEvent* event) {
    const qreal dpr = devicePixelRatioF();
    const QString key = QString::number(width()) + 'x' + QString::number(height()) + '@' +
                        QString::number(dpr) + '@' + QString::number(metrics::scale());
    if (cacheKey_ != key || cache_.isNull()) {
        cache_ = QPixmap(size() * dpr);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(glyphRowBackground());
        QPainter p(&cache_);
        p.setRenderHint(QPainter::Antialiasing);
        // Whole pixels: the glyph height is rounded once, and each glyph's
        // left edge and width are rounded from its place in twips.
        const int h = std::max(1, int(std::lround(glyphHeightPixels * metrics::scale())));
        const int top = metrics::px(20);
        for (const auto& g : row_.images) {
            if (!g.shown) continue;
            const int left = metrics::px(g.left);
            // The width is the distance between two rounded edges, so adjoining glyphs neither gap
            // nor overlap. At scale 1.5 a glyph from twip 105 to 210 runs from pixel 11 to 21 and
            // is 10 wide, although 10.5 rounded by itself would give 11.
            const int w = metrics::px(g.left + glyphWidthPixels(g.glyph) * twipsPerPixel) - left;
            const Picture picture =
                pictures::named("glyphs/" + QString::fromStdString(glyphAssetStem(g.glyph)));
            // A glyph without a picture leaves an empty place; Picture::paint() would fill it with
            // a framed panel.
            if (!picture.isNull()) picture.paint(p, QRectF(left, top, w, h));
        }
        cacheKey_ = key;
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, cache_);
}

} // namespace qb
