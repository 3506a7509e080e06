// SPDX-License-Identifier: GPL-3.0-or-later
// The screens of the Qt program driven through real widgets and events on the
// offscreen platform, on a copy of the small fixture world.
#include "app/control_flags.h"
#include "app/dict_find.h"
#include "app/frame_window.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/registry.h"
#include "app/resources.h"
#include "app/scaled_style.h"
#include "app/splash.h"
#include "common/files.h"
#include "common/text.h"
#include "engine/story_texts.h"
#include "language/random_source.h"
#include "screens/continue_question.h"
#include "screens/dialogs.h"
#include "screens/game_screen.h"
#include "screens/help_pages.h"
#include "screens/load_save.h"
#include "screens/map_screen.h"
#include "screens/shell.h"
#include "screens/story_markup.h"
#include "screens/story_screens.h"
#include "screens/tips_window.h"
#include "screens/title_screen.h"
#include "support/screen_harness.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using namespace qb;
using namespace qb::testing;

namespace {

// The colour of the character at `pos` in a text box.
QColor colourAt(QTextEdit* box, int pos) {
    // charFormat() describes the character before the cursor, so the cursor is set one past `pos`:
    // for the first character (pos 0) it stands at position 1.
    QTextCursor c(box->document());
    c.setPosition(pos + 1);
    return c.charFormat().foreground().color();
}

} // namespace

// The tests reach the program through shell_, which owns the screens, and platform_, where program
// endings, started programs and message boxes are collected for comparison; both come from the
// harness. An ending is recorded and the test runs on, so one test can try several ways out.
// QObject stays the first base, as moc requires.
class ScreenTests : public QObject, private qb::testing::ScreenHarness {
    Q_OBJECT

  private slots:
    // Qt Test finds these four slots by name: once before all tests, before each test, after each
    // test, once at the end. A test with data rows gets init() and cleanup() around every row.
    void initTestCase() { harnessInitTestCase(); }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    // ------------------------------------------------------------ start-up

    void startUpReachesTitleWithUnrollingMenu_data() {
        // The column name and type must match the QFETCH in the test below. Each row runs the
        // whole start-up again, splash included.
        QTest::addColumn<bool>("dataPack");
        QTest::newRow("without the data pack") << false;
        QTest::newRow("with the data pack") << true;
    }

    // Runs the start-up in real time, stores a snapshot at every tick of the menu timer, and
    // compares the snapshots only after the fifth has arrived.
    void startUpReachesTitleWithUnrollingMenu() {
        QFETCH(bool, dataPack);
        // Only the presence of the pack is tested, so its content is arbitrary. It must exist
        // before start(), and tutorixPresent is checked against it further down.
        if (dataPack) {
            fs::create_directories("Tutorix/Data");
            std::ofstream("Tutorix/Data/DataPack.dat") << "any content";
        }
        // State of the menu at one timer tick. The step already counts the tick being handled: the
        // first snapshot reads 1.
        struct Tick {
            qint64 ms;
            int step;
            int visibleItems;
            bool backdropVisible;
            int backdropHeightTw;
        };
        std::vector<Tick> ticks;
        QElapsedTimer clock;
        QElapsedTimer sinceStart;
        sinceStart.start();
        // Stays -1 if the title is never activated, which fails the 1900 ms check.
        qint64 titleAt = -1;
        // The title does not exist until the splash is over, so its timer is hooked at the moment
        // the shell announces it. Hooking after start() and a wait could lose the first ticks.
        connect(shell_.get(), &Shell::screenActivated, this, [&](Screen* s) {
            // The signal is sent for other kinds of screen too; the cast gives null for those.
            auto* title = qobject_cast<FrmIntroScreen*>(s);
            if (!title) return;
            titleAt = sinceStart.elapsed();
            clock.start();
            connect(&title->tmrLoadMenu, &QTimer::timeout, this, [&, title] {
                int visible = 0;
                for (int i = 0; i < 4; ++i)
                    visible += title->lblButton(i)->isVisible() ? 1 : 0;
                ticks.push_back({clock.elapsed(), title->menuStep, visible,
                                 title->backdrop()->isVisible(), title->backdropHeightTw()});
            });
        });

        shell_->start();
        QVERIFY(shell_->splash());
        QVERIFY(shell_->splash()->isVisible());
        QVERIFY(shell_->splash()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!shell_->title());

        // Waits with the event loop running, since both the splash delay and the menu timer need
        // it; five ticks are the full unrolling.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 5, 6000);
        // The title shows after the splash's two seconds; the splash is gone.
        QVERIFY(titleAt >= 1900);
        // By now the shell has let go of the splash, while before the wait it had a splash and no
        // title.
        QVERIFY(!shell_->splash());
        QVERIFY(shell_->frame()->isVisible());
        QCOMPARE(shell_->frame()->windowTitle(), QString("Quillbrook"));
        QCOMPARE(frmControl().lblOpWin, std::string("IntroScreen"));
        QCOMPARE(frmControl().lblIntro, std::string("1"));
        QCOMPARE(frmControl().tutorixPresent, dataPack);

        // One item every 100 ms from the second tick on, the backdrop growing
        // with them; the first tick changes nothing; the timer stops at 5.
        const int heights[6] = {0, 850, 850, 1650, 2500, 3452};
        // The heights are indexed by step, not by tick. For k = 3 the step is 4, three items show
        // and the height is heights[4] = 2500; for k = 0 the height is already 850 but the
        // backdrop is still hidden.
        for (int k = 0; k < 5; ++k) {
            const Tick& t = ticks[k];
            QCOMPARE(t.step, k + 1);
            QCOMPARE(t.visibleItems, k == 0 ? 0 : k);
            QCOMPARE(t.backdropVisible, k > 0);
            QCOMPARE(t.backdropHeightTw, heights[k + 1]);
            // The pace comes from the timer's interval; wall-clock gaps on a
            // busy machine only show the order of the ticks.
            if (k > 0) QVERIFY(t.ms >= ticks[k - 1].ms);
        }
        QCOMPARE(shell_->title()->tmrLoadMenu.interval(), 100);
        // Measured from the activation of the title, not from the start of the program; the limit
        // is ten times the timer's interval to allow for a slow machine.
        QVERIFY(ticks[0].ms <= 1000);
        // The wait accepted five or more; together with the stopped timer this shows that there is
        // no sixth tick.
        QCOMPARE(int(ticks.size()), 5);
        QVERIFY(!shell_->title()->tmrLoadMenu.isActive());
        QVERIFY(!frmControl().chkTipShown);
    }

