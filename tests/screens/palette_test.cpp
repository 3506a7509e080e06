// SPDX-License-Identifier: GPL-3.0-or-later
// Every text colour of the screens against its background: at least 4.5 : 1
// (WCAG 2.1 AA for text), computed from the palette itself.
#include "app/palette.h"

#include <QTest>

#include <cstdlib>

using namespace qb;

class PaletteTests : public QObject {
    Q_OBJECT

  private slots:
    void theContrastRatioIsWcags() {
        QCOMPARE(palette::contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(palette::contrastRatio(palette::kBeige, palette::kBeige), 1.0);
        // Order does not matter; the old brown on beige read 3.8 : 1.
        const double old = palette::contrastRatio(QColor(123, 94, 64), palette::kBeige);
        QCOMPARE(palette::contrastRatio(palette::kBeige, QColor(123, 94, 64)), old);
        QVERIFY(old > 3.7 && old < 3.8);
    }

    void everyTextColourPairReadsAtFourAndAHalfToOne() {
        QVERIFY(!palette::textPairs().empty());
        for (const palette::TextPair& pair : palette::textPairs()) {
            const double ratio = palette::contrastRatio(pair.text, pair.background);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QString("%1: %2 on %3 is %4 : 1")
                                    .arg(pair.use, pair.text.name(), pair.background.name())
                                    .arg(ratio, 0, 'f', 2)));
        }
    }

    // The darker text shades keep the hue of the colour they replace.
    void theTextShadesKeepTheirHue() {
        // (Hues in whole degrees: one degree of rounding either way.)
        QVERIFY(std::abs(palette::kBrownText.hsvHue() - palette::kBrown.hsvHue()) <= 1);
        QVERIFY(std::abs(palette::kBrownOnDark.hsvHue() - palette::kBrown.hsvHue()) <= 1);
        QCOMPARE(palette::kEchoGrey.hsvSaturation(), 0);
    }
};

QTEST_MAIN(PaletteTests)
#include "palette_test.moc"
