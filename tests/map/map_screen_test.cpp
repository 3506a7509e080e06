// SPDX-License-Identifier: GPL-3.0-or-later
// The map screen driven through real widgets on the offscreen platform, on
// a copy of the demo world.
#include "app/control_flags.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/pictures.h"
#include "common/files.h"
#include "common/text.h"
#include "engine/map_notes.h"
#include "screens/dialogs.h"
#include "screens/game_screen.h"
#include "screens/map_screen.h"
#include "screens/shell.h"
#include "support/screen_harness.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;
using namespace qb;
using namespace qb::testing;

namespace {

// A point of the map picture given in twips, in the picture's pixels.
QPoint at(FrmMap* map, MapPoint twips) {
    // The widget turns twips into fractional pixels at its present scale; toPoint() rounds them to
    // the whole pixel that a simulated click or move needs.
    return map->picMap()->toPixels(twips).toPoint();
}

// Holds commas and line breaks, the two things that are stored as other marks. The notes box must
// show exactly this text both before the map closes and after it opens again.
const QString kTypedNote = "Joe, the bartender\nknows the code, maybe\nask Pete";

} // namespace

// QObject has to stay the first base, because moc expects the QObject side first when a class has
// several bases. Tests that reopen the map fetch shell_->map() again, since the shell drops the
// old one on closing.
class MapScreenTests : public QObject, private ScreenHarness {
    Q_OBJECT

  private slots:
    // Qt Test runs this once before the first init(), so the folder name is in place when a test's
    // own setup starts.
    void initTestCase() {
        harnessInitTestCase();
        worldFolder_ = "world";
    }
    void init() { harnessInit(); }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    // Opens the map by its picture after the walk, so room 6 is both the current room and the
    // first selection. The later steps depend on that starting value.
    void theMapOpensOnTheCurrentRoom() {
        FrmGameEnvironment* game = walkToTheWell();
        QVERIFY(game);
        QTest::mouseClick(game->imgMap(), Qt::LeftButton);
        FrmMap* map = shell_->map();
        QVERIFY(map && map->isVisible() && map->loaded());
        QVERIFY(!game->isEnabled());
        // Disabling a window does not by itself stop a timer, so the two are checked separately.
        QVERIFY(!game->focusTimerRunning());
        QCOMPARE(map->lblRoomName()->text(), QString("Town Well"));
        QCOMPARE(map->imgRoomImage()->picture().resource(), pictures::picRm(6).resource());
        QCOMPARE(map->txtNotes()->toPlainText(), QString());
        // These are the rooms known after the walk. Room 5 stays unknown and serves below as the
        // place that must not react.
        for (int room : {2, 3, 4, 6})
            QVERIFY2(map->layout()->isKnown(room), QByteArray::number(room));
        QVERIFY(!map->layout()->isKnown(5));

        // The pointer points over a known room only; a click shows that room.
        const MapPoint saloon = *map->layout()->room(4)->centre;
        // The layout keeps a room's record and centre even while the room is unknown, which lets
        // the test aim at its exact place. Taking the value relies on the demo world giving the
        // room coordinates.
        const MapPoint store = *map->layout()->room(5)->centre; // not known yet
        moveMouse(map->picMap(), at(map, saloon));
        // Only a change from the arrow is required here, not a particular shape; the next move
        // must bring the arrow back.
        QVERIFY(map->picMap()->cursor().shape() != Qt::ArrowCursor);
        moveMouse(map->picMap(), at(map, store));
        QCOMPARE(map->picMap()->cursor().shape(), Qt::ArrowCursor);
        // This click comes before the one on the saloon: the selection is still 6 from opening, so
        // a wrong reaction would show up as 5.
        click(map->picMap(), at(map, store));
        QCOMPARE(map->selectedRoom, 6);
        click(map->picMap(), at(map, saloon));
        QCOMPARE(map->selectedRoom, 4);
        QCOMPARE(map->lblRoomName()->text(), QString("Saloon"));
        QCOMPARE(map->imgRoomImage()->picture().resource(), pictures::picRm(4).resource());

        // "Return to Game" is bold under the pointer, regular elsewhere.
        moveMouse(map->lblBack(), map->lblBack()->rect().center());
        QVERIFY(map->lblBack()->isBold());
        moveMouse(map->picMap(), at(map, store));
        QVERIFY(!map->lblBack()->isBold());
    }