    // Tries hovering and then the three ways of ending the program from the title. The endings are
    // only recorded, so the same title serves all three and the count grows by one each time.
    void titleHoverEscapeAndCorner() {
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        LabelButton* load = title->lblButton(1);
        moveMouse(load, load->rect().center());
        // The bold face follows enter and leave events that arrive through the event loop, hence
        // the polling checks here and after the move away.
        QTRY_VERIFY(load->isBold());
        moveMouse(title, QPoint(20, 20));
        QTRY_VERIFY(!load->isBold());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!title->lblButton(i)->isBold());

        QTest::keyClick(title, Qt::Key_A);
        // An ordinary key must not end the program; checking that the list is empty first makes
        // the single 0 after Escape meaningful.
        QVERIFY(platform_.endings.empty());
        QTest::keyClick(title, Qt::Key_Escape);
        QCOMPARE(platform_.endings, std::vector<int>{0});
        QTest::mouseClick(title->cornerHotSpot(), Qt::LeftButton);
        QCOMPARE(platform_.endings.size(), std::size_t(2));
        QTest::mouseClick(title->lblButton(3), Qt::LeftButton);
        QCOMPARE(platform_.endings.size(), std::size_t(3));
    }

    // ------------------------------------------------------------ story and game

    void newGameThroughTheStory() {
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        // Started before the click so that the whole delay up to the visible story is measured.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        FrmBegiScreen* story = shell_->story();
        QVERIFY(story);
        QVERIFY(!shell_->title());
        // The click makes the story screen at once and removes the title, but the story stays
        // hidden for about a second; 950 ms below leaves a little room for timer rounding.
        QVERIFY(!story->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(story->isVisible(), 3000);
        QVERIFY(clock.elapsed() >= 950);
        QCOMPARE(frmControl().lblOpWin, std::string("BegiScreen"));

        // The story box holds the rendered story: no markers, the paragraphs
        // in order.
        const QString text = plain(story->rtbStory());
        // The three markers are !p for a paragraph, !i to open emphasis and i! to close it. The
        // loop after this skips the gap runs because they carry no text to look for.
        QVERIFY(!text.contains("!p") && !text.contains("!i") && !text.contains("i!"));
        for (const StoryRun& run : storyRuns(openingStoryText()))
            if (run.kind != StoryRun::Kind::ParagraphGap)
                QVERIFY(text.contains(QString::fromStdString(toUtf8(run.text))));

        // A word selected in the story goes to the vocabulary manager.
        Registry reg;
        // The path of the vocabulary manager is looked up under these names; without a saved entry
        // a selected word starts nothing, so this must come before the double click.
        reg.Appname = "Lexicard";
        reg.Section = "set";
        reg.Key = "path";
        reg.Setting = "/opt/lexicard/lexicard";
        reg.RegSave();
        const int gold = text.indexOf("gold");
        QVERIFY(gold > 0);
        QTextCursor c(story->rtbStory()->document());
        // One position into the word, so that the middle of the cursor's rectangle falls inside
        // "gold" and not on its border with the word before.
        c.setPosition(gold + 1);
        doubleClick(story->rtbStory()->viewport(), story->rtbStory()->cursorRect(c).center());
        QTRY_COMPARE(platform_.started.size(), std::size_t(1));
        QCOMPARE(platform_.started[0].arguments, QStringList{"gold"});

        // Dragging over several words hands the selection over once, at the
        // release.
        QWidget* view = story->rtbStory()->viewport();
        // Gives the place of a character in window coordinates. cursorRect() answers in viewport
        // coordinates, but the drag below is sent to the native window, so the point has to be
        // mapped.
        auto at = [&](int pos) {
            QTextCursor k(story->rtbStory()->document());
            k.setPosition(pos);
            return view->mapTo(view->window(), story->rtbStory()->cursorRect(k).center());
        };
        QWindow* window = view->window()->windowHandle();
        const int from = text.indexOf("treasure");
        QTest::mousePress(window, Qt::LeftButton, {}, at(from));
        // The phrase has 16 characters, and the moves go to offsets 4, 8, 12 and 16. The selection
        // passes through several sizes, and the count after the loop shows that none of them was
        // handed over while the button was down.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, at(from + 4 * step));
        QTest::mouseMove(window, at(from + int(strlen("treasure of gold"))));
        QCOMPARE(platform_.started.size(), std::size_t(1));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(from + int(strlen("treasure of gold"))));
        QTRY_COMPARE(platform_.started.size(), std::size_t(2));
        // Leaves time for a second hand-over to turn up; the count is then checked again, because
        // the polling check above stops at the first success.
        QTest::qWait(20);
        QCOMPARE(platform_.started.size(), std::size_t(2));
        QCOMPARE(platform_.started[1].arguments, QStringList{"treasure of gold"});

        // Escape has no effect in the story. Return leaves it, even when the key goes to the text
        // box, which holds the focus for reading, rather than to the screen.
        QTest::keyClick(story, Qt::Key_Escape);
        QCOMPARE(shell_->story(), story);
        QTest::keyClick(story->rtbStory(), Qt::Key_Return);
        QVERIFY(!shell_->story());
        FrmGameEnvironment* game = shell_->game();
        QVERIFY(game);
        QVERIFY(game->isVisible());
        // The flag reads "1" at the title after start-up, "2" once a game runs and "0" after
        // coming back to the title.
        QCOMPARE(frmControl().lblIntro, std::string("2"));
        QCOMPARE(frmControl().lblOpWin, std::string("GameEnvironment"));
        QVERIFY(game->focusTimerRunning());
        QVERIFY(plain(game->txtRoomDesc()).contains("I am on the main street of a small town."));
    }

    // Follows the title's second button: the game screen comes first, then the load dialog over it
    // from the event loop.
    void loadASavedGameOpensTheLoadDialogOverANewGame() {
        // The game starts as a new game and brings up the load dialog; its
        // Cancel leaves the player in that new game with the focus working.
        FrmIntroScreen* title = titleShown();
        QVERIFY(title);
        QTest::mouseClick(title->lblButton(1), Qt::LeftButton);
        QVERIFY(!shell_->title());
        FrmGameEnvironment* screen = shell_->game();
        QVERIFY(screen);
        // The request is noted as "Load" while the game screen waits, with its focus timer
        // stopped. The dialog is not there yet, so it is polled for; closing it must clear the
        // note again.
        QCOMPARE(frmControl().lblHidden, std::string("Load"));
        QVERIFY(!screen->focusTimerRunning());
        QTRY_VERIFY(shell_->loadSave());
        QVERIFY(!screen->isEnabled());
        QTest::keyClick(shell_->loadSave(), Qt::Key_Escape);
        QVERIFY(!shell_->loadSave());
        QVERIFY(frmControl().lblHidden.empty());
        // The same object must come back: cancelling may not build another game.
        QCOMPARE(shell_->game(), screen);
        QVERIFY(screen->isEnabled());
        QVERIFY(screen->focusTimerRunning());
    }

    // Leaving the story by its corner must give a newly unrolling title, as its running menu timer
    // shows, and not one with the menu already open.
    void storyCornerReturnsToTitle() {
        FrmIntroScreen* title = titleShown();
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        FrmBegiScreen* story = shell_->story();
        QTRY_VERIFY_WITH_TIMEOUT(story->isVisible(), 3000);
        QTest::mouseClick(story->cornerHotSpot(), Qt::LeftButton);
        QVERIFY(!shell_->story());
        QVERIFY(shell_->title());
        QCOMPARE(frmControl().lblIntro, std::string("0"));
        QVERIFY(shell_->title()->tmrLoadMenu.isActive());
    }

    // Plays a few turns and compares what the widgets show with what the engine renders, for the
    // transcript boxes, the room panel, the scroll bar and the log.
    void commandUpdatesTranscriptAndRoomPanel() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        Game* game = screen->game();
        type(screen, "east");
        // Submitting a line empties the command box, ready for the next one.
        QVERIFY(screen->txtEnterCommand()->text().isEmpty());
        QCOMPARE(game->state().currentRoom, 3);

        // Every line box shows the engine's line, in the engine's styles.
        auto checkBoxes = [&] {
            // Renders the visible lines afresh at each call, so the same check serves before and
            // after scrolling. Boxes past the last line must be empty, so that text of an earlier
            // view cannot linger. Both sides are trimmed, so padding does not count.
            const std::vector<StyledLine> lines =
                renderVisibleLines(screen->screenTranscript(), game->analysisMode());
            for (int i = 0; i < 13; ++i) {
                const QString expected =
                    i < int(lines.size())
                        ? QString::fromStdString(toUtf8(plainText(lines[i]))).trimmed()
                        : QString();
                QCOMPARE(plain(screen->rtbTx(i)).trimmed(), expected);
            }
        };
        checkBoxes();
        QCOMPARE(plain(screen->rtbTx(0)), QString("east"));
        // The first box holds the player's own line in grey and the second the reply in the brown
        // text shade.
        QCOMPARE(colourAt(screen->rtbTx(0), 0), palette::kEchoGrey);
        QCOMPARE(colourAt(screen->rtbTx(1), 2), palette::kBrownText);

        // The room panel: the store, its items highlighted, one line per
        // paragraph.
        const QString panel = plain(screen->txtRoomDesc());
        QVERIFY(panel.startsWith("I am in a general store."));
        const int lamp = panel.indexOf("a brass lamp");
        QVERIFY(lamp > 0);
        QCOMPARE(colourAt(screen->txtRoomDesc(), lamp), palette::kDarkRed);
        // The expected text is put together from the engine's paragraphs: the runs of one
        // paragraph are joined, break runs are dropped, and a newline goes between paragraphs. Two
        // paragraphs "A" and "B" must read as A, newline, B.
        QStringList expectedPanel;
        for (const StyledParagraph& p : game->roomPanel()) {
            QString paragraph;
            for (const StyledRun& r : p)
                if (r.style != RunStyle::ParagraphBreak)
                    paragraph += QString::fromStdString(toUtf8(r.text));
            expectedPanel << paragraph;
        }
        QCOMPARE(panel, expectedPanel.join('\n'));

        // With thirteen lines the scroll bar shows; moving it moves the view.
        QVERIFY(!screen->vslResult()->isVisible());
        // One exchange fits into the thirteen boxes, so the bar was hidden; four more turns fill
        // them.
        for (int i = 0; i < 4; ++i)
            type(screen, "look");
        // A reference, so that scrollTop below is read after the key press has changed it.
        const TranscriptLayout& layout = screen->screenTranscript();
        QVERIFY(layout.lineCount() >= 13);
        QVERIFY(screen->vslResult()->isVisible());
        QCOMPARE(screen->vslResult()->maximum(), layout.lineCount() - 13);
        QCOMPARE(screen->vslResult()->pageStep(), 12);
        QTest::keyClick(screen->vslResult(), Qt::Key_PageDown);
        QVERIFY(screen->vslResult()->value() > 0);
        // The bar and the layout each hold the scroll position; if they drifted apart, the boxes
        // would show other lines than the bar says.
        QCOMPARE(layout.scrollTop, screen->vslResult()->value());
        checkBoxes();
        // A new turn shows the newest exchange at the top again.
        type(screen, "look");
        QCOMPARE(screen->vslResult()->value(), 0);
        QCOMPARE(plain(screen->rtbTx(0)), QString("look"));

        // Everything typed went to the log.
        const std::string log = *readFileBytes(dataFile("log.txt"));
        QVERIFY(log.find("east") != std::string::npos);
        QVERIFY(log.find("-----------") != std::string::npos);
    }

    // Shows when the game screen's timer pulls the keyboard back to the command box: not in room
    // 1, yes in another room, and not while the mouse is busy in the transcript.
    void focusStaysInTheCommandBoxExceptInRoomOneAndWhileSelecting() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        // Room 1: the focus timer leaves the focus where the player put it.
        QCOMPARE(screen->game()->state().currentRoom, 1);
        screen->rtbTx(0)->setFocus();
        // A plain wait instead of a polling check: the point is that the focus does not move, and
        // polling would succeed at once without giving the timer a chance to act.
        QTest::qWait(60);
        QVERIFY(screen->rtbTx(0)->hasFocus());

        type(screen, "east");
        screen->rtbTx(1)->setFocus();
        // In room 3 the timer takes the focus back by itself; no key or click is needed.
        QTRY_VERIFY_WITH_TIMEOUT(screen->txtEnterCommand()->hasFocus(), 500);

        // Moving the mouse over the transcript stops the timer (the first
        // move only stores the position), so a word can be selected.
        QWidget* view = screen->rtbTx(1)->viewport();
        // Two different points are needed, since the first move only gives the screen a position
        // to compare the second one with.
        moveMouse(view, QPoint(10, 5));
        moveMouse(view, QPoint(30, 6));
        QTRY_VERIFY(!screen->focusTimerRunning());
        screen->rtbTx(1)->setFocus();
        QTest::qWait(60);
        QVERIFY(screen->rtbTx(1)->hasFocus());
        // The next submit starts it again.
        type(screen, "look");
        QVERIFY(screen->focusTimerRunning());
    }

    // Covers the three ways by which a word leaves the game screen: a selection in the transcript,
    // the dictionary picture and F12.
    void selectionGoesToTheVocabularyManager() {
        Registry reg;
        reg.Appname = "Lexicard";
        reg.Section = "set";
        reg.Key = "path";
        reg.Setting = "/opt/lexicard/lexicard";
        reg.RegSave();
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        type(screen, "east");
        // A double click on the word "east" of the echo line selects it.
        QTextEdit* box = screen->rtbTx(0);
        QTextCursor c(box->document());
        // Between the "e" and the "a" of "east", so the double click lands inside the word.
        c.setPosition(1);
        const QPoint at = box->cursorRect(c).center();
        // Cleared so that the check below can only be met by a start that this double click
        // caused.
        platform_.started.clear();
        doubleClick(box->viewport(), at);
        QTRY_VERIFY(!platform_.started.empty());
        QCOMPARE(platform_.started.back().program, QString("/opt/lexicard/lexicard"));
        QCOMPARE(platform_.started.back().arguments, QStringList{"east"});

        // The dictionary picture and F12 hand over "quillbrook".
        platform_.started.clear();
        QTest::mouseClick(screen->imgDictionary(), Qt::LeftButton);
        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_F12);
        QCOMPARE(platform_.started.size(), std::size_t(2));
        QCOMPARE(platform_.started[1].arguments, QStringList{"quillbrook"});
    }

    // The inventory picture acts like a typed "inventory" except that the before-lines and the
    // action counter are left out.
    void inventoryPictureRunsNoBeforeLines() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        Game* game = screen->game();
        // The fixture rings a bell in a before-line while the action counter
        // reads 5.
        while (game->world().itemLocation(kActionCounterItem) < 5)
            type(screen, "look");
        QVERIFY(game->state().historyReplies[0].find("church bell") != std::string::npos);
        // Taken while the counter still reads 5. A click that did run the before-lines would ring
        // the bell again, which is what makes its absence below a real check.
        const int counter = game->world().itemLocation(kActionCounterItem);
        const int turns = game->state().turnCount;

        QTest::mouseClick(screen->imgInv(), Qt::LeftButton);
        QCOMPARE(game->state().historyCommands[0], std::string("inventory"));
        QVERIFY(game->state().historyReplies[0].find("church bell") == std::string::npos);
        // Two counts are kept apart: the action counter stands still, while the turn count goes up
        // by one as for a typed command.
        QCOMPARE(game->world().itemLocation(kActionCounterItem), counter);
        QCOMPARE(game->state().turnCount, turns + 1);
        QCOMPARE(plain(screen->rtbTx(0)), QString("inventory"));
        QVERIFY(screen->focusTimerRunning());
        const std::string log = *readFileBytes(dataFile("log.txt"));
        // The search text must match the log's own spelling letter for letter.
        QVERIFY(log.find("IVENTORY CLICK") != std::string::npos);
    }

    // ------------------------------------------------------------ quit and menu

    void escapeQuitDialogNoThenYesThenAFreshGame() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        // A QPointer turns null when its object is destroyed, so it can show later that the old
        // game screen is really gone. A plain pointer could not tell.
        QPointer<FrmGameEnvironment> oldGame = screen;
        type(screen, "east");

        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_Escape);
        FrmQuit* quit = shell_->quit();
        QVERIFY(quit);
        QVERIFY(!screen->isEnabled());
        QVERIFY(!screen->focusTimerRunning());
        // Button 1 is "YES" and 2 is "NO". The dialog opens on "NO", and the frame two pixels wide
        // marks the focused button, the other one having one pixel.
        QCOMPARE(quit->focusedButton, 2);
        QCOMPARE(quit->noFrame()->lineWidth(), 2);
        QCOMPARE(quit->yesFrame()->lineWidth(), 1);
        // Enter right away answers "NO".
        QTest::keyClick(quit, Qt::Key_Return);
        QVERIFY(!shell_->quit());
        QCOMPARE(shell_->game(), screen);
        QVERIFY(screen->isEnabled());
        QVERIFY(screen->focusTimerRunning());

        // Again, with a single Tab to "YES" and Enter.
        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_Escape);
        quit = shell_->quit();
        QVERIFY(quit);
        QTest::keyClick(quit, Qt::Key_Tab);
        QCOMPARE(quit->focusedButton, 1);
        QCOMPARE(quit->yesFrame()->lineWidth(), 2);
        // The arrows move between the two buttons as Tab does; the walk ends on "YES" so that the
        // Enter below confirms.
        QTest::keyClick(quit, Qt::Key_Right);
        QCOMPARE(quit->focusedButton, 2);
        QTest::keyClick(quit, Qt::Key_Left);
        QCOMPARE(quit->focusedButton, 1);
        QTest::keyClick(quit, Qt::Key_Return);
        QVERIFY(!shell_->quit());
        QVERIFY(!shell_->game());
        QVERIFY(shell_->title());
        QVERIFY(shell_->title()->isVisible());
        QVERIFY(shell_->title()->tmrLoadMenu.isActive());
        // The game that was left is kept, but not as quicksave.dat: that file must be gone once
        // the title is back.
        QVERIFY(!std::filesystem::exists(dataFile("quicksave.dat")));

        // A new game starts afresh (the game left was kept: the title asks
        // first whether to continue it, and "NO" starts the new one).
        QTRY_VERIFY_WITH_TIMEOUT(!shell_->title()->tmrLoadMenu.isActive(), 3000);
        QTest::mouseClick(shell_->title()->lblButton(0), Qt::LeftButton);
        // The question is looked up by its type among the children of the frame window.
        FrmContinue* asked = shell_->frame()->findChild<FrmContinue*>();
        QVERIFY(asked);
        asked->answerNo();
        // story() is tested first because it can be null while the question is still being dealt
        // with; the story then shows only after its delay.
        QTRY_VERIFY_WITH_TIMEOUT(shell_->story() && shell_->story()->isVisible(), 3000);
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        FrmGameEnvironment* fresh = shell_->game();
        // The old game screen must have been destroyed by the time a new one runs, otherwise two
        // games would be alive at once.
        QVERIFY(oldGame.isNull());
        QVERIFY(fresh);
        QCOMPARE(fresh->game()->state().currentRoom, 1);
        QCOMPARE(fresh->game()->state().turnCount, 0);
        QVERIFY(fresh->game()->state().historyCommands[0].empty());
    }

    // A typed "quit" is first shown as a turn of its own. The dialog then opens from the event
    // loop, which is why it is polled for here, while the Escape key opens it at once.
    void typedQuitOpensTheDialogAfterTheTurn() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        type(screen, "quit");
        QCOMPARE(plain(screen->rtbTx(0)), QString("quit"));
        QTRY_VERIFY(shell_->quit());
        QVERIFY(!screen->isEnabled());
        QTest::keyClick(shell_->quit(), Qt::Key_Escape);
        QVERIFY(!shell_->quit());
        QVERIFY(screen->isEnabled());
    }

    // "again" repeats the last line; "restart" asks in the transcript and
    // "yes" puts a new game screen in place of this one.
    void typedAgainAndRestart() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QPointer<FrmGameEnvironment> oldGame = screen;
        type(screen, "east");
        QCOMPARE(screen->game()->state().currentRoom, 3);
        type(screen, "west");
        // The last line was "west", so "g" means "west" again and the player stays in room 1. Had
        // it repeated the older "east", the room would be 3.
        type(screen, "g");
        QCOMPARE(screen->game()->state().currentRoom, 1);
        type(screen, "restart");
        QVERIFY(screen->game()->state().historyReplies[0].find("Type YES") != std::string::npos);
        type(screen, "yes");
        // The old screen is not replaced inside the call that types "yes" but from the event loop,
        // so its destruction is waited for before the new screen is fetched.
        QTRY_VERIFY(oldGame.isNull());
        FrmGameEnvironment* fresh = shell_->game();
        QVERIFY(fresh);
        QVERIFY(fresh->isVisible());
        QCOMPARE(fresh->game()->state().turnCount, 0);
        QCOMPARE(fresh->game()->state().currentRoom, 1);
    }

    // Unlike Escape, the corner opens the quit dialog without disabling the game screen. That is
    // what lets a click into the game take the focus, since a disabled widget cannot have it.
    void cornerOpensQuitWithoutDisablingAndClosesOnFocusLoss() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QTest::mouseClick(screen->label2(), Qt::LeftButton);
        FrmQuit* quit = shell_->quit();
        QVERIFY(quit);
        QVERIFY(screen->isEnabled());
        QVERIFY(quit->hasFocus());
        // Clicking into the game takes the focus: the dialog goes away.
        QVERIFY(!screen->focusTimerRunning());
        // Setting the focus stands for the click. Losing it closes the dialog as if "NO" had been
        // chosen: the same game goes on and its focus timer runs again.
        screen->txtEnterCommand()->setFocus(Qt::MouseFocusReason);
        QVERIFY(!shell_->quit());
        QCOMPARE(shell_->game(), screen);
        QVERIFY(screen->focusTimerRunning());
    }

    void everyWindowOverTheGameHoldsItAndGivesItBack() {
        // Each window that opens over the game: the game screen takes no
        // input and no longer pulls the keyboard while it is open, and
        // Escape gives the same game screen back, enabled and focused.
        struct Row {
            const char* name;
            Qt::Key key;  // pressed in the command box
            int menuItem; // then this menu item (0: none)
            // A function rather than a pointer, because the window does not exist when the table
            // is built and must be asked for again after it has closed.
            std::function<Screen*()> window;
        };
        // The screen is shared by all rows, so a row that failed to give it back enabled would
        // spoil the next one. Rows with a menu item first open the menu with F1 and then click
        // that item, counted from 1.
        const std::vector<Row> rows = {
            {"menu", Qt::Key_F1, 0, [this] { return shell_->menu(); }},
            {"quit", Qt::Key_Escape, 0, [this] { return shell_->quit(); }},
            {"tips", Qt::Key_F4, 0, [this] { return shell_->tips(); }},
            {"map", Qt::Key_F5, 0, [this] { return shell_->map(); }},
            {"save", Qt::Key_F9, 0, [this] { return shell_->loadSave(); }},
            {"load", Qt::Key_F10, 0, [this] { return shell_->loadSave(); }},
            {"menu's save", Qt::Key_F1, 2, [this] { return shell_->loadSave(); }},
            {"menu's map", Qt::Key_F1, 4, [this] { return shell_->map(); }},
            {"help pages", Qt::Key_F1, 6, [this] { return shell_->helpPages(); }},
            {"menu's tips", Qt::Key_F1, 7, [this] { return shell_->tips(); }},
            {"menu's quit", Qt::Key_F1, 8, [this] { return shell_->quit(); }},
        };
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        for (const Row& row : rows) {
            QTest::keyClick(screen->txtEnterCommand(), row.key);
            if (row.menuItem) {
                QVERIFY2(shell_->menu(), row.name);
                QTest::mouseClick(shell_->menu()->item(row.menuItem), Qt::LeftButton);
                // Choosing an item must close the menu before its window opens; otherwise Escape
                // would lead back to the menu and not to the game.
                QVERIFY2(!shell_->menu(), row.name);
            }
            Screen* window = row.window();
            QVERIFY2(window && window->isVisible(), row.name);
            QVERIFY2(!screen->isEnabled(), row.name);
            QVERIFY2(!screen->focusTimerRunning(), row.name);
            QTest::keyClick(window, Qt::Key_Escape);
            // Asks the shell again: the pointer in `window` may belong to a destroyed screen by
            // now.
            QVERIFY2(!row.window(), row.name);
            QCOMPARE(shell_->game(), screen);
            QVERIFY2(screen->isEnabled(), row.name);
            QVERIFY2(screen->focusTimerRunning(), row.name);
            QCOMPARE(frmControl().lblOpWin, std::string("GameEnvironment"));
        }
    }

    // Walks through the menu by keyboard and then tries each way back to the game.
    void menuKeyboardFrameAndResume() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_F1);
        FrmMenu* menu = shell_->menu();
        QVERIFY(menu);
        QVERIFY(!screen->isEnabled());
        QVERIFY(!screen->focusTimerRunning());
        // The state of the game is on disk as soon as the menu is open.
        QVERIFY(std::filesystem::exists(dataFile("quicksave.dat")));
        QCOMPARE(menu->menuItem, 1);

        // Gives the number of the framed item if exactly one has the wide frame. No frame gives 0
        // and two give -2, neither of which is an item number, so a wrong count fails the
        // comparison too.
        auto framed = [menu] {
            int n = 0, which = 0;
            for (int i = 1; i <= 8; ++i)
                if (menu->itemFrame(i)->lineWidth() == 2) {
                    ++n;
                    which = i;
                }
            return n == 1 ? which : -n;
        };
        QCOMPARE(framed(), 1);
        struct Step {
            Qt::Key key;
            int item;
        };
        // Tab moves like Down, and both ends wrap: Up from 1 goes to 8, Tab from 8 goes to 1. The
        // last step must end on item 1, because the Return further down picks the current item and
        // expects to resume the game.
        const Step steps[] = {{Qt::Key_Up, 8},  {Qt::Key_Down, 1}, {Qt::Key_Tab, 2},
                              {Qt::Key_Tab, 3}, {Qt::Key_Up, 2},   {Qt::Key_Up, 1},
                              {Qt::Key_Up, 8},  {Qt::Key_Up, 7},   {Qt::Key_Tab, 8},
                              {Qt::Key_Tab, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
        for (const Step& s : steps) {
            QTest::keyClick(menu, s.key);
            QCOMPARE(menu->menuItem, s.item);
            QCOMPARE(framed(), s.item);
        }
        // "Dictionary" without a vocabulary manager: nothing, the menu stays.
        QTest::keyClick(menu, Qt::Key_F12);
        QCOMPARE(shell_->menu(), menu);
        QVERIFY(platform_.started.empty() && platform_.messages.empty());

        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(!shell_->menu());
        QVERIFY(screen->isEnabled());
        QVERIFY(screen->focusTimerRunning());
        QCOMPARE(frmControl().lblOpWin, std::string("GameEnvironment"));

        // Escape and the corner resume too; "Quit" opens the quit dialog.
        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_F1);
        QTest::keyClick(shell_->menu(), Qt::Key_Escape);
        QVERIFY(!shell_->menu() && screen->isEnabled());
        QTest::mouseClick(screen->imgMenu(), Qt::LeftButton);
        QVERIFY(shell_->menu());
        QTest::mouseClick(shell_->menu()->cornerHotSpot(), Qt::LeftButton);
        QVERIFY(!shell_->menu() && screen->isEnabled());
        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_F1);
        QTest::mouseClick(shell_->menu()->item(8), Qt::LeftButton);
        QVERIFY(!shell_->menu());
        QVERIFY(shell_->quit());
        QVERIFY(!screen->isEnabled());
    }

    // ------------------------------------------------------------ victory

    void winningOpensTheVictoryScreenWithACode() {
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        // The shortest way to the strongroom of the fixture world, ending in room 5; the command
        // that wins is left out so that it can be timed on its own.
        for (const char* command :
             {"east", "take brass lamp", "west", "north", "go down", "type 1234"})
            type(screen, command);
        QCOMPARE(screen->game()->state().currentRoom, 5);
        QElapsedTimer clock;
        clock.start();
        type(screen, "take gold coins");
        // Winning only marks the victory and starts a timer; the game screen is still there and
        // the last reply can be read.
        QVERIFY(screen->game()->victoryPending());
        QVERIFY(screen->tmrEndScreen().isActive());

        QTRY_VERIFY_WITH_TIMEOUT(shell_->victory(), 5000);
        const qint64 created = clock.elapsed();
        // The change has two stages of about two seconds each: first the victory screen replaces
        // the game but stays hidden, then it shows. Hence at least 1800 ms here and 3600 ms in
        // total below, both counted from before the winning command.
        QVERIFY(created >= 1800);
        QVERIFY(!shell_->game());
        QCOMPARE(frmControl().lblOpWin, std::string("EndScreen"));
        FrmEndScreen* victory = shell_->victory();
        QVERIFY(!victory->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(victory->isVisible(), 5000);
        const qint64 shown = clock.elapsed();
        QVERIFY2(shown >= 3600 && shown <= 8000, qPrintable(QString::number(shown)));

        // The code: the four fixed pieces around a, b, c and their sum.
        const QString code = QString::fromStdString(victory->code());
        const auto& p = kVictoryCodePieces;
        // The fixed pieces are escaped so that a character with a meaning in regular expressions
        // is matched as itself.
        auto piece = [&](int i) {
            return QRegularExpression::escape(QString::fromStdString(std::string(p[i])));
        };
        const QRegularExpression shape("^" + piece(0) + "(\\d)" + piece(1) + "(\\d)" + piece(2) +
                                       "(\\d)" + piece(3) + "(\\d+)$");
        const auto m = shape.match(code);
        QVERIFY2(m.hasMatch(), qPrintable(code));
        // Three single digits are followed by their sum, which may have two digits: 2, 3, 4 end in
        // 9 and give 15 characters, while 4, 5, 3 end in 12 and give 16.
        const int sum = m.captured(1).toInt() + m.captured(2).toInt() + m.captured(3).toInt();
        QCOMPARE(m.captured(4).toInt(), sum);
        QCOMPARE(code.size(), sum < 10 ? 15 : 16);
        // Shown in the emphasis colour on its own line under the heading.
        const QString text = plain(victory->rtbStory());
        const int at = text.indexOf(code);
        // Greater than zero, so that the character before the code, read on the next line, exists.
        QVERIFY(at > 0);
        QCOMPARE(text.at(at - 1), QChar('\n'));
        QCOMPARE(colourAt(victory->rtbStory(), at), QColor(64, 0, 0));
        QVERIFY(text.contains("VICTORY CODE:"));
        // One sentence under the code says what it is for.
        QVERIFY(text.indexOf(QString::fromLatin1(kVictoryCodePurpose)) > at + code.size());

        // The victory screen ignores keys; "EXIT" returns to the title.
        QTest::keyClick(victory, Qt::Key_Return);
        QCOMPARE(shell_->victory(), victory);
        QTest::mouseClick(victory->button(), Qt::LeftButton);
        QVERIFY(!shell_->victory());
        QVERIFY(shell_->title());
        QCOMPARE(frmControl().lblIntro, std::string("0"));
        QVERIFY(!frmControl().chkTipShown);
    }

    // Replaces the fixture world with a copy of the demo world and plays a recorded game to its
    // end.
    void theDemoWorldFromTheStoryToTheVictory() {
        // The demo world's walkthrough, typed into the game screen with the
        // random draws of its transcript test (seed 1).
        QDir::setCurrent(oldDir_);
        playDir_ = std::make_unique<QTemporaryDir>();
        fs::copy(sourceDir() / "world", fs::path(playDir_->path().toStdString()),
                 fs::copy_options::recursive);
        QDir::setCurrent(playDir_->path());
        // The factory is shared by all game screens. It is set just for the making of this one and
        // then emptied, so the fixed seed does not reach later tests.
        FrmGameEnvironment::setRandomFactory([] { return std::make_unique<SeededRandom>(1); });
        FrmGameEnvironment* screen = gameShown();
        FrmGameEnvironment::setRandomFactory({});
        QVERIFY(screen);
        const auto lines = readLines(sourceDir() / "tests/transcripts/demo_walkthrough.transcript");
        QVERIFY(lines);
        int commands = 0;
        for (const std::string& line : *lines) {
            // Commands are the lines starting with "> ", and substr(2) cuts that off; the
            // remaining lines are the recorded replies and are not typed.
            if (line.rfind("> ", 0) != 0) continue;
            // Checked before each command, so the victory must come with the very last one and not
            // earlier.
            QVERIFY2(!screen->game()->victoryPending(), line.c_str());
            type(screen, QString::fromStdString(line.substr(2)));
            ++commands;
        }
        // Without this a transcript with no commands would pass through the loop unnoticed.
        QVERIFY(commands > 20);
        QCOMPARE(screen->game()->state().score, 100);
        QVERIFY(screen->game()->victoryPending());
        QTRY_VERIFY_WITH_TIMEOUT(shell_->victory() && shell_->victory()->isVisible(), 8000);
        QVERIFY(!shell_->game());
    }

    // ------------------------------------------------------------ failures

    void aRoomWithoutARecordEndsWithTheCriticalError() {
        // East from the main street leads to room 9, which has no record.
        patchFile(dataFile("rooms.dat"), "exs:020003000000000000000000",
                  "exs:020009000000000000000000");
        // The world loads without complaint although an exit leads nowhere: the list of endings is
        // still empty here, and the error comes only when the player walks there.
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        QVERIFY(platform_.endings.empty());
        type(screen, "east");
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QCOMPARE(platform_.messages[0].first, MessageIcon::Error);
        QCOMPARE(platform_.messages[0].second, QString("Critical error has occured."));
        // The code is 1 for a failure, against 0 when the player leaves from the title.
        QCOMPARE(platform_.endings, std::vector<int>{1});
        QVERIFY(!screen->focusTimerRunning());
        // Nothing runs after it.
        type(screen, "west");
        QCOMPARE(platform_.endings.size(), std::size_t(1));
    }

    // A wrong record number in the data must give a message naming the file and end with code 1,
    // not a half-loaded game.
    void badWorldDataNamesTheFile() {
        // Must be done before the game is made, since the data is read from the patched file.
        patchFile(dataFile("rooms.dat"), "rm:00", "rm:07");
        FrmIntroScreen* title = titleShown();
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(shell_->story() && shell_->story()->isVisible(), 3000);
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QVERIFY2(platform_.messages[0].second.contains("rooms.dat"),
                 qPrintable(platform_.messages[0].second));
        QCOMPARE(platform_.endings, std::vector<int>{1});
    }

    // ------------------------------------------------------------ the vocabulary manager

    void findWordStartsTheManagerWithoutAShell() {
        // Makes the platform start the program as well as record it; the file that the started
        // program leaves behind is part of the check.
        platform_.reallyStart = true;
        Registry reg;
        reg.Appname = "Lexicard";
        reg.Section = "set";
        reg.Key = "path";

        // Not configured: nothing happens.
        DictFind::findWord("gold");
        QVERIFY(platform_.started.empty() && platform_.messages.empty());

        // The word is one argument, trimmed and lowered; a shell would have
        // run the second command.
        reg.Setting = "/usr/bin/touch";
        reg.RegSave();
        DictFind::findWord("   Gold; touch PWNED  ");
        QCOMPARE(platform_.started.size(), std::size_t(1));
        QCOMPARE(platform_.started[0].arguments, QStringList{"gold; touch pwned"});
        // The program runs as a process of its own, so its file may appear a little later. One
        // file with the whole text as its name proves a single argument; a shell would have left
        // "gold" and "pwned" instead.
        QTRY_VERIFY(QFile::exists("gold; touch pwned"));
        QVERIFY(!QFile::exists("pwned"));
        // Blank selections are ignored.
        DictFind::findWord("   ");
        QCOMPARE(platform_.started.size(), std::size_t(1));

        // A program that cannot start: the message, and the game goes on.
        reg.Setting = "/nonexistent/lexicard";
        reg.RegSave();
        DictFind::findWord("gold");
        // A failed start is only worth an information box; the list of endings stays empty.
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QCOMPARE(platform_.messages[0].first, MessageIcon::Information);
        QCOMPARE(
            platform_.messages[0].second,
            QString::fromUtf8("Nastala chyba při pokusu o otevření slovníku programu Lexicard"));
        QVERIFY(platform_.endings.empty());
    }

    // Stores, reads and deletes one value through the registry class, whose fields hold both the
    // names and the result.
    void registryGetSaveDelete() {
        Registry reg;
        reg.Appname = "QuillbrookTest";
        reg.Section = "s";
        reg.Key = "k";
        // Removes what an earlier run may have left, so that the empty result below really means
        // an absent key.
        reg.RegDel();
        reg.RegGet();
        QCOMPARE(reg.Setting, QString());
        // Backslashes, spaces and accented letters must come back unchanged.
        reg.Setting = QString::fromUtf8("C:\\Program Files\\Lexicard\\lexicard.exe žluťoučký");
        reg.RegSave();
        Registry other = reg;
        // A wrong value is put in first, so that the comparison can succeed only if RegGet really
        // overwrites the field.
        other.Setting = "stale";
        other.RegGet();
        QCOMPARE(other.Setting, reg.Setting);
        other.RegDel();
        other.RegGet();
        QCOMPARE(other.Setting, QString());
        // Deleting an absent key changes nothing; names with a separator
        // reach nothing.
        other.RegDel();
        reg.Key = "k/../k";
        // The save must store nothing under such a key, and the read must empty the field: if
        // either failed, "x" would remain.
        reg.Setting = "x";
        reg.RegSave();
        reg.RegGet();
        QCOMPARE(reg.Setting, QString());
    }

    // ------------------------------------------------------------ pieces

    void storyMarkup_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("runs"); // N:normal E:emphasis |:gap
        // Text without any mark is still one paragraph and ends with a gap.
        QTest::newRow("no paragraph mark") << "One line."
                                           << "N:One line.|";
        // Each paragraph closes with one gap, even an empty one. The mark at the start therefore
        // gives a gap before any text, and the doubled mark gives two gaps in a row.
        QTest::newRow("story form") << "!pFirst.!p!pSecond."
                                    << "|N:First.||N:Second.|";
        // Spaces stay in the run in which they stand: the runs are "a ", "b " and "c".
        QTest::newRow("emphasis") << "a !ib i!c"
                                  << "N:a E:b N:c|";
        QTest::newRow("emphasis at the end") << "VICTORY CODE:!p!iX1-2i!"
                                             << "N:VICTORY CODE:|E:X1-2|";
        // A paragraph mark ends an emphasis that was left open, so it cannot spread over the rest
        // of the story.
        QTest::newRow("unclosed emphasis") << "a !ib!pc"
                                           << "N:a E:b|N:c|";
        QTest::newRow("markers are case-sensitive") << "a !Pb !Ic I!"
                                                    << "N:a !Pb !Ic I!|";
        // A mark at the very end closes its paragraph but does not open an empty one, so there is
        // one gap and not two.
        QTest::newRow("trailing mark") << "a!p"
                                       << "N:a|";
    }

    // Writes the runs in the short notation of the table, so that kind, text and order are
    // compared as one string.
    void storyMarkup() {
        QFETCH(QString, text);
        QFETCH(QString, runs);
        QString got;
        for (const StoryRun& r : storyRuns(text.toStdString())) {
            switch (r.kind) {
            case StoryRun::Kind::Normal:
                got += "N:" + QString::fromStdString(r.text);
                break;
            case StoryRun::Kind::Emphasis:
                got += "E:" + QString::fromStdString(r.text);
                break;
            case StoryRun::Kind::ParagraphGap:
                got += "|";
                break;
            }
        }
        QCOMPARE(got, runs);
    }

    // Covers the choice of the scale and the conversion from twips to pixels.
    void scalingForTheDisplay() {
        QCOMPARE(metrics::scaleForDisplay({800, 600}), 1.0);
        // A display smaller than 800 by 600 does not shrink the screens; the scale stops at 1.
        QCOMPARE(metrics::scaleForDisplay({640, 480}), 1.0);
        const double big = metrics::scaleForDisplay({1920, 1080});
        // The upper bound keeps a screen 601 pixels high within 1080, which limits the scale to
        // about 1.797.
        QVERIFY(big > 1.6 && big * 601 <= 1080);
        metrics::setScale(big);
        // Neighbouring boxes that meet in twips meet in pixels.
        const QRect a = metrics::rectTw(560, 4840, 10900, 280);
        const QRect b = metrics::rectTw(560, 5120, 10900, 340);
        // The first box ends at 4840 + 280 = 5120, where the second begins. With a fractional
        // scale, rounding position and height separately could leave a gap or an overlap of a
        // pixel. bottom() is the last row inside the box, hence the + 1.
        QCOMPARE(a.bottom() + 1, b.top());
        // Points become pixels at 96 per inch: 13 points are 17.33 pixels, which are multiplied by
        // the scale and only then rounded.
        QCOMPARE(metrics::screenFont("Arial", 13).pixelSize(), qRound(13 * 96 / 72.0 * big));
        // The scale is global, so it is put back for the tests that follow. At scale 1 a pixel is
        // 15 twips: 480 gives 32, 6495 gives 433 and 3255 gives 217.
        metrics::setScale(1.0);
        QCOMPARE(metrics::px(15), 1);
        QCOMPARE(metrics::rectTw(480, 480, 6495, 3255), QRect(32, 32, 433, 217));
    }

    void theStylesOwnSizesGrowWithTheScale() {
        // The game's style follows the screens' scale; the vocabulary
        // manager's keeps the factor of its window.
        ScaledStyle screens, manager(2.0);
        QProxyStyle plain;
        metrics::setScale(1.5);
        for (const QStyle::PixelMetric m :
             {QStyle::PM_ScrollBarExtent, QStyle::PM_ExclusiveIndicatorWidth,
              QStyle::PM_MessageBoxIconSize, QStyle::PM_LayoutLeftMargin,
              QStyle::PM_LayoutHorizontalSpacing, QStyle::PM_SliderLength}) {
            const int base = plain.pixelMetric(m);
            // A base of zero would agree with every factor and prove nothing.
            QVERIFY2(base > 0, qPrintable(QString::number(m)));
            QCOMPARE(screens.pixelMetric(m), qRound(base * 1.5));
            QCOMPARE(manager.pixelMetric(m), base * 2);
        }
        metrics::setScale(1.0);
        // The same style object falls back to the plain sizes, so it may not remember values from
        // the larger scale.
        QCOMPARE(screens.pixelMetric(QStyle::PM_ScrollBarExtent),
                 plain.pixelMetric(QStyle::PM_ScrollBarExtent));
    }

    // Reads the world's data files as text and asks for each picture they mention, so that a new
    // room or picture number without an image is noticed here.
    void everyRoomAndChosenPictureOfTheDemoWorldIsInTheRegistry() {
        const fs::path data = sourceDir() / "world/Quillbrook/data";
        const auto rooms = readLines(data / "rooms.dat");
        QVERIFY(rooms);
        int count = 0;
        for (std::size_t i = 1; i < rooms->size(); ++i) {
            const std::string& line = (*rooms)[i];
            // Record 00 is passed over, as are lines that do not start a room record.
            if (line.rfind("rm:", 0) != 0 || line.rfind("rm:00", 0) == 0) continue;
            const int room = std::stoi(line.substr(3, 2));
            QVERIFY2(!pictures::picRm(room).isNull(), line.substr(0, 5).c_str());
            ++count;
        }
        // Guards against a data file in which no room was recognised, for which the loop would
        // pass without checking anything.
        QVERIFY(count > 0);
        const QRegularExpression ap("ap:(\\d+)");
        for (const char* file : {"commands.dat", "beforecom.dat"}) {
            const auto text = readFileBytes(data / file);
            QVERIFY(text);
            auto it = ap.globalMatch(QString::fromStdString(*text));
            while (it.hasNext()) {
                const int n = it.next().captured(1).toInt();
                // The number 0 names no picture and is skipped.
                if (n > 0)
                    QVERIFY2(!pictures::picAlt(n).isNull(), qPrintable(QString("ap:%1").arg(n)));
            }
        }
        QVERIFY(!pictures::picDark().isNull());
    }

    // Numbers outside the known pictures, and names that contain a path, give a null picture
    // instead of an error; the box must then still draw something.
    void missingPicturesShowAPlainPanel() {
        QVERIFY(pictures::picRm(0).isNull());
        QVERIFY(pictures::picRm(50).isNull());
        QVERIFY(pictures::picAlt(29).isNull());
        QVERIFY(pictures::named("../rooms/room_01").isNull());
        QVERIFY(!pictures::picBck().isNull());
        QVERIFY(!pictures::picBck2().isNull());
        PictureBox box;
        box.resize(120, 90);
        box.setPicture(pictures::picAlt(28 + 1));
        // grab() paints the widget into an image without showing it. The middle must have the
        // panel's fill and the corner pixel the colour of its border.
        const QImage image = box.grab().toImage();
        QCOMPARE(QColor(image.pixel(60, 45)), QColor(219, 204, 170));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(123, 94, 64));
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc include after it is needed
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ScreenTests)
#include "screen_tests.moc"
