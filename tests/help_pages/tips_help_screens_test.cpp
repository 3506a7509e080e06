// SPDX-License-Identifier: GPL-3.0-or-later
// The tips window and the help pages driven through real widgets on the
// offscreen platform, on a copy of the demo world (its tips and page files).
#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/palette.h"
#include "common/files.h"
#include "common/text.h"
#include "screens/continue_question.h"
#include "screens/dialogs.h"
#include "screens/game_screen.h"
#include "screens/help_pages.h"
#include "screens/load_save.h"
#include "screens/shell.h"
#include "screens/tips_window.h"
#include "screens/title_screen.h"
#include "support/screen_harness.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace qb;
using namespace qb::testing;

// Plays the tips window and the help pages as a player would, with key and mouse events sent to
// the widgets the shell has open. Most tests first write or delete data files, then show the title
// or the game; the files must be in place before that, because the windows take their contents
// from them. What follows is checked on three sides: the text on the widgets, which windows the
// shell still holds, and the exact bytes of ini.dat. The game has to be disabled while a window
// lies over it and enabled again once that window closes.
class TipsHelpScreens : public QObject, private ScreenHarness {
    Q_OBJECT

    std::string ini() const { return readFileBytes(dataFile("ini.dat")).value_or("<missing>"); }
    // Binary mode keeps every "\r\n" as given, so ini.dat can later be compared byte for byte. The
    // stream is a temporary, closed at the end of the statement, so the content is in the file
    // before the next step reads it.
    void writeData(const char* name, const std::string& content) {
        std::ofstream(dataFile(name), std::ios::binary) << content;
    }
    // The tip texts of the demo world, English and Czech, as shown.
    QString tipText(int k, bool czech = false) const {
        auto lines = readLines(dataFile("tips.dat"));
        // Each tip takes two lines, English then Czech, and k counts from 1: tip 3 is line index 4
        // in English and 5 in Czech. The text goes through UTF-8 because fromStdString expects
        // that encoding.
        return QString::fromStdString(toUtf8((*lines)[2 * (k - 1) + (czech ? 1 : 0)]));
    }
    // Waits with the event loop running, since the window can open some time after the action that
    // asks for it. A null result means three seconds passed without a visible window, so callers
    // check it before using the pointer.
    FrmTips* tipsShown() {
        if (!QTest::qWaitFor([this] { return shell_->tips() && shell_->tips()->isVisible(); },
                             3000))
            return nullptr;
        return shell_->tips();
    }
    static QString pageText(FrmAbout* pages) { return pages->txtInstructions()->toPlainText(); }

  private slots:
    void initTestCase() {
        worldFolder_ = "world";
        harnessInitTestCase();
    }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void theTipOfTheDayAtTheStartOfAGame() {
        // The five lines are the name, the show-tips answer, the number of the last tip shown and
        // two values that must come through untouched. With 0 stored, the tip to expect is 0 + 1 =
        // 1.
        writeData("ini.dat", "Quillbrook\r\nYes\r\n0\r\nfour\r\nfive\r\n");
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        FrmTips* tips = tipsShown();
        QVERIFY(tips);
        // An open tips window takes the input away from the game: the game is disabled and its
        // focus timer stands still. Both are checked again after closing.
        QVERIFY(!game->isEnabled());
        QVERIFY(!game->focusTimerRunning());
        QVERIFY(frmControl().chkTipShown);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  1 of  24"));
        QCOMPARE(tips->txtTips()->toPlainText(), tipText(1));
        QCOMPARE(tips->txtTipCzech()->toPlainText(), tipText(1, true));
        QCOMPARE(tips->label4()->text(), QString("Close tips"));
        QVERIFY(tips->chkShowTips()->isChecked());
        // Opening the window is what stores the tip as shown: the third line goes from 0 to 1
        // before any key is pressed.
        QCOMPARE(ini(), std::string("Quillbrook\r\nYes\r\n1\r\nfour\r\nfive\r\n"));

        // Keys, with wrap-around both ways; stepping writes nothing.
        QTest::keyClick(tips->txtTips(), Qt::Key_Right);
        QTest::keyClick(tips->txtTips(), Qt::Key_Right);
        // Two steps right from tip 1.
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  3 of  24"));
        QCOMPARE(tips->txtTipCzech()->toPlainText(), tipText(3, true));
        // Three steps left from tip 3 pass 2 and 1 and wrap to the last tip, 24. Tab then steps
        // forward and wraps to 1.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(tips->txtTips(), Qt::Key_Left);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  24 of  24"));
        QTest::keyClick(tips->txtTips(), Qt::Key_Tab);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  1 of  24"));
        // Two steps forward and one back leave the window one tip further, on 2.
        QTest::mouseClick(tips->label3(), Qt::LeftButton);
        QTest::mouseClick(tips->lblright(), Qt::LeftButton);
        QTest::mouseClick(tips->lblLeft(), Qt::LeftButton);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  2 of  24"));
        QCOMPARE(ini(), std::string("Quillbrook\r\nYes\r\n1\r\nfour\r\nfive\r\n"));

        // Closing gives the game back, and the tip does not come again.
        QTest::keyClick(tips->txtTips(), Qt::Key_Escape);
        QVERIFY(!shell_->tips());
        QVERIFY(game->isEnabled());
        QVERIFY(game->focusTimerRunning());
        // The wait lets events run, so a second opening set off by the return to the game would
        // show up here.
        QTest::qWait(300);
        QVERIFY(!shell_->tips());

        // F4: the tip after the one first shown, closed by "Back to Game".
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F4);
        tips = tipsShown();
        QVERIFY(tips);
        QCOMPARE(tips->label4()->text(), QString("Back to Game"));
        // The number comes from the file, not from the tip last viewed: 1 is stored, so 2 is
        // shown, although the earlier window was also left on tip 2. This opening stores 2 in
        // turn.
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  2 of  24"));
        QCOMPARE(ini(), std::string("Quillbrook\r\nYes\r\n2\r\nfour\r\nfive\r\n"));
        QTest::mouseClick(tips->label4(), Qt::LeftButton);
        QVERIFY(!shell_->tips());
        QVERIFY(game->isEnabled());

