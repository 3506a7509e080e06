// SPDX-License-Identifier: GPL-3.0-or-later
// Every scroll bar a player can meet on the screens, at the base size and
// scaled up for a large display: as wide as the transcript's bar at that
// scale, with arrows drawn large enough to see and hit in it.
#include "app/metrics.h"
#include "app/scroll_bars.h"
#include "screens/dictionary_screen.h"
#include "screens/game_screen.h"
#include "screens/help_pages.h"
#include "screens/map_screen.h"
#include "screens/tips_window.h"
#include "support/screen_harness.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>

#include <vector>

using namespace qb;
using namespace qb::testing;

namespace {

struct ShownBar {
    QString where;
    QScrollBar* bar;
};

// The bars of a screen that can show: the screen's own, and those of its
// boxes whose policy lets them appear.
std::vector<ShownBar> barsOf(const QString& screenName, QWidget* screen) {
    std::vector<ShownBar> bars;
    for (QScrollBar* bar : screen->findChildren<QScrollBar*>()) {
        QAbstractScrollArea* area = nullptr;
        for (QWidget* w = bar->parentWidget(); w && w != screen && !area; w = w->parentWidget())
            area = qobject_cast<QAbstractScrollArea*>(w);
        if (area) {
            const bool vertical = bar == area->verticalScrollBar();
            if (!vertical && bar != area->horizontalScrollBar()) continue;
            const auto policy =
                vertical ? area->verticalScrollBarPolicy() : area->horizontalScrollBarPolicy();
            if (policy == Qt::ScrollBarAlwaysOff) continue;
        }
        bars.push_back({screenName + "/" + (area ? area->objectName() : bar->objectName()), bar});
    }
    return bars;
}

// The bar's width (height, lying) and the size of the arrow drawn in its
// first button: how far across the bar the arrow picture's dark red reaches.  The bar
// is drawn as a probe beside it (with the same style sheet, under the same
// parents), long enough for its buttons not to overlap.
struct ArrowLook {
    int extent = 0;
    int arrow = 0;
};
ArrowLook lookOf(QScrollBar* bar) {
    ArrowLook look;
    const bool vertical = bar->orientation() == Qt::Vertical;
    look.extent = vertical ? bar->sizeHint().width() : bar->sizeHint().height();
    QScrollBar probe(bar->orientation(), bar->parentWidget());
    probe.setStyleSheet(bar->styleSheet());
    probe.setRange(0, 100);
    probe.resize(vertical ? QSize(look.extent, 8 * look.extent)
                          : QSize(8 * look.extent, look.extent));
    const QImage image = probe.grab().toImage();
    int first = look.extent, last = -1;
    for (int y = 0; y < look.extent; ++y)
        for (int x = 0; x < look.extent; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 30 || c.red() > 110 || c.green() > 40 || c.blue() > 40) continue;
            const int across = vertical ? x : y;
            first = std::min(first, across);
            last = std::max(last, across);
        }
    look.arrow = last >= first ? last - first + 1 : 0;
    return look;
}

} // namespace

class ScrollBarsTests : public QObject, private ScreenHarness {
    Q_OBJECT

  private slots:
    void initTestCase() { harnessInitTestCase(); }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void everyScrollBarHasArrowsThatGrowWithTheScreens_data() { addDisplayScales(); }

    void everyScrollBarHasArrowsThatGrowWithTheScreens() {
        QFETCH(double, scale);
        screenScale_ = scale;
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        QTRY_VERIFY(shell_->story() && shell_->story()->isVisible());
        std::vector<std::pair<QString, QWidget*>> screens{{"story", shell_->story()}};
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        FrmGameEnvironment* game = shell_->game();
        QVERIFY(game);
        screens.emplace_back("game", game);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F5);
        QTRY_VERIFY(shell_->map());
        screens.emplace_back("map", shell_->map());
        QVERIFY(shell_->openTips());
        screens.emplace_back("tips", shell_->tips());
        QVERIFY(shell_->openHelpPages(HelpOpener::Game));
        screens.emplace_back("help", shell_->helpPages());
        QVERIFY(shell_->openDictionary());
        screens.emplace_back("dictionary", shell_->dictionary());
        screens.emplace_back("victory", shell_->loadVictory());

        const int width = metrics::px(kScrollBarWidthTw);
        for (const auto& [name, screen] : screens) {
            const std::vector<ShownBar> bars = barsOf(name, screen);
            QVERIFY2(!bars.empty(), qPrintable(name));
            for (const ShownBar& shown : bars) {
                const ArrowLook look = lookOf(shown.bar);
                const QString what = QString("%1: bar %2 px, arrow %3 px")
                                         .arg(shown.where)
                                         .arg(look.extent)
                                         .arg(look.arrow);
                QVERIFY2(look.extent == width, qPrintable(what));
                QVERIFY2(look.arrow * 5 >= look.extent * 2, qPrintable(what));
            }
        }
    }
};

QTEST_MAIN(ScrollBarsTests)
#include "scroll_bars_test.moc"
