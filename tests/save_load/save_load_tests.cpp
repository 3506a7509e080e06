// SPDX-License-Identifier: GPL-3.0-or-later
// The save/load dialog through real widgets on the offscreen platform: its
// openers, saving into a slot and loading it back from the title screen, the
// keys, the cursors, and slots that are broken or cannot be written.
#include "app/cursors.h"
#include "app/label_button.h"
#include "app/pictures.h"
#include "common/files.h"
#include "model/save_slots.h"
#include "screens/dialogs.h"
#include "screens/load_save.h"
#include "support/screen_harness.h"

#include <QImage>
#include <QPalette>

#include <random>

namespace qb {
namespace {

using namespace qb::testing;
namespace fs = std::filesystem;

QColor textColour(QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}
QColor backColour(QWidget* w) {
    return w->palette().color(QPalette::Window);
}
// Shape alone settles it for the standard cursors. Bitmap cursors all share one shape, so they are
// told apart by hot spot and by pixels. The pixmaps are compared as images because two cursors
// built separately from the same file hold different pixmap objects.
bool sameCursor(const QCursor& a, const QCursor& b) {
    if (a.shape() != b.shape()) return false;
    if (a.shape() != Qt::BitmapCursor) return true;
    return a.hotSpot() == b.hotSpot() && a.pixmap().toImage() == b.pixmap().toImage();
}

// Beige is the background of a chosen slot and the text of an action button that can be used.
// Brown is the text of that button while it cannot.
const QColor kBeige(0xDB, 0xCC, 0xAA);
const QColor kBrown(0x7B, 0x5E, 0x40);

} // namespace

// Drives the dialog with real key and mouse events and then compares three things: what the
// widgets show, the bytes of the slot files and the state of the running game. Most tests get a
// game screen from gameShown() or gameWithScore(), open the dialog with dialogFrom() and read the
// result from the dialog or from disk. QObject has to stay the first base, as moc requires, and
// each private slot without a reserved name is run as a test.
class SaveLoadTests : public QObject, public ScreenHarness {
    Q_OBJECT

    fs::path slotPath(int n) const {
        return playPath() / "Quillbrook" / "saved" / ("saved" + std::to_string(n) + ".sav");
    }
    // A file that gives no bytes reads as "(none)", so the result can go straight into a
    // comparison without unwrapping an optional first.
    std::string bytes(const fs::path& p) const { return readFileBytes(p).value_or("(none)"); }

