// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pronunciation of a word as a row of glyph pictures (the frame frmPrn
// with its images imgPrn): built from the core's transcription layout and
// drawn with the glyph pictures of the assets, 13 pixels high at the base
// scale and grown with the screens.  Every glyph is drawn from its vector
// picture at the pixel size it finally has, on whole-pixel places, so the
// row stays crisp at every scale.
#include "dictionary/transcription.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <string_view>

namespace qb {

class GlyphRowWidget : public QWidget {
    Q_OBJECT
  public:
    explicit GlyphRowWidget(QWidget* parent = nullptr);

    // Shows a laid-out row and takes its size (twips, at the current scale).
    void setRow(const GlyphRow& row);
    // convertTranscription and drawTranscription in one: the transcription
    // as a data set writes it ("'haus").
    void setTranscription(std::string_view transcription, Notation notation);
    void clear();

    const GlyphRow& row() const { return row_; }
    // The names of the glyph pictures shown, left to right ("imgh", ...).
    QStringList shownGlyphs() const;
    // The size the row takes at the current scale.
    QSize rowSize() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    GlyphRow row_;
    QPixmap cache_;
    QString cacheKey_;
};

// The background of the row (#DBCCAA, the colour of the dictionary's
// labels).
QColor glyphRowBackground();

} // namespace qb
