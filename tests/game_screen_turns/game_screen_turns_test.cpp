// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen paints from the result of each call into the game: the
// room panel, the picture, the transcript boxes and the emptied input box.
#include "app/pictures.h"
#include "screens/game_screen.h"
#include "screens/shell.h"
#include "support/screen_harness.h"

#include <QTest>

using namespace qb;
using namespace qb::testing;

// Drives the game screen with simulated typing and mouse clicks, then compares its widgets with
// the state of the game behind it. Qt Test calls the set-up and clean-up slots around the tests,
// and these pass the work on to the harness. Each test then gets its screen from gameShown() and
// stops there if it is null.
class GameScreenTurns : public QObject, public ScreenHarness {
    Q_OBJECT

  private slots:
    void initTestCase() {
        worldFolder_ = "world";
        harnessInitTestCase();
    }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void aMovePaintsTheNewRoom() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        const QString firstPanel = plain(screen->txtRoomDesc());
        const int start = screen->game()->state().currentRoom;
        QCOMPARE(screen->imgRoomPicture()->picture().resource(), pictures::picRm(start).resource());

        // The room number and panel text were kept from before the move, so the checks compare
        // against whatever room east leads to rather than a fixed number.
        type(screen, "east");
        const int room = screen->game()->state().currentRoom;
        QVERIFY(room != start);
        QCOMPARE(screen->imgRoomPicture()->picture().resource(), pictures::picRm(room).resource());
        QVERIFY(plain(screen->txtRoomDesc()) != firstPanel);
        QVERIFY(screen->txtEnterCommand()->text().isEmpty());
        QString boxes;
        // Joining the 13 boxes finds the command without fixing which box it lands in.
        for (int i = 0; i < 13; ++i)
            boxes += plain(screen->rtbTx(i)) + "\n";
        QVERIFY2(boxes.contains("east"), qPrintable(boxes));
    }

    void theInventoryPictureAddsAnExchange() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        // No Enter follows, so these words are still unsent at the click, which must clear them as
        // well.
        QTest::keyClicks(screen->txtEnterCommand(), "half typed");
        QTest::mouseClick(screen->imgInv(), Qt::LeftButton);
        QCOMPARE(screen->game()->state().historyCommands[0], std::string("inventory"));
        QString boxes;
        for (int i = 0; i < 13; ++i)
            boxes += plain(screen->rtbTx(i)) + "\n";
        QVERIFY2(boxes.contains("inventory"), qPrintable(boxes));
        QVERIFY(screen->txtEnterCommand()->text().isEmpty());
    }
};

QTEST_MAIN(GameScreenTurns)
#include "game_screen_turns_test.moc"