    // The mini world has no cursor files; the demo world's are used.
    void copyCursors() {
        // The folder is made first because fs::copy creates only the last level of its target.
        // Without overwrite_existing the copy would throw at the first file that is already there.
        fs::create_directories(playPath() / "Quillbrook" / "gfx");
        fs::copy(sourceDir() / "world" / "Quillbrook" / "gfx", playPath() / "Quillbrook" / "gfx",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // The game some way in: in the saloon with 20 points, the letter given.
    FrmGameEnvironment* gameWithScore() {
        // Returns null when no game screen came up, so callers check the result before using it.
        // "north" leads from the first room to the saloon, room 2, and giving the letter there
        // brings the score to 20.
        FrmGameEnvironment* game = gameShown();
        if (!game) return nullptr;
        type(game, "north");
        type(game, "give letter to bartender");
        return game;
    }
    // The key goes to the command line, where a player's focus is. The dialog is fetched at once,
    // without waiting, so this relies on F9 and F10 opening it while the key event is handled. The
    // result is null if it did not open.
    FrmLoadSave* dialogFrom(FrmGameEnvironment* game, int key) {
        QTest::keyClick(game->txtEnterCommand(), Qt::Key(key));
        return shell_->loadSave();
    }

  private slots:
    void initTestCase() { harnessInitTestCase(); }
    // Qt Test calls this before each test function. The cursors go in after harnessInit(), since
    // they are copied into the play directory.
    void init() {
        harnessInit();
        copyCursors();
    }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void savedGameComesBackFromTheTitleScreen() {
        FrmGameEnvironment* game = gameWithScore();
        QVERIFY(game);
        QCOMPARE(game->game()->state().score, 20);
        // A copy, not a reference: this game screen is gone by the time the loaded state is
        // compared with it.
        const GameState saved = game->game()->state();

        FrmLoadSave* dialog = dialogFrom(game, Qt::Key_F9);
        QVERIFY(dialog);
        QCOMPARE(dialog->mode(), QString("Save the Game"));
        QVERIFY(!game->isEnabled());
        // Choosing a slot also moves the button focus from Cancel to the action, which is why a
        // plain Return then saves.
        QTest::keyClick(dialog, Qt::Key_2);
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->mode(), QString("Game Saved Successfully!"));
        QCOMPARE(dialog->slotLabel(2)->text(), QString("Saloon ( 20%)"));
        QCOMPARE(dialog->cancelButton()->text(), QString("Exit"));
        // A slot is a byte-for-byte copy of the state file that was written when the dialog
        // opened.
        QCOMPARE(bytes(slotPath(2)), bytes(dataFile("quicksave.dat")));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!shell_->loadSave());
        QVERIFY(game->isEnabled());

        // Escape, "YES": back at the title; the game is gone.
        FrmIntroScreen* title = quitToTitle(game);
        QVERIFY(title);

        QTest::mouseClick(title->lblButton(1), Qt::LeftButton);
        // Opening from the title screen may need the event loop to turn, so this waits, unlike
        // dialogFrom().
        QTRY_VERIFY(shell_->loadSave());
        dialog = shell_->loadSave();
        // Kept to show below that loading puts another game screen in place of this one instead of
        // filling it in.
        FrmGameEnvironment* fresh = shell_->game();
        QCOMPARE(fresh->game()->state().score, 0); // a new game under the dialog
        QCOMPARE(dialog->mode(), QString("Load a Saved Game"));
        QCOMPARE(dialog->slotLabel(2)->text(), QString("Saloon ( 20%)"));
        QTest::keyClick(dialog, Qt::Key_2);
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!shell_->loadSave());
        FrmGameEnvironment* loaded = shell_->game();
        QVERIFY(loaded && loaded != fresh);
        QVERIFY(loaded->isEnabled());
        // The refresh runs from the event loop after the dialog has closed, so the flag is polled.
        // The checks after it depend on that refresh being over.
        QTRY_COMPARE(frmControl().lblLoaded, std::string("no")); // the after-load refresh ran
        QVERIFY(frmControl().lblHidden.empty());
        const GameState& state = loaded->game()->state();
        QCOMPARE(state.currentRoom, 2);
        QCOMPARE(state.score, 20);
        // The score alone would not show that the item table came back. The letter was given away
        // before saving, so a table from a new game would differ here.
        QCOMPARE(state.itemLocation, saved.itemLocation); // the letter stays given away
        QCOMPARE(state.historyCommands, saved.historyCommands);
        QCOMPARE(state.historyReplies, saved.historyReplies);
        QVERIFY(plain(loaded->txtRoomDesc()).contains("saloon"));
        QTRY_VERIFY(loaded->txtEnterCommand()->hasFocus());
    }

