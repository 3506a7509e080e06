// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen plays with the help for near misses unless the player's
// setting turns it off.
#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/learner_help_setting.h"
#include "app/registry.h"
#include "engine/learner_help.h"
#include "model/world.h"
#include "screens/dialogs.h"
#include "screens/game_screen.h"
#include "screens/help_pages.h"
#include "screens/learner_help_box.h"
#include "screens/shell.h"
#include "screens/story_screens.h"
#include "screens/title_screen.h"
#include "support/screen_harness.h"

#include <QCheckBox>
#include <QTest>

using namespace qb;
using namespace qb::testing;

class LearnerHelpScreen : public QObject, public ScreenHarness {
    Q_OBJECT

  private slots:
    void initTestCase() {
        worldFolder_ = "world";
        harnessInitTestCase();
    }
    void init() { harnessInit(); }
    void cleanup() {
        setLearnerHelpWanted(true);
        harnessCleanup();
    }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void settingSwitchesTheHelp_data() {
        QTest::addColumn<bool>("help");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void settingSwitchesTheHelp() {
        QFETCH(bool, help);
        setLearnerHelpWanted(help);
        QCOMPARE(learnerHelpWanted(), help);
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QCOMPARE(screen->game()->learnerHelp(), help);
        type(screen, "opne suitcase");
        // The hat comes out of the suitcase only when "opne" is read as "open".
        const int hat = screen->game()->state().itemLocation[37];
        QCOMPARE(hat == screen->game()->state().currentRoom, help);
        const bool noted = screen->game()->state().historyCommands[0].find(
                               "(I understood: open suitcase)") != std::string::npos;
        QCOMPARE(noted, help);
    }

    // The player switches the help on the help pages, opened from the game
    // menu: the running game follows the box with its next command, and the
    // box shows the stored setting the next time the pages open.
    void helpPagesSwitchTheHelpDuringAGame() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        auto openPages = [&]() -> FrmAbout* {
            QTest::keyClick(screen->txtEnterCommand(), Qt::Key_F1);
            if (!shell_->menu()) return nullptr;
            QTest::mouseClick(shell_->menu()->item(6), Qt::LeftButton);
            return shell_->helpPages();
        };
        auto lastEcho = [&] { return screen->game()->state().historyCommands[0]; };
        auto lastReply = [&] { return screen->game()->state().historyReplies[0]; };

        FrmAbout* pages = openPages();
        QVERIFY(pages && pages->learnerHelpBox());
        QCheckBox* box = pages->learnerHelpBox()->checkBox();
        QVERIFY(box->isVisible());
        QVERIFY(box->isChecked());
        // Off through the caption, as a player clicks the words beside the box.
        QTest::mouseClick(pages->learnerHelpBox()->caption(), Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QCOMPARE(learnerHelpWanted(), false);
        // The page keys still belong to the pages.
        QTest::keyClick(pages->txtInstructions(), Qt::Key_Tab);
        QCOMPARE(pages->selectedPage(), 1);
        QTest::mouseClick(pages->lblBack(), Qt::LeftButton);
        QVERIFY(!shell_->helpPages());
        QVERIFY(screen->isEnabled());

        type(screen, "opne suitcase");
        QVERIFY(lastEcho().find("I understood") == std::string::npos);
        // Strict: the rules' own not-understood reply, no reading and no
        // teaching sentence.
        QVERIFY(
            QString::fromStdString(lastReply()).trimmed().startsWith("Sorry, I don't understand"));
        QVERIFY(lastReply().find("I don't know the word") == std::string::npos);

        // On again through the box itself; the pages show the stored value.
        pages = openPages();
        QVERIFY(pages);
        box = pages->learnerHelpBox()->checkBox();
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QCOMPARE(learnerHelpWanted(), true);
        QTest::keyClick(pages->txtInstructions(), Qt::Key_Escape);
        QVERIFY(!shell_->helpPages());

        type(screen, "opne suitcase");
        QVERIFY2(lastEcho().find("(I understood: open suitcase)") != std::string::npos,
                 lastEcho().c_str());
        QCOMPARE(screen->game()->state().itemLocation[37], screen->game()->state().currentRoom);
    }

    // The setting outlives the program: a new start of the help pages (here
    // from the title screen) reads it back.
    void theSettingIsKeptForTheNextStart() {
        setLearnerHelpWanted(false);
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(2), Qt::LeftButton);
        FrmAbout* pages = shell_->helpPages();
        QVERIFY(pages);
        QVERIFY(!pages->learnerHelpBox()->checkBox()->isChecked());
        QTest::mouseClick(pages->learnerHelpBox()->checkBox(), Qt::LeftButton);
        Registry stored;
        stored.Appname = "Quillbrook";
        stored.Section = "Options";
        stored.Key = "LearnerHelp";
        stored.RegGet();
        QCOMPARE(stored.Setting, QString("On"));
    }
};

QTEST_MAIN(LearnerHelpScreen)
#include "learner_help_screen_test.moc"
