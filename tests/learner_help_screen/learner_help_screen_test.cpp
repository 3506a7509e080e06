// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen plays with the help for near misses unless the player's
// setting turns it off.
#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/learner_help_setting.h"
#include "app/registry.h"
#include "model/world.h"
#include "screens/game_screen.h"
#include "screens/shell.h"
#include "screens/story_screens.h"
#include "screens/title_screen.h"
#include "support/screen_harness.h"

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
};

QTEST_MAIN(LearnerHelpScreen)
#include "learner_help_screen_test.moc"
