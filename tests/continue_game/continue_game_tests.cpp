// SPDX-License-Identifier: GPL-3.0-or-later
// Never losing a game, through real widgets on the offscreen platform: the
// game kept when the window is closed comes back through the title's
// continue question as a loaded slot brings it back; a new game on purpose
// removes it; a damaged one is refused; Ctrl+Z takes a turn back.
#include "common/files.h"
#include "common/paths.h"
#include "model/autosave.h"
#include "model/world_files.h"
#include "screens/continue_question.h"
#include "screens/dialogs.h"
#include "support/screen_harness.h"

#include <QLabel>
#include <QPointer>

namespace qb {

using namespace qb::testing;
namespace fs = std::filesystem;

class ContinueGameTests : public QObject, public ScreenHarness {
    Q_OBJECT

    fs::path autosavePath() const { return playPath() / "Quillbrook" / "saved" / "autosave.sav"; }

    FrmContinue* question() const { return shell_->frame()->findChild<FrmContinue*>(); }

    // The program started again in the same play directory.
    void restartProgram() {
        shell_.reset();
        frmControl() = ControlFlags{};
        shell_ = std::make_unique<Shell>();
    }

    // "Start a new game" on the title; the question it asks, if any.
    FrmContinue* startNewGame() {
        FrmIntroScreen* title = titleShown();
        if (!title) return nullptr;
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        return question();
    }

  private slots:
    void initTestCase() { harnessInitTestCase(); }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void closedWindowGameComesBackThroughTheQuestion() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        QVERIFY(!fs::exists(autosavePath())); // a new game is kept from its first turn
        type(game, "north");
        type(game, "give letter to bartender");
        type(game, "look");
        const GameState played = game->game()->state();
        QCOMPARE(played.score, 20);

        shell_->frame()->close();
        QCOMPARE(platform_.endings, std::vector<int>{0});
        QVERIFY(fs::exists(autosavePath()));

        // Tips on for the next start: a continued game comes back without one.
        patchFile(dataFile("ini.dat"), "No", "Yes");
        restartProgram();
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        std::vector<QRect> items;
        for (int i = 0; i < 4; ++i)
            items.push_back(title->lblButton(i)->geometry());
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        FrmContinue* asked = question();
        QVERIFY(asked);
        QVERIFY(asked->isVisible());
        QVERIFY(!shell_->story());
        QCOMPARE(asked->question()->text(), QString("Continue your last game in Saloon (20%)?"));
        QCOMPARE(asked->focusedButton, 1);
        QCOMPARE(asked->yesFrame()->lineWidth(), 2);
        // The four items stay where they were, and in view.
        const QRect over = asked->geometry();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(title->lblButton(i)->geometry(), items[i]);
            const QRect item(title->lblButton(i)->mapTo(shell_->frame(), QPoint(0, 0)),
                             items[i].size());
            QVERIFY2(!over.intersects(item), qPrintable(QString("item %1").arg(i + 1)));
        }

        QTest::keyClick(asked, Qt::Key_Return); // YES
        FrmGameEnvironment* continued = shell_->game();
        QVERIFY(continued);
        QTRY_COMPARE(frmControl().lblLoaded, std::string("no")); // the after-load refresh ran
        QTRY_VERIFY(!question());
        QVERIFY(!shell_->title());
        const GameState& state = continued->game()->state();
        QCOMPARE(state.currentRoom, played.currentRoom);
        QCOMPARE(state.score, played.score);
        QCOMPARE(state.itemLocation, played.itemLocation);
        QCOMPARE(state.turnCount, played.turnCount);
        QCOMPARE(state.historyCommands, played.historyCommands);
        QCOMPARE(state.historyReplies, played.historyReplies);
        QVERIFY(plain(continued->txtRoomDesc()).contains("saloon"));
        QString shown;
        for (int i = 0; i < 13; ++i)
            shown += plain(continued->rtbTx(i)) + "\n";
        QCOMPARE(shown.count("give letter to bartender"), 1);
        QTest::qWait(400); // the tips timer has had its turn
        QVERIFY(!shell_->tips());