        // The menu's "Tips" (its key F4) the same way; the corner closes it.
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F1);
        QVERIFY(shell_->menu());
        QTest::keyClick(shell_->menu(), Qt::Key_F4);
        tips = tipsShown();
        QVERIFY(tips);
        // The menu must be gone by the time the tips show, or it would still lie over the game
        // after they close.
        QVERIFY(!shell_->menu());
        QCOMPARE(tips->label4()->text(), QString("Back to Game"));
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  3 of  24"));
        QVERIFY(!game->isEnabled());
        QTest::mouseClick(tips->label1(), Qt::LeftButton);
        QVERIFY(!shell_->tips());
        QVERIFY(game->isEnabled());
        QVERIFY(!fs::exists(playPath() / "ini.tmp"));
    }

    // Through "Load a saved game", cancelled and quit: the tip of the day is
    // not opened under the load dialog (where it flashed by and counted as
    // read), comes once the player stays in the game, and nothing of it is
    // left over the title for the next story.
    void theTipOfTheDayWaitsForTheLoadDialog() {
        writeData("ini.dat", "Quillbrook\r\nYes\r\n0\r\nfour\r\nfive\r\n");
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(1), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return shell_->loadSave() != nullptr; }, 3000));
        // Time enough for events to run while the load dialog is up. The file is compared too,
        // because a tip that opened and closed within the wait would still have changed the 0 to
        // 1.
        QTest::qWait(300);
        QVERIFY(!shell_->tips());
        QCOMPARE(ini(), std::string("Quillbrook\r\nYes\r\n0\r\nfour\r\nfive\r\n"));

        // Cancelling the dialog leaves the player in the game, and only then does the tip come.
        QTest::keyClick(shell_->loadSave(), Qt::Key_Escape);
        FrmTips* tips = tipsShown();
        QVERIFY(tips);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  1 of  24"));
        QTest::keyClick(tips->txtTips(), Qt::Key_Escape);
        FrmGameEnvironment* game = shell_->game();
        QVERIFY(game && game->isEnabled());
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_Escape);
        QVERIFY(shell_->quit());
        shell_->quit()->answerYes();
        QVERIFY(shell_->title());
        QVERIFY(!shell_->tips());

        // The title's menu is still unrolling while this timer runs, so the click on a button
        // waits until it has stopped.
        QVERIFY(QTest::qWaitFor([this] { return !shell_->title()->tmrLoadMenu.isActive(); }, 3000));
        QTest::mouseClick(shell_->title()->lblButton(0), Qt::LeftButton);
        // The game left was kept: "NO" to continuing it starts the new one.
        FrmContinue* asked = shell_->frame()->findChild<FrmContinue*>();
        QVERIFY(asked);
        asked->answerNo();
        QVERIFY(QTest::qWaitFor([this] { return shell_->story() != nullptr; }, 3000));
        QVERIFY(!shell_->tips());
        // The story exists before it is visible, hence two waits; the key is sent only once it is
        // on screen.
        QVERIFY(QTest::qWaitFor([this] { return shell_->story()->isVisible(); }, 3000));
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        tips = tipsShown();
        QVERIFY(tips);
        // Tip 1 was stored in the game that was quit, so the new game goes on with 2.
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  2 of  24"));
    }

    void theCheckBoxAndItsCaption() {
        // 20 tips and the last one shown: the first comes next.  A lower-case
        // "yes" still starts the tip of the day but leaves the box clear.
        std::string tipsFile;
        // Two lines for each tip, 40 in all, which the window must count as 20.
        for (int k = 1; k <= 20; ++k)
            tipsFile += "Tip number " + std::to_string(k) + "\r\nTip " + std::to_string(k) + "\r\n";
        writeData("tips.dat", tipsFile);
        writeData("ini.dat", "One\r\nyes\r\n20\r\nFour\r\nFive\r\n");
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        FrmTips* tips = tipsShown();
        QVERIFY(tips);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  1 of  20"));
        QVERIFY(!tips->chkShowTips()->isChecked());
        // Opening changes only the number, from 20 round to 1; the lower-case "yes" is written
        // back as it was.
        QCOMPARE(ini(), std::string("One\r\nyes\r\n1\r\nFour\r\nFive\r\n"));

        // The caption saves the box's state without toggling it.
        QTest::mouseClick(tips->label2(), Qt::LeftButton);
        QVERIFY(!tips->chkShowTips()->isChecked());
        // The box is clear, so saving its state turns "yes" into "No".
        QCOMPARE(ini(), std::string("One\r\nNo\r\n1\r\nFour\r\nFive\r\n"));
        QTest::keyClick(tips->txtTips(), Qt::Key_Right);
        QTest::mouseClick(tips->chkShowTips(), Qt::LeftButton);
        QVERIFY(tips->chkShowTips()->isChecked());
        // The box writes the tip on display along with its own state. The step to tip 2 had
        // written nothing, so the third line goes from 1 to 2 only with this click.
        QCOMPARE(ini(), std::string("One\r\nYes\r\n2\r\nFour\r\nFive\r\n"));
        QTest::mouseClick(tips->chkShowTips(), Qt::LeftButton);
        QVERIFY(!tips->chkShowTips()->isChecked());
        QCOMPARE(ini(), std::string("One\r\nNo\r\n2\r\nFour\r\nFive\r\n"));
        QVERIFY(!fs::exists(playPath() / "ini.tmp"));
        // Looks for leftovers beside ini.dat under any name containing ".tmp", not just the one
        // checked above.
        for (const auto& e : fs::directory_iterator(dataFile("ini.dat").parent_path()))
            QVERIFY2(e.path().filename().string().find(".tmp") == std::string::npos,
                     e.path().filename().string().c_str());
        QTest::keyClick(tips->txtTips(), Qt::Key_Return);
        QVERIFY(!shell_->tips());
    }

    void noTipsAndNoSettingsFile() {
        fs::remove(dataFile("tips.dat"));
        fs::remove(dataFile("ini.dat"));
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F4);
        FrmTips* tips = tipsShown();
        QVERIFY(tips);
        QCOMPARE(tips->lblTipCount()->text(), QString("Tip  0 of  0"));
        QCOMPARE(tips->txtTips()->toPlainText(), QString("There are no tips."));
        QVERIFY(tips->chkShowTips()->isChecked());
        // Stepping through an empty list must leave the message in place in both directions.
        QTest::keyClick(tips->txtTips(), Qt::Key_Right);
        QTest::keyClick(tips->txtTips(), Qt::Key_Left);
        QCOMPARE(tips->txtTips()->toPlainText(), QString("There are no tips."));
        // The deleted file is back with default values, and the number stays 0 because no tip was
        // shown.
        QCOMPARE(ini(), std::string("Quillbrook\r\nYes\r\n0\r\n0\r\n0\r\n"));
        QTest::keyClick(tips->txtTips(), Qt::Key_Escape);
        QVERIFY(game->isEnabled());
    }

    void helpPagesFromTheTitle() {
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(2), Qt::LeftButton);
        FrmAbout* pages = shell_->helpPages();
        QVERIFY(pages && pages->isVisible());
        QVERIFY(!shell_->title());
        // Records where the pages were opened from. Closing leads back to the title here and, with
        // "Game", to the game in the next test.
        QCOMPARE(frmControl().lblFromWhere, std::string("Intro"));
        QCOMPARE(pages->selectedPage(), 0);
        QVERIFY(pageText(pages).startsWith("Quillbrook\n"));
        // The line under a tab is hidden for the selected page and visible for the others.
        QVERIFY(!pages->tabLine(0)->isVisible());
        QVERIFY(pages->tabLine(1)->isVisible());

        // Tab goes through the pages in the tabs' order and back to "Credits".
        const char* headings[] = {"Quillbrook",  "For Students", "Pro studenty",
                                  "How to Play", "Jak hrát",     "Marrowell"};
        for (int step = 1; step <= 6; ++step) {
            QTest::keyClick(pages->txtInstructions(), Qt::Key_Tab);
            // Steps 1 to 5 reach pages 1 to 5, and step 6 gives 6 % 6 = 0, the first page again.
            // The headings array follows the same order.
            const int page = step % 6;
            QCOMPARE(pages->selectedPage(), page);
            // The added newline makes the heading match the whole first line, not just the start
            // of a longer one.
            QVERIFY2(pageText(pages).startsWith(QString::fromUtf8(headings[page]) + "\n"),
                     qPrintable(pageText(pages).left(40)));
            for (int k = 0; k < 6; ++k)
                QCOMPARE(pages->tabLine(k)->isVisible(), k != page);
        }
        // A click on a tab; the Czech page keeps its diacritics.
        QTest::mouseClick(pages->tab(4), Qt::LeftButton);
        QCOMPARE(pages->selectedPage(), 4);
        QVERIFY(pageText(pages).contains(QString::fromUtf8("příkaz")));
        // The selected tab is written in brown and its neighbour in the lighter colour of
        // unselected tabs.
        QCOMPARE(pages->tab(4)->palette().color(QPalette::WindowText), palette::kBrownText);
        QCOMPARE(pages->tab(3)->palette().color(QPalette::WindowText), QColor(0xDB, 0xCC, 0xAA));

        // Closing returns to the title, whose menu unrolls again.
        QTest::mouseClick(pages->lblBack(), Qt::LeftButton);
        QVERIFY(!shell_->helpPages());
        QVERIFY(shell_->title() && shell_->title()->isVisible());
        QVERIFY(shell_->title()->tmrLoadMenu.isActive());
        QCOMPARE(frmControl().lblIntro, std::string("0"));
        QVERIFY(!shell_->game());
    }

    void helpPagesFromTheMenu() {
        // With "No" in the file the tip of the day stays away, so it cannot disable the game
        // before F1 is pressed.
        writeData("ini.dat", "Quillbrook\r\nNo\r\n0\r\n0\r\n0\r\n");
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F1);
        QVERIFY(shell_->menu());
        // Entry 6 of the menu opens the help pages, and the menu closes as it does so.
        shell_->menu()->perform(6);
        FrmAbout* pages = shell_->helpPages();
        QVERIFY(pages && pages->isVisible());
        QVERIFY(!shell_->menu());
        QVERIFY(!game->isEnabled());
        QCOMPARE(frmControl().lblFromWhere, std::string("Game"));
        QTest::keyClick(pages->txtInstructions(), Qt::Key_Escape);
        QVERIFY(!shell_->helpPages());
        QVERIFY(game->isEnabled());
        QVERIFY(game->focusTimerRunning());
        // Pages opened from the game must not bring up the title, the menu or a tip when they
        // close.
        QVERIFY(!shell_->title());
        QVERIFY(!shell_->menu());
        QVERIFY(!shell_->tips());

        // Again, closed by the corner.
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F1);
        shell_->menu()->perform(6);
        QTest::mouseClick(shell_->helpPages()->lblClose(), Qt::LeftButton);
        QVERIFY(!shell_->helpPages());
        QVERIFY(game->isEnabled());
        QVERIFY(!shell_->title());
    }

    void aMissingPageFileIsSaidOnThePage() {
        // Deleted before the title is shown; tab 5 is the page that needs this file.
        fs::remove(dataFile("Marrowell.dat"));
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(2), Qt::LeftButton);
        FrmAbout* pages = shell_->helpPages();
        QVERIFY(pages);
        QTest::mouseClick(pages->tab(5), Qt::LeftButton);
        QVERIFY(pageText(pages).contains("missing"));
        // The pages go on working after the failed one: Tab from page 5 wraps to page 0 and shows
        // its text.
        QTest::keyClick(pages->txtInstructions(), Qt::Key_Tab);
        QVERIFY(pageText(pages).startsWith("Quillbrook\n"));
    }
};

// Supplies main with a QApplication, which widgets need. The .moc include after it is required
// because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TipsHelpScreens)
#include "tips_help_screens_test.moc"