    // Eight ways to open the dialog, four for each mode, go through the same checks. Each round
    // closes the dialog again, so the next opener starts from an enabled game screen.
    void everyOpenerOpensItsMode() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        // One row per opener: a name for failure messages, the action that opens the dialog, and
        // the title, button text and subtitle expected afterwards.
        struct Opener {
            const char* what;
            std::function<void()> open;
            const char* mode;
            const char* action;
            const char* subtitle;
        } openers[] = {
            {"save picture", [&] { QTest::mouseClick(game->imgSave(), Qt::LeftButton); },
             "Save the Game", "Save", "Save as:"},
            {"load picture", [&] { QTest::mouseClick(game->imgLoad(), Qt::LeftButton); },
             "Load a Saved Game", "Load", "Saved games available:"},
            {"F9", [&] { QTest::keyClick(game->txtEnterCommand(), Qt::Key_F9); }, "Save the Game",
             "Save", "Save as:"},
            {"F10", [&] { QTest::keyClick(game->txtEnterCommand(), Qt::Key_F10); },
             "Load a Saved Game", "Load", "Saved games available:"},
            {"typed save", [&] { type(game, "save"); }, "Save the Game", "Save", "Save as:"},
            {"typed load", [&] { type(game, "load"); }, "Load a Saved Game", "Load",
             "Saved games available:"},
            {"menu Save Game",
             [&] {
                 // F1 brings up the menu, and its item 2 is Save Game. The menu has to be open
                 // before item() is asked for, so both steps sit in the lambda and run only when
                 // the row's turn comes.
                 QTest::keyClick(game->txtEnterCommand(), Qt::Key_F1);
                 QTest::mouseClick(shell_->menu()->item(2), Qt::LeftButton);
             },
             "Save the Game", "Save", "Save as:"},
            {"menu Load Game",
             [&] {
                 QTest::keyClick(game->txtEnterCommand(), Qt::Key_F1);
                 QTest::mouseClick(shell_->menu()->item(3), Qt::LeftButton);
             },
             "Load a Saved Game", "Load", "Saved games available:"},
        };
        for (const auto& o : openers) {
            // Removed before each round, so that finding the file afterwards proves this opener
            // wrote it and not the one before.
            fs::remove(dataFile("quicksave.dat"));
            o.open();
            QTRY_VERIFY2(shell_->loadSave(), o.what);
            FrmLoadSave* dialog = shell_->loadSave();
            // Matters for the two menu rows: the menu must have gone by the time the dialog is up.
            QVERIFY2(!shell_->menu(), o.what);
            QVERIFY2(fs::exists(dataFile("quicksave.dat")), o.what); // written before opening
            QCOMPARE(dialog->mode(), QString(o.mode));
            QCOMPARE(dialog->actionButton()->text(), QString(o.action));
            QCOMPARE(dialog->subtitle()->text(), QString(o.subtitle));
            QCOMPARE(dialog->saveBanner()->isVisible(), QString(o.mode) == "Save the Game");
            QVERIFY2(!game->isEnabled(), o.what);
            // The timer has to rest while the dialog is open and run again once it is closed; both
            // ends are checked, here and after the closing key.
            QVERIFY2(!game->focusTimerRunning(), o.what);
            // F9 and F10 close it again, whichever opened it.
            QTest::keyClick(dialog, Qt::Key_F10);
            QVERIFY2(!shell_->loadSave(), o.what);
            QVERIFY2(game->isEnabled(), o.what);
            QVERIFY2(game->focusTimerRunning(), o.what);
        }
    }

    // Follows one dialog from its opening state through choosing, moving between the buttons and
    // saving. The order counts, since each step checks what the one before it left behind.
    void dialogKeysFramesAndColours() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        // Taken from slot 1 but compared with slots 2 and 3 as well further down, so this relies
        // on the fixture's slots starting out with the same bytes.
        const std::string before = bytes(slotPath(1));
        // Enter right after opening is "Cancel".
        FrmLoadSave* dialog = dialogFrom(game, Qt::Key_F9);
        // focusedButton is 1 for the action and 2 for Cancel. The focused button's frame is 2 wide
        // and the other's is 1, so number and frame must change together.
        QCOMPARE(dialog->focusedButton, 2);
        QCOMPARE(dialog->cancelFrame()->lineWidth(), 2);
        QCOMPARE(dialog->actionFrame()->lineWidth(), 1);
        QCOMPARE(textColour(dialog->actionButton()), kBrown);
        QVERIFY(sameCursor(dialog->actionButton()->cursor(), cursors::noDrop()));
        QTest::keyClick(dialog, Qt::Key_Left); // the action is not usable yet
        QCOMPARE(dialog->focusedButton, 2);
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!shell_->loadSave());
        QCOMPARE(bytes(slotPath(1)), before);

        // Every slot key, the last choice wins; Tab and the arrows move the frame.
        dialog = dialogFrom(game, Qt::Key_F9);
        // Digits, keypad digits and function keys all choose slots. F4 followed by 4 chooses the
        // same slot twice, which must leave it chosen and not switch it off.
        struct Key {
            int key;
            Qt::KeyboardModifiers modifiers;
            int slot;
        } keys[] = {{Qt::Key_1, {}, 1},  {Qt::Key_F2, {}, 2}, {Qt::Key_3, Qt::KeypadModifier, 3},
                    {Qt::Key_F4, {}, 4}, {Qt::Key_4, {}, 4},  {Qt::Key_2, Qt::KeypadModifier, 2},
                    {Qt::Key_F3, {}, 3}, {Qt::Key_F1, {}, 1}};
        for (const auto& k : keys) {
            QTest::keyClick(dialog, Qt::Key(k.key), k.modifiers);
            QCOMPARE(dialog->selectedSlot, k.slot);
            // All four rows are checked after each key, so a highlight left on the earlier choice
            // is caught. After F2 and then keypad 3, for example, row 3 is beige and row 2 must be
            // black again.
            for (int n = 1; n <= 4; ++n) {
                QCOMPARE(backColour(dialog->slotLabel(n)),
                         n == k.slot ? kBeige : QColor(Qt::black));
                QCOMPARE(backColour(dialog->numberLabel(n)),
                         n == k.slot ? kBeige : QColor(Qt::black));
            }
        }
        // The last key chose slot 1, and choosing made the action usable: it has the focus, the
        // beige text and the pointing cursor.
        QCOMPARE(dialog->focusedButton, 1);
        QCOMPARE(textColour(dialog->actionButton()), kBeige);
        QVERIFY(sameCursor(dialog->actionButton()->cursor(), cursors::point()));
        QTest::keyClick(dialog, Qt::Key_Right);
        QCOMPARE(dialog->focusedButton, 2);
        QCOMPARE(dialog->cancelFrame()->lineWidth(), 2);
        QTest::keyClick(dialog, Qt::Key_Tab);
        QCOMPARE(dialog->focusedButton, 1);
        QCOMPARE(dialog->actionFrame()->lineWidth(), 2);

        // Enter saves into slot 1; after that no second save in this opening.
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(dialog->mode(), QString("Game Saved Successfully!"));
        QCOMPARE(textColour(dialog->actionButton()), kBrown);
        const std::string saved = bytes(slotPath(1));
        // Makes sure the save really changed slot 1. Without this, the later checks that slots 2
        // and 3 still hold the old bytes would prove little.
        QVERIFY(saved != before);
        QTest::keyClick(dialog, Qt::Key_2);
        QCOMPARE(dialog->selectedSlot, 1);
        QCOMPARE(backColour(dialog->slotLabel(2)), QColor(Qt::black));
        // Tries the remaining ways to a second save: a click on another slot, Enter, and the
        // action button itself. Slots 2 and 3 must keep their bytes through all of them.
        QTest::mouseClick(dialog->slotLabel(3), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Return);
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QCOMPARE(bytes(slotPath(2)), before);
        QCOMPARE(bytes(slotPath(3)), before);
        QCOMPARE(dialog->cancelButton()->text(), QString("Exit"));
        QTest::mouseClick(dialog->cornerHotSpot(), Qt::LeftButton);
        QVERIFY(!shell_->loadSave());
        QVERIFY(game->isEnabled());
    }

    // Loading needs a filled slot, so an empty one refuses both key and mouse, while saving
    // accepts it.
    void emptySlotsCannotBeLoaded() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        FrmLoadSave* dialog = dialogFrom(game, Qt::Key_F10);
        QCOMPARE(dialog->slotLabel(1)->text(), QString("<empty>"));
        // Starts at the dialog's left edge, so that the second move enters the slot label from
        // outside.
        moveMouse(dialog, QPoint(5, dialog->height() / 2));
        moveMouse(dialog->slotLabel(1), QPoint(10, 5));
        QVERIFY(sameCursor(dialog->slotLabel(1)->cursor(), cursors::noDrop()));
        QVERIFY(sameCursor(dialog->numberLabel(1)->cursor(), cursors::noDrop()));
        QTest::keyClick(dialog, Qt::Key_1);
        QTest::mouseClick(dialog->numberLabel(1), Qt::LeftButton);
        // 0 means that no slot is chosen. The focus stays on Cancel, because the action becomes
        // usable only with a choice.
        QCOMPARE(dialog->selectedSlot, 0);
        QCOMPARE(dialog->focusedButton, 2);
        QCOMPARE(backColour(dialog->slotLabel(1)), QColor(Qt::black));
        // With nothing chosen the action button does nothing: the same dialog stays open over the
        // same game.
        QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
        QCOMPARE(shell_->loadSave(), dialog);
        QCOMPARE(shell_->game(), game);
        // In save mode the same slot can be chosen.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog = dialogFrom(game, Qt::Key_F9);
        QVERIFY(sameCursor(dialog->slotLabel(1)->cursor(), handCursor()));
        QTest::keyClick(dialog, Qt::Key_1);
        QCOMPARE(dialog->selectedSlot, 1);
    }

    // Each damaged text is put into slot 3 and loaded through the dialog. The refusal must leave
    // the state file, the running game and the dialog as they were.
    void brokenSlotsAreRefusedAndTheGameGoesOn() {
        FrmGameEnvironment* game = gameWithScore();
        QVERIFY(game);
        FrmLoadSave* dialog = dialogFrom(game, Qt::Key_F9);
        QTest::keyClick(dialog, Qt::Key_4);
        QTest::keyClick(dialog, Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Escape);
        // A real save made through the dialog is the base for the damaged texts, so each differs
        // from a loadable file only by the damage done to it.
        const std::string good = bytes(slotPath(4));
        const GameState running = game->game()->state();

        auto lines = splitLines(good);
        std::vector<std::string> cut(lines.begin(), lines.begin() + 30);
        auto otherWorld = lines;
        // Index 4 holds the item count and the item lines start at index 5. Lowering the count and
        // dropping one item line together keeps the file consistent in itself, so only the
        // comparison with the running world can refuse it.
        otherWorld[4] = " 17";
        otherWorld.erase(otherWorld.begin() + 5);
        std::mt19937 random(5);
        std::string garbage = "Saloon\r\n 20\r\n";
        for (int i = 0; i < 2000; ++i)
            garbage += static_cast<char>(random());
        struct Case {
            const char* what;
            std::string content;
            const char* expected; // in the log
            const char* caption;
        } cases[] = {
            {"truncated", joinLines(cut), "the file ends where", "Saloon ( 20%)"},
            {"another world's", joinLines(otherWorld), "another world", "Saloon ( 20%)"},
            {"random bytes", garbage, "line 3", "Saloon ( 20%)"},
            // Cut to a few bytes the slot no longer says what it holds: it
            // is listed as damaged, not as empty.
            {"a few bytes", "Sal", "saved3.sav", "(damaged)"},
        };
        for (const auto& c : cases) {
            writeFileAtomic(slotPath(3), c.content);
            // Messages from earlier cases would upset the count of exactly one below.
            platform_.messages.clear();
            dialog = dialogFrom(game, Qt::Key_F10);
            // Read after the dialog has opened, because opening writes the state file. Only a
            // change made by the refused load can then show up as a difference.
            const std::string state = bytes(dataFile("quicksave.dat"));
            QCOMPARE(dialog->slotLabel(3)->text(), QString(c.caption));
            QTest::keyClick(dialog, Qt::Key_3);
            QTest::keyClick(dialog, Qt::Key_Return);
            QCOMPARE(platform_.messages.size(), std::size_t(1));
            // One plain sentence for the player; the file, the line and what
            // is wrong go to the log.
            QCOMPARE(platform_.messages[0].second,
                     QString("The saved game in slot 3 is damaged, so it cannot be loaded."));
            const std::string log = bytes(dataFile("log.txt"));
            // The log grows from case to case, so the text is cut at its last "(save/load)" entry.
            // Searching the whole log could find the file name left by an earlier case.
            QVERIFY(log.rfind("(save/load)") != std::string::npos);
            const std::string lastLine = log.substr(log.rfind("(save/load)"));
            QVERIFY2(lastLine.find("saved3.sav") != std::string::npos &&
                         lastLine.find(c.expected) != std::string::npos,
                     lastLine.c_str());
            QCOMPARE(bytes(dataFile("quicksave.dat")), state);
            QCOMPARE(shell_->game(), game);
            QCOMPARE(game->game()->state(), running);
            QCOMPARE(shell_->loadSave(), dialog); // the player may choose again
            // The button reads "Exit" only after a successful save, and the focus is back on
            // Cancel, so a second Enter does not repeat the failed load.
            QCOMPARE(dialog->cancelButton()->text(), QString("Cancel"));
            QCOMPARE(dialog->focusedButton, 2);
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(game->isEnabled());
        }
        // The game goes on.
        type(game, "south");
        // South of the saloon is room 1, so the command line still works and moves the player
        // after all the refusals.
        QCOMPARE(game->game()->state().currentRoom, 1);
    }

    // A refused save leaves the dialog in its save mode with the slot still chosen, so the player
    // can try again without reopening it.
    void aSlotThatCannotBeWrittenKeepsItsGame() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        const std::string old = bytes(slotPath(2));
        // Only the file loses its write permission; the folder stays writable. Replacing a file by
        // renaming another over it needs just the folder's permission on POSIX systems, so this
        // asks that the file's own bits count too.
        fs::permissions(slotPath(2),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        FrmLoadSave* dialog = dialogFrom(game, Qt::Key_F9);
        QTest::keyClick(dialog, Qt::Key_2);
        QTest::keyClick(dialog, Qt::Key_Return);
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QVERIFY(platform_.messages[0].second.contains("slot 2"));
        QCOMPARE(bytes(slotPath(2)), old);
        // Title, button and caption change only on success, so after the failure all three still
        // read as they did before the attempt.
        QCOMPARE(dialog->mode(), QString("Save the Game"));
        QCOMPARE(dialog->cancelButton()->text(), QString("Cancel"));
        QCOMPARE(dialog->slotLabel(2)->text(), QString("<empty>"));
        fs::permissions(slotPath(2), fs::perms::owner_write, fs::perm_options::add);
        QTest::keyClick(dialog, Qt::Key_Return); // tried again: now it works
        QCOMPARE(dialog->mode(), QString("Game Saved Successfully!"));
        QCOMPARE(bytes(slotPath(2)), bytes(dataFile("quicksave.dat")));
    }

    void cursorsComeFromTheWorldFiles() {
        const auto icons = playPath() / "Quillbrook" / "gfx" / "icons";
        auto point = cursors::fromCurFile(QByteArray::fromStdString(bytes(icons / "point.cur")));
        QVERIFY(point);
        QCOMPARE(point->shape(), Qt::BitmapCursor);
        QVERIFY(!point->pixmap().isNull());
        QVERIFY(sameCursor(cursors::point(), *point));
        QVERIFY(sameCursor(handCursor(), *point));
        QVERIFY(!sameCursor(cursors::noDrop(), *point));
        QVERIFY(!cursors::fromCurFile("not a cursor file at all"));

        // Without the files (another play directory) Qt's cursors stand in.
        makePlayDir();
        copyCursors();
        fs::remove(playPath() / "Quillbrook" / "gfx" / "icons" / "point.cur");
        writeFileAtomic(playPath() / "Quillbrook" / "gfx" / "icons" / "nodrop1.cur", "broken");
        QCOMPARE(cursors::point().shape(), Qt::PointingHandCursor);
        QCOMPARE(cursors::noDrop().shape(), Qt::ForbiddenCursor);
    }
};

} // namespace qb

// Supplies main() with an application object and runs the test slots. The .moc file has to be
// included after the class because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(qb::SaveLoadTests)
#include "save_load_tests.moc"
