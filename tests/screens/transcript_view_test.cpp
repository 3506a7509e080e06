// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen's transcript as a player reads it: lines broken by the
// width the text really takes, at the base size and scaled up for a large
// display; the mouse wheel over the text; every exchange kept for scrolling
// back.
#include "app/metrics.h"
#include "screens/game_screen.h"
#include "support/screen_harness.h"

#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QWheelEvent>

using namespace qb;
using namespace qb::testing;

namespace {

// The text of every transcript line, as painted, from the top to the end.
QStringList paintedLines(FrmGameEnvironment* screen, double* widest, int* room) {
    QScrollBar* bar = screen->vslResult();
    QStringList lines;
    const int count = screen->screenTranscript().lineCount();
    // The room there is for text: from the box's left edge to the scroll bar.
    *room = bar->geometry().left() - screen->rtbTx(0)->geometry().left();
    *widest = 0;
    for (int top = 0; top < count; top += 13) {
        bar->setValue(std::min(top, bar->maximum()));
        const int first = bar->value();
        for (int i = 0; i < 13 && first + i < count; ++i) {
            if (first + i < top) continue; // shown already
            QTextEdit* box = screen->rtbTx(i);
            *widest = std::max(*widest, box->document()->idealWidth());
            lines << box->toPlainText();
        }
    }
    bar->setValue(0);
    return lines;
}

void wheel(QWidget* over, int notches) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &event);
}

} // namespace

class TranscriptViewTests : public QObject, private ScreenHarness {
    Q_OBJECT

  private slots:
    void initTestCase() { harnessInitTestCase(); }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void longCapitalLinesFitTheBox_data() { addDisplayScales(); }

    void longCapitalLinesFitTheBox() {
        QFETCH(double, scale);
        harnessCleanup();
        worldFolder_ = "world";
        harnessInit();
        screenScale_ = scale;
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QCOMPARE(metrics::scale(), scale);
        type(screen, "read newspaper");
        for (int i = 0; i < 3; ++i)
            type(screen, "east");
        QCOMPARE(screen->game()->state().currentRoom, 9);
        type(screen, "read stone");

        double widest = 0;
        int room = 0;
        const QStringList lines = paintedLines(screen, &widest, &room);
        QVERIFY2(widest <= room, qPrintable(QString("%1 > %2").arg(widest).arg(room)));
        // No word is lost: both texts read whole over their lines.
        const QString all = lines.join(' ').simplified();
        QVERIFY2(all.contains("HE LOOKED FOR THE GOLD OF QUILLBROOK ALL HIS LIFE. GOOD LUCK, "
                              "STRANGER!"),
                 qPrintable(all));
        QVERIFY(all.contains("stole the sacred carved eagle of the Quill River people."));
        // The capitals did need more than one line.
        QVERIFY(!lines.filter("HERE LIES").value(0).contains("STRANGER!"));
    }

    void wheelScrollsBackToTheFirstOfSixtyExchanges() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        type(screen, "inventory");
        for (int i = 1; i < 60; ++i)
            type(screen, "look");
        QScrollBar* bar = screen->vslResult();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->value(), 0);

        // Over a line box (not the scroll bar) a notch down moves three lines.
        wheel(screen->rtbTx(6)->viewport(), -1);
        QCOMPARE(bar->value(), 3);
        wheel(screen->rtbTx(6)->viewport(), 1);
        QCOMPARE(bar->value(), 0);

        // Far enough down, the first exchange of the game shows.
        for (int i = 0; i < 2000 && bar->value() < bar->maximum(); ++i)
            wheel(screen->rtbTx(2)->viewport(), -1);
        QCOMPARE(bar->value(), bar->maximum());
        QStringList shown;
        for (int i = 0; i < 13; ++i)
            shown << screen->rtbTx(i)->toPlainText();
        QVERIFY2(shown.contains("inventory"), qPrintable(shown.join('|')));
        // The game's own history still holds its twenty exchanges.
        QCOMPARE(screen->game()->state().historyCommands[19], std::string("look"));

        // A new game keeps what the last one said for scrolling back.
        const int before = screen->screenTranscript().lineCount();
        shell_->destroy(screen);
        FrmGameEnvironment* next = shell_->loadGame();
        QVERIFY(next);
        QVERIFY(next->screenTranscript().lineCount() >= before);
    }
};

QTEST_MAIN(TranscriptViewTests)
#include "transcript_view_test.moc"