        // Nothing to undo in a game just loaded.
        type(continued, "undo");
        QCOMPARE(continued->game()->state().historyReplies[0], std::string(" Nothing to undo."));
        QCOMPARE(continued->game()->state().currentRoom, played.currentRoom);
    }

    void newGameOnPurposeRemovesTheAutosave() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        type(game, "east");
        const int score = game->game()->state().score;
        // Quitting keeps the game.
        FrmIntroScreen* title = quitToTitle(game);
        QVERIFY(title);
        QVERIFY(fs::exists(autosavePath()));

        // Escape closes the question and keeps everything as it was.
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        FrmContinue* asked = question();
        QVERIFY(asked);
        QCOMPARE(asked->question()->text(),
                 QString("Continue your last game in Store (%1%)?").arg(score));
        QTest::keyClick(asked, Qt::Key_Escape);
        QTRY_VERIFY(!question());
        QVERIFY(shell_->title() && !shell_->story());
        QVERIFY(fs::exists(autosavePath()));

        // NO: a new game on purpose.
        QTest::mouseClick(shell_->title()->lblButton(0), Qt::LeftButton);
        asked = question();
        QVERIFY(asked);
        QTest::keyClick(asked, Qt::Key_Right);
        QCOMPARE(asked->focusedButton, 2);
        QTest::keyClick(asked, Qt::Key_Return);
        QVERIFY(!fs::exists(autosavePath()));
        QTRY_VERIFY_WITH_TIMEOUT(shell_->story() && shell_->story()->isVisible(), 3000);
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        FrmGameEnvironment* fresh = shell_->game();
        QVERIFY(fresh);
        QCOMPARE(fresh->game()->state().currentRoom, 1);
        QCOMPARE(fresh->game()->state().turnCount, 0);
    }

    // Left through the quit question and continued without leaving the
    // program: the transcript is the saved one, each exchange once.
    void quitAndContinueInOneRunShowsTheTranscriptOnce() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        type(game, "east");
        type(game, "take everything");
        FrmIntroScreen* title = quitToTitle(game);
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        FrmContinue* asked = question();
        QVERIFY(asked);
        QTest::keyClick(asked, Qt::Key_Return); // YES
        FrmGameEnvironment* continued = shell_->game();
        QVERIFY(continued);
        QTRY_COMPARE(frmControl().lblLoaded, std::string("no"));
        QTest::qWait(400);
        QString shown;
        for (int i = 0; i < 13; ++i)
            shown += plain(continued->rtbTx(i)) + "\n";
        QCOMPARE(shown.count("take everything"), 1);
        QCOMPARE(shown.count("Okay, I go to the east."), 1);
    }

    void damagedAutosaveIsRefusedAndPutAside() {
        fs::create_directories(autosavePath().parent_path());
        writeFileAtomic(autosavePath(), "Saloon\r\n 20\r\n");
        QVERIFY(!startNewGame());
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QCOMPARE(platform_.messages[0].first, MessageIcon::Error);
        QVERIFY2(platform_.messages[0].second.contains("Quillbrook\\saved\\autosave.sav"),
                 qPrintable(platform_.messages[0].second));
        QVERIFY(platform_.messages[0].second.contains("autosave-damaged.sav"));
        QVERIFY(!fs::exists(autosavePath()));
        QCOMPARE(readFileBytes(autosavePath().parent_path() / "autosave-damaged.sav"),
                 std::optional<std::string>("Saloon\r\n 20\r\n"));
        // The new game starts as if there had been none.
        QTRY_VERIFY_WITH_TIMEOUT(shell_->story() && shell_->story()->isVisible(), 3000);
    }

    void ctrlZTakesATurnBackOnlyWithAnEmptyBox() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        type(game, "east");
        QCOMPARE(game->game()->state().currentRoom, 3);
        // With text in the box Ctrl+Z undoes the typing there.
        QTest::keyClicks(game->txtEnterCommand(), "take");
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(game->game()->state().currentRoom, 3);
        QVERIFY(game->txtEnterCommand()->text() != "take");
        game->txtEnterCommand()->clear();
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(game->game()->state().currentRoom, 1);
        QCOMPARE(game->game()->state().historyReplies[0], std::string(" (Undone: east)"));
        QVERIFY(plain(game->txtRoomDesc()).contains("main street"));
        QString shown;
        for (int i = 0; i < 13; ++i)
            shown += plain(game->rtbTx(i)) + "\n";
        QVERIFY2(shown.contains("(Undone: east)"), qPrintable(shown));
        // The autosave follows the game back (written behind the turn).
        QTRY_VERIFY(readFileBytes(autosavePath()).value_or("").starts_with("Main Street\r\n"));
    }

    // "restart" and yes: the kept game goes at once, the new one is kept
    // from its first turn and has nothing to undo.
    void restartRemovesTheKeptGame() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        QPointer<FrmGameEnvironment> oldGame = game;
        type(game, "east");
        QTRY_VERIFY(readFileBytes(autosavePath()).value_or("").starts_with("Store\r\n"));
        type(game, "restart");
        type(game, "yes");
        QVERIFY(!fs::exists(autosavePath()));
        QTRY_VERIFY(oldGame.isNull());
        FrmGameEnvironment* fresh = shell_->game();
        QVERIFY(fresh);
        type(fresh, "undo");
        QCOMPARE(fresh->game()->state().historyReplies[0], std::string(" Nothing to undo."));
        type(fresh, "north");
        // Closing the window keeps the new game, nothing of the old one.
        shell_->frame()->close();
        const std::string kept = readFileBytes(autosavePath()).value_or("");
        QVERIFY2(kept.starts_with("Saloon\r\n"), kept.c_str());
        QVERIFY(kept.find("east") == std::string::npos);
    }
};

} // namespace qb

QTEST_MAIN(qb::ContinueGameTests)
#include "continue_game_tests.moc"
