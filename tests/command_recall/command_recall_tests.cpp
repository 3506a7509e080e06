// SPDX-License-Identifier: GPL-3.0-or-later
// Up/Down command recall in the game screen's input box, driven through real
// widgets on the offscreen platform.
#include "app/label_button.h"
#include "screens/command_history.h"
#include "screens/continue_question.h"
#include "screens/dialogs.h"
#include "support/screen_harness.h"

#include <QLineEdit>
#include <QTest>

using namespace qb;
using namespace qb::testing;

// Types commands into the real input box, presses keys and compares the box's text after each
// step; the last test works on CommandHistory directly, without a screen. The harness builds and
// clears the program around each test, so no history passes from one test to the next. Browsing
// holds three things that the tests tell apart: the recorded commands, the place reached among
// them, and the unsent draft that Down brings back at the end.
class CommandRecallTests : public QObject, private ScreenHarness {
    Q_OBJECT

  private slots:
    void initTestCase() { harnessInitTestCase(); }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void upWalksBackNewestFirstAndDownReturnsToTheDraft() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QLineEdit* box = screen->txtEnterCommand();
        type(screen, "look");
        type(screen, "east");
        type(screen, "take lamp");
        // Sending a command empties the box, so the draft typed next starts from nothing.
        QCOMPARE(box->text(), QString());

        // Typed but not sent: the first Up has to set this text aside and not record it.
        QTest::keyClicks(box, "exam");
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QString("take lamp"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QString("east"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QString("look"));
        // The oldest stays.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QString("look"));

        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QString("east"));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QString("take lamp"));
        QTest::keyClick(box, Qt::Key_Down);
        // One step below the newest command is the draft. A further Down changes nothing.
        QCOMPARE(box->text(), QString("exam"));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QString("exam"));

        // A recalled command, edited and sent, is what the game gets.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Empties the box first, so that the draft set aside by the next Up is the empty string.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Up);
        // Return sent "take lamp" less its last letter. The edited text is recorded as the newest
        // command, ahead of the unedited one.
        QCOMPARE(box->text(), QString("take lam"));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QString());
    }

    void listedKeysKeepTheirMeaningWhileBrowsing() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QLineEdit* box = screen->txtEnterCommand();
        type(screen, "east");
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QString("east"));

        QTest::keyClick(box, Qt::Key_F1);
        QVERIFY(shell_->menu());
        QTest::keyClick(shell_->menu(), Qt::Key_Escape);
        // The screen must be enabled again before Escape is sent to its box.
        QVERIFY(!shell_->menu() && screen->isEnabled());

        QTest::keyClick(box, Qt::Key_Escape);
        FrmQuit* quit = shell_->quit();
        QVERIFY(quit);
        // Tab moves the focus within the quit question, and Return then presses the button that
        // leaves the game.
        QTest::keyClick(quit, Qt::Key_Tab);
        QTest::keyClick(quit, Qt::Key_Return);
        QVERIFY(!shell_->game());

        // A new game starts with an empty history (the game left was kept:
        // "NO" to continuing it starts the new one).
        FrmIntroScreen* title = shell_->title();
        QVERIFY(title);
        // The click has to wait until the title's menu timer has stopped.
        QTRY_VERIFY(!title->tmrLoadMenu.isActive());
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        FrmContinue* asked = shell_->frame()->findChild<FrmContinue*>();
        QVERIFY(asked);
        asked->answerNo();
        QTRY_VERIFY(shell_->story() && shell_->story()->isVisible());
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        FrmGameEnvironment* fresh = shell_->game();
        QVERIFY(fresh);
        QTest::keyClicks(fresh->txtEnterCommand(), "no");
        QTest::keyClick(fresh->txtEnterCommand(), Qt::Key_Up);
        // With nothing recorded, Up leaves the typed text alone. Had the old history survived,
        // "east" would stand here.
        QCOMPARE(fresh->txtEnterCommand()->text(), QString("no"));
    }

    void historyKeepsTheLastFiftyAndSkipsBlanksAndRepeats() {
        CommandHistory history;
        for (int i = 1; i <= 60; ++i)
            history.record("cmd " + std::to_string(i));
        // A repeat of the newest command, a blank line and an empty one: none of the three may
        // push out an older entry.
        history.record("cmd 60");
        history.record("   ");
        history.record("");
        QCOMPARE(history.size(), std::size_t(50));
        QCOMPARE(QString::fromStdString(*history.older("draft")), QString("cmd 60"));
        std::optional<std::string> last;
        // older() gives an empty optional at the oldest entry, which ends the loop with last still
        // holding that entry.
        while (auto next = history.older(""))
            last = next;
        // 60 recorded less 50 kept drops 1 to 10, so 11 is the oldest.
        QCOMPARE(QString::fromStdString(*last), QString("cmd 11"));
        // Nothing to go down to when not browsing.
        CommandHistory idle;
        QVERIFY(!idle.newer());
        // An empty history has nothing older either, even when a draft is offered.
        QVERIFY(!idle.older("x"));
    }
};

QTEST_MAIN(CommandRecallTests)
#include "command_recall_tests.moc"