    void aTypedNoteReachesTheGameAndComesBack_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("click on the map, then Return to Game") << "click";
        QTest::newRow("Escape in the notes box") << "escape";
        QTest::newRow("F5 in the notes box") << "f5";
        QTest::newRow("the corner") << "corner";
    }
    // The click row leaves in two steps, which exposes the state between writing the note and
    // handing it over. The other rows leave in one step, and all of them must end in the same
    // state.
    void aTypedNoteReachesTheGameAndComesBack() {
        QFETCH(QString, leave);
        FrmGameEnvironment* game = walkToTheWell();
        QVERIFY(game);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F5);
        FrmMap* map = shell_->map();
        QVERIFY(map && map->loaded());
        map->txtNotes()->setFocus();
        QTest::keyClicks(map->txtNotes(), "Joe, the bartender");
        QTest::keyClick(map->txtNotes(), Qt::Key_Return);
        QTest::keyClicks(map->txtNotes(), "knows the code, maybe");
        QTest::keyClick(map->txtNotes(), Qt::Key_Return);
        QTest::keyClicks(map->txtNotes(), "ask Pete");
        QCOMPARE(map->txtNotes()->toPlainText(), kTypedNote);

        // The form in which the note is kept: a comma becomes "°", and a line break gains a "§" in
        // front of it, so "bartender\nknows" turns into "bartender§\nknows". The last line gets no
        // mark.
        const std::string stored =
            fromUtf8("Joe° the bartender§\nknows the code° maybe§\nask Pete");
        if (leave == "click") {
            // An empty part of the map: the notes box loses the focus.
            click(map->picMap(), at(map, {5000, 1500}));
            QVERIFY(!map->txtNotes()->hasFocus());
            // The selection must survive a click on empty parchment, or the note would no longer
            // belong to room 6.
            QCOMPARE(map->selectedRoom, 6);
            // The note is now written but not yet taken over by the game: chkNotes is set and the
            // hand-back file exists, while the map itself has nothing left to save.
            QVERIFY(frmControl().chkNotes);
            QVERIFY(!map->notesChanged);
            const std::string state = *readFileBytes(dataFile("quicksave.dat"));
            // Inside the note the break is a bare line feed; CR LF comes only after the whole
            // note.
            QVERIFY(state.find(stored + "\r\n") != std::string::npos);
            QVERIFY(fs::exists(dataFile("quicksavenotes.dat")));
            QTest::mouseClick(map->lblBack(), Qt::LeftButton);
        } else if (leave == "escape") {
            QTest::keyClick(map->txtNotes(), Qt::Key_Escape);
        } else if (leave == "f5") {
            QTest::keyClick(map->txtNotes(), Qt::Key_F5);
        } else {
            QTest::mouseClick(map->cornerHotSpot(), Qt::LeftButton);
        }
        QVERIFY(!shell_->map());
        QVERIFY(game->isEnabled());
        // Closing hands the note to the running game, after which both the flag and the hand-back
        // file must be gone.
        QCOMPARE(game->game()->state().roomNotes[6], stored);
        QVERIFY(!frmControl().chkNotes);
        QVERIFY(!fs::exists(dataFile("quicksavenotes.dat")));

        // Reopened: commas and line breaks, never the stored marks.
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F5);
        map = shell_->map();
        QVERIFY(map && map->loaded());
        QCOMPARE(map->txtNotes()->toPlainText(), kTypedNote);
        QVERIFY(!map->txtNotes()->toPlainText().contains(QChar(0xA7)));
        QVERIFY(!map->txtNotes()->toPlainText().contains(QChar(0xB0)));
        // And the game's own state file, written by the opener, kept it too.
        const std::string state = *readFileBytes(dataFile("quicksave.dat"));
        QVERIFY(state.find(stored + "\r\n") != std::string::npos);
    }

    // Typing 498 letters leaves room for two more. The line break uses up both, so "bcd" is
    // refused although the plain text counts only 499 characters.
    void theNotesBoxHoldsAtMost500Characters() {
        FrmGameEnvironment* game = walkToTheWell();
        QVERIFY(game);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F5);
        FrmMap* map = shell_->map();
        QVERIFY(map);
        map->txtNotes()->setFocus();
        QTest::keyClicks(map->txtNotes(), QString(498, 'a'));
        QTest::keyClick(map->txtNotes(), Qt::Key_Return); // a line break counts as two
        QTest::keyClicks(map->txtNotes(), "bcd");
        QCOMPARE(map->txtNotes()->toPlainText(), QString(498, 'a') + "\n");
    }

    void everyOpenerWritesTheStateFileFirst_data() {
        QTest::addColumn<QString>("opener");
        QTest::newRow("map picture") << "picture";
        QTest::newRow("F5") << "f5";
        QTest::newRow("typed map command") << "typed";
        QTest::newRow("menu Game Map") << "menu";
    }
    void everyOpenerWritesTheStateFileFirst() {
        QFETCH(QString, opener);
        FrmGameEnvironment* game = walkToTheWell();
        QVERIFY(game);
        // Without this file the map does not open, so a loaded map below proves that the opener
        // wrote it anew.
        fs::remove(dataFile("quicksave.dat"));
        if (opener == "picture") {
            QTest::mouseClick(game->imgMap(), Qt::LeftButton);
        } else if (opener == "f5") {
            QTest::keyClick(game->txtEnterCommand(), Qt::Key_F5);
        } else if (opener == "typed") {
            type(game, "map");
        } else {
            QTest::keyClick(game->txtEnterCommand(), Qt::Key_F1);
            QVERIFY(shell_->menu());
            QTest::mouseClick(shell_->menu()->item(4), Qt::LeftButton);
            QVERIFY(!shell_->menu());
        }
        // Retries while events are processed, so an opener that shows the map a little after the
        // input passes too.
        QTRY_VERIFY(shell_->map() && shell_->map()->isVisible());
        QVERIFY(shell_->map()->loaded());
        QCOMPARE(shell_->map()->selectedRoom, 6);
        QVERIFY(!game->isEnabled());
        QVERIFY(platform_.messages.empty());
        // Escape goes to the map window itself here, not to the notes box.
        QTest::keyClick(shell_->map(), Qt::Key_Escape);
        QVERIFY(!shell_->map());
        QVERIFY(game->isEnabled());
    }

    void aMapWithoutItsStateFileSaysSoAndCloses() {
        FrmGameEnvironment* game = walkToTheWell();
        QVERIFY(game);
        fs::remove(dataFile("quicksave.dat"));
        // Calling the shell directly skips the writing that the player's openers do first, so the
        // removed file stays missing.
        QVERIFY(!shell_->openMap());
        QVERIFY(!shell_->map());
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QVERIFY(platform_.messages[0].second.contains("quicksave.dat"));
        QVERIFY(game->isEnabled());
    }

    // A note whose files cannot be written is not lost on closing: the map
    // stays open with the note in its box (also when it becomes active again,
    // as after the message); closing again either writes it, once writing
    // works again, or leaves without it after saying so.
    void aNoteThatCannotBeWrittenKeepsTheMapOpen_data() {
        QTest::addColumn<bool>("writableAgain");
        QTest::newRow("written on the second close") << true;
        QTest::newRow("left on the second close") << false;
    }
    void aNoteThatCannotBeWrittenKeepsTheMapOpen() {
        QFETCH(bool, writableAgain);
        FrmGameEnvironment* game = walkToTheWell();
        QVERIFY(game);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_F5);
        FrmMap* map = shell_->map();
        QVERIFY(map && map->loaded());
        // The hand-back file cannot be replaced while a folder has its name.
        fs::create_directory(dataFile("quicksavenotes.dat"));
        map->txtNotes()->setFocus();
        QTest::keyClicks(map->txtNotes(), "ask Pete");

        QTest::keyClick(map->txtNotes(), Qt::Key_Escape);
        // The same window must still be there, not a new one opened in its place.
        QCOMPARE(shell_->map(), map);
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QVERIFY(platform_.messages[0].second.contains("quicksavenotes.dat"));
        QVERIFY(platform_.messages[0].second.contains("stays open"));
        // Called by hand to stand for the window becoming active again; reloading the stored note
        // at this point would wipe the typed one.
        map->activated();
        QCOMPARE(map->txtNotes()->toPlainText(), QString("ask Pete"));
        QVERIFY(!game->isEnabled());

        // The folder is empty, so a plain remove is enough to free the name. In the other row it
        // stays and the second attempt fails as well.
        if (writableAgain) fs::remove(dataFile("quicksavenotes.dat"));
        QTest::mouseClick(map->lblBack(), Qt::LeftButton);
        QVERIFY(!shell_->map());
        QVERIFY(game->isEnabled());
        if (writableAgain) {
            // The count still includes the message from the first close, so 1 means that the
            // second close was silent.
            QCOMPARE(platform_.messages.size(), std::size_t(1));
            QCOMPARE(game->game()->state().roomNotes[6], std::string("ask Pete"));
        } else {
            QCOMPARE(platform_.messages.size(), std::size_t(2));
            QVERIFY(platform_.messages[1].second.contains("not saved"));
            // The map closed all the same, and the game's note for the room stays empty as it was
            // before.
            QCOMPARE(game->game()->state().roomNotes[6], std::string());
        }
    }

  private:
    // A new game of the demo world, from the station to the town well by
    // way of the saloon.
    FrmGameEnvironment* walkToTheWell() {
        FrmGameEnvironment* game = gameShown();
        if (!game) return nullptr;
        // North and back south is a detour that makes the saloon known before the last step east
        // reaches the well.
        for (const char* move : {"east", "north", "south", "east"})
            type(game, move);
        return game->game()->state().currentRoom == 6 ? game : nullptr;
    }
};

QTEST_MAIN(MapScreenTests)
#include "map_screen_test.moc"
