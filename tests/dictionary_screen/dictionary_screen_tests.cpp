// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary screen through its real widgets: lookups and the history,
// the entry with its cover, glyphs, picture and recording, the lesson file,
// the help where the rules find nothing, and opening and closing.
#include "app/glyph_row.h"
#include "app/label_button.h"
#include "app/palette.h"
#include "app/pictures.h"
#include "app/sound.h"
#include "common/files.h"
#include "common/text.h"
#include "dictionary/lesson.h"
#include "screens/dictionary_screen.h"
#include "support/screen_harness.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace qb;
using namespace qb::testing;

namespace {

// Gives each field a line of its own, so one call can produce several lines: {"title", "3"}
// becomes "title", CR LF, "3", CR LF. An empty field still yields its line, which keeps a record
// at its seven lines.
std::string lessonLine(const std::vector<std::string>& fields) {
    std::string text;
    for (const auto& f : fields)
        text += fromUtf8(f) + "\r\n";
    return text;
}

// Splits at CR LF and converts each line to UTF-8, so that the tests can compare against plain
// literals. Empty lines in the middle are kept, because a record's empty fields count towards its
// length. A CR LF at the very end adds no empty last line, while a tail without one is still
// returned.
std::vector<std::string> fileLines(const fs::path& file) {
    const std::string bytes = *readFileBytes(file);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(toUtf8(bytes.substr(at)));
            break;
        }
        lines.push_back(toUtf8(bytes.substr(at, end - at)));
        at = end + 2;
    }
    return lines;
}

} // namespace

// Each private slot is a test that Qt Test runs in the order of declaration. A test opens the
// screen with openFromTitle, drives it with lookUp and mouse clicks, and reads the result from the
// widgets, from sound_ and from the messages collected in platform_. The lesson file can be read
// once shell_->dictionary() is null again, so the lesson tests wait for that first.
class DictionaryScreenTests : public QObject, public ScreenHarness {
    Q_OBJECT

    SilentSoundOutput sound_;

    // The play directory gets the small dictionary data set of the tests,
    // the data pack and the lesson folder.
    void prepareData() {
        fs::copy(sourceDir() / "tests/fixtures/dict/Dictionary", playPath() / "Dictionary",
                 fs::copy_options::recursive);
        // The folders have to exist before the streams below open their files, since an ofstream
        // creates no directories and would fail silently. My Quillbrook Vcb.txt itself is not
        // created here, so a test starts without a lesson unless it writes one.
        fs::create_directories(playPath() / "Tutorix/Data");
        fs::create_directories(playPath() / "Tutorix/Lessons");
        std::ofstream(playPath() / "Tutorix/Data/DataPack.dat") << "data pack";
        // One word without a recording, for the spoken one.
        std::ofstream(playPath() / "Dictionary/Eng/m.dat", std::ios::binary)
            << "meadow\r\nn\r\nlouka\r\na field of grass\r\n\r\n|'medou\r\n-----\r\n";
        // A real picture for house (the data set's own is only a name).
        fs::copy_file(sourceDir() / "world/Dictionary/PicBank/house.png",
                      playPath() / "Dictionary/PicBank/house.png",
                      fs::copy_options::overwrite_existing);
        frmControl().tutorixPresent = true;
    }

    // Returns null when the title does not appear. The caller has to check this with its own
    // QVERIFY, because that macro returns only from the function it stands in and could not end
    // the test from here.
    FrmDictionary* openFromTitle() {
        if (!titleShown()) return nullptr;
        shell_->openDictionary();
        return shell_->dictionary();
    }

    // Performs a whole lookup as a user would: choose the direction, type the word, press Return.
    // The tests read the labels straight after this call, so the screen has to finish the lookup
    // while it handles the Return key. Sounds and pictures may come later and are waited for
    // separately.
    static void lookUp(FrmDictionary* d, const QString& word, bool czech = false) {
        QTest::mouseClick(czech ? d->optCz() : d->optEn(), Qt::LeftButton, {}, QPoint(5, 5));
        d->text1()->setFocus();
        // Letters the test keyboard lacks (ů, č) are put in as an input
        // method would.
        for (QChar c : word) {
            // Characters below 128 are the same in Latin-1 and can go through real key events. In
            // "dům" the d and the m are typed, while ů (U+016F, 367) is inserted at the cursor
            // between them, so the order of the letters holds.
            if (c.unicode() < 128)
                QTest::keyClick(d->text1(), c.toLatin1());
            else
                d->text1()->insert(QString(c));
        }
        QTest::keyClick(d->text1(), Qt::Key_Return);
    }

    // The captions come in button order, so a comparison checks both how many entries are offered
    // and how they are numbered.
    static QStringList visibleButtons(FrmDictionary* d) {
        QStringList captions;
        for (int i = 0; i < 9; ++i)
            if (d->entryButton(i)->isVisible()) captions << d->entryButton(i)->text();
        return captions;
    }

    fs::path lessonFile() const { return playPath() / "Tutorix/Lessons/My Quillbrook Vcb.txt"; }

  private slots:
    // The sound output is set once for the whole run and points at a member of this object.
    // cleanupTestCase takes it back before the object goes away.
    void initTestCase() {
        harnessInitTestCase();
        setSoundOutput(&sound_);
    }
    void init() {
        // The harness goes first, because prepareData writes below playPath() and changes
        // frmControl(). The recorded sounds and the help settings outlive a single test, so they
        // are reset here as well; otherwise a test that switched the help on would change the
        // results of the next one.
        harnessInit();
        sound_.forget();
        dictionaryLookupHelp() = LookupHelp{};
        prepareData();
    }
    void cleanup() { harnessCleanup(); }
    void cleanupTestCase() {
        setSoundOutput(nullptr);
        harnessCleanupTestCase();
    }

    // Opening and closing are both waited for, as the command and Escape need not take effect
    // within the key event. The game is disabled while the dictionary is open and has to be
    // enabled again once it has gone.
    void theTypedCommandOpensItOverADisabledGame() {
        FrmGameEnvironment* game = gameShown();
        QVERIFY(game);
        type(game, "dictionary");
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() != nullptr; }, 3000));
        FrmDictionary* d = shell_->dictionary();
        QVERIFY(d->isVisible());
        QVERIFY(!game->isEnabled());
        QCOMPARE(d->rtbTutorixNot()->isVisible(), false);
        QTest::keyClick(d->text1(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() == nullptr; }, 3000));
        QVERIFY(game->isEnabled());
    }

    // The direction options are painted brown behind pale text; a button
    // filled from the wrong palette role shows white there.
    void theDirectionOptionsArePaintedOnBrown() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        for (QRadioButton* option : {d->optEn(), d->optCz()}) {
            const QImage picture = option->grab().toImage();
            // The sample is taken one pixel in from the right edge at mid height, to meet the
            // background rather than the letters of the caption.
            const QColor right = picture.pixelColor(picture.width() - 2, picture.height() / 2);
            QCOMPARE(right, palette::kOptionBack);
        }
    }

    // Qt Test pairs this function with the test of the same name without "_data" and runs that
    // test once for each row. The rows cover an irregular form that leads to its base (went to
    // go), a word with several entries, and the Czech direction.
    void entriesOfEveryDirection_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("czech");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("irregular");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("went") << "went" << false << "go"
                              << "jít"
                              << "went, gone" << QStringList{"1"};
        QTest::newRow("flies") << "flies" << false << "flies"
                               << "mouchy"
                               << "" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("dům") << "dům" << true << "dům"
                             << "house"
                             << "" << QStringList{"1"};
    }
    void entriesOfEveryDirection() {
        QFETCH(QString, typed);
        QFETCH(bool, czech);
        QFETCH(QString, headword);
        QFETCH(QString, translation);
        QFETCH(QString, irregular);
        QFETCH(QStringList, buttons);
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, typed, czech);
        QCOMPARE(d->lblEng()->text(), headword);
        QCOMPARE(d->lblCze()->text(), translation);
        QCOMPARE(d->lblIrreg()->text(), irregular);
        QCOMPARE(visibleButtons(d), buttons);
        // A lookup that finds something empties the input box. After a failed one the word stays
        // there, as theCzechModeReadsAsCzech checks.
        QCOMPARE(d->text1()->text(), QString());
        // The cover hides a Czech translation from the learner, so it belongs to the English
        // direction; a Czech lookup shows its English word openly.
        QCOMPARE(d->lblHideCz()->isVisible(), !czech);
        if (typed == "flies") {
            // fly by its stem follows the entry of "flies" itself.
            QTest::mouseClick(d->entryButton(1), Qt::LeftButton);
            QCOMPARE(d->lblEng()->text(), QString("fly"));
            // The button of the entry on show is the disabled one, so after the click button 1 is
            // disabled and button 0 can be pressed to go back.
            QVERIFY(!d->entryButton(1)->isEnabled());
            QVERIFY(d->entryButton(0)->isEnabled());
        }
    }

    // Czech-English mode reads as Czech throughout: the heading, an entry
    // found again with "< Prev", the word "not found" in the searched
    // language, and a failed search whose word the next typing replaces.
    void theCzechModeReadsAsCzech() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        QCOMPARE(d->lblHeading()->text(), QString("English – Czech"));
        lookUp(d, "dům", true);
        QCOMPARE(d->lblHeading()->text(), QString("Czech – English"));
        // This lookup also switches the direction option back to English. The step back that
        // follows therefore shows that an entry is displayed by the direction it was found in, not
        // by the option chosen now. lblEng then holds the Czech headword and lblCze the English
        // word, in spite of their names.
        lookUp(d, "house");
        QTest::mouseClick(d->prevButton(), Qt::LeftButton);
        QCOMPARE(d->lblEng()->text(), QString("dům"));
        QCOMPARE(d->lblCze()->text(), QString("house"));
        QVERIFY(!d->lblHideCz()->isVisible()); // no cover over the English word
        QVERIFY(!d->frmPrn()->isVisible());    // no English transcription
        QVERIFY(!d->imgSnd()->isVisible());

        lookUp(d, "xyzzy", true);
        QCOMPARE(d->lblEng()->text(), QString("výraz nenalezen"));
        lookUp(d, "housse");
        QCOMPARE(d->lblEng()->text(), QString("no match found"));
        QVERIFY(d->lblCze()->text().isEmpty());
        // Typing now replaces the word that was not found.
        QTest::keyClicks(d->text1(), "how");
        // Had the failed word merely stayed in the box without being selected, this would read
        // "houssehow".
        QCOMPARE(d->text1()->text(), QString("how"));
        QTest::keyClick(d->text1(), Qt::Key_Return);
        QCOMPARE(d->lblEng()->text(), QString("how"));
        // "< Prev" onto the failed search shows it as failed, not as an
        // empty entry.
        QTest::mouseClick(d->prevButton(), Qt::LeftButton);
        // The English wording also proves which search is shown: it is "housse", since the failed
        // "xyzzy" before it was a Czech lookup and would read "výraz nenalezen".
        QCOMPARE(d->lblEng()->text(), QString("no match found"));
    }

    // The history holds ten lookups. The eleventh, "cat", pushes out "house", so walking back ends
    // at "how".
    void elevenLookupsAndTheOldestFallsOff() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        const QStringList words{"house", "how", "hop", "hope",  "fly", "run",
                                "sing",  "bus", "go",  "table", "cat"};
        for (const QString& w : words) {
            lookUp(d, w);
            QCOMPARE(d->lblEng()->text(), w);
            // Only the first lookup has nothing before it. Each new lookup also selects itself as
            // the newest, which is why "Next >" stays disabled throughout this loop.
            QCOMPARE(d->prevButton()->isEnabled(), w != "house");
            QVERIFY(!d->nextButton()->isEnabled());
        }
        QStringList seen{d->lblEng()->text()};
        while (d->prevButton()->isEnabled()) {
            QTest::mouseClick(d->prevButton(), Qt::LeftButton);
            QVERIFY(d->nextButton()->isEnabled());
            seen << d->lblEng()->text();
            // Ends the test if "< Prev" never becomes disabled; without this limit the loop could
            // run for ever.
            QVERIFY(seen.size() <= 11);
        }
        // The list starts with the entry on show before the first step back, so ten names mean
        // nine steps. "house" must be absent.
        QCOMPARE(seen, (QStringList{"cat", "table", "go", "bus", "sing", "run", "fly", "hope",
                                    "hop", "how"}));
        QTest::mouseClick(d->nextButton(), Qt::LeftButton);
        QCOMPARE(d->lblEng()->text(), QString("hop"));
        QVERIFY(d->prevButton()->isEnabled());
    }

    void theCoverUncoversTheTranslationOnClick() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "house");
        QVERIFY(d->lblHideCz()->isVisible());
        // The translation is already in its label beneath the cover. The click only removes the
        // cover and needs no new lookup.
        QCOMPARE(d->lblCze()->text(), QString("dům"));
        QVERIFY(d->lblHideCz()->geometry().contains(d->lblCze()->geometry().center()));
        click(d->lblHideCz(), QPoint(10, 10));
        QVERIFY(!d->lblHideCz()->isVisible());
    }

    void theHouseEntryShowsGlyphsPictureAndRecording() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "house");
        QVERIFY(d->frmPrn()->isVisible());
        // The transcription is 'haus. The stress mark has a glyph of its own, and the a before u
        // takes the form imga3, so five characters give five glyphs.
        QCOMPARE(d->frmPrn()->shownGlyphs(),
                 (QStringList{"imgapostrophe", "imgh", "imga3", "imgu", "imgs"}));
        // The row ends 20 twips before the loudspeaker.
        QCOMPARE(d->frmPrn()->geometry().right() + 1, metrics::px(4560 - 20));
        QVERIFY(d->imgSnd()->isVisible());
        QVERIFY(!d->imgSndCz()->isVisible());
        QCOMPARE(d->recording().name, QString("house.am.wav"));
        // The recording is requested without a click, but possibly only after the lookup has
        // returned, so the event loop has to run first.
        QVERIFY(QTest::qWaitFor([this] { return !sound_.requested().isEmpty(); }, 1000));
        QVERIFY(sound_.requested().last().endsWith("SndBank/house.am.wav"));
        // The picture: centred in its area beside the narrow definition box.
        QVERIFY(d->picPic()->isVisible());
        QVERIFY(QTest::qWaitFor([d] { return d->image1()->isVisible(); }, 1000));
        const QRect image = d->image1()->geometry();
        // The area's centre lies 1027 twips to the right of its left edge at 120. One pixel of
        // difference is allowed because scaling and the integer centre of a QRect both round.
        QVERIFY(qAbs(image.center().x() - metrics::px(120 + 1027)) <= 1);
        // The width is the difference of two scaled edges, which can differ by a pixel from
        // scaling 2415 directly. At scale 1.0, with 15 twips to a pixel, it is 193 - 32 = 161
        // pixels; the wide box further down comes to 329 - 32 = 297.
        QCOMPARE(d->txtDef()->width(), metrics::px(480 + 2415) - metrics::px(480));

        // The loudspeaker plays it again.
        sound_.forget();
        // The list was emptied just before, so the single request waited for below can only come
        // from this click and not from the lookup.
        click(d->imgSnd(), QPoint(3, 3));
        QVERIFY(QTest::qWaitFor([this] { return sound_.requested().size() == 1; }, 1000));

        // An entry without a picture widens the definition box.
        QTest::mouseClick(d->entryButton(1), Qt::LeftButton);
        QVERIFY(!d->picPic()->isVisible());
        QCOMPARE(d->txtDef()->width(), metrics::px(480 + 4455) - metrics::px(480));
    }

    // prepareData writes "meadow" into the dictionary, but the sound bank has no file for it, so
    // the recording has to be made by espeak-ng. It is expected in SpeechCache below the play
    // directory, and that same file must reach the sound output.
    void aWordWithoutARecordingIsSpoken() {
        if (QStandardPaths::findExecutable("espeak-ng").isEmpty())
            QSKIP("espeak-ng is not installed");
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "meadow");
        QVERIFY(d->recording().spoken);
        QVERIFY(fs::is_regular_file(d->recording().path));
        QCOMPARE(d->recording().path.parent_path(), playPath() / "Dictionary" / "SpeechCache");
        QVERIFY(d->imgSnd()->isVisible());
        QVERIFY(QTest::qWaitFor([this] { return !sound_.requested().isEmpty(); }, 1000));
        QCOMPARE(sound_.requested().last(), QString::fromStdString(d->recording().path.string()));
    }

    void withoutAudioTheScreenGoesOn() {
        setSoundOutput(nullptr); // the Qt Multimedia output of the machine
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "house");
        // Gives a request that waits in the event loop time to reach the output, so that the
        // automatic playing is really exercised before the click.
        QTest::qWait(100);
        click(d->imgSnd(), QPoint(3, 3));
        QTest::qWait(100);
        lookUp(d, "how");
        QCOMPARE(d->lblEng()->text(), QString("how"));
        // A pressed speaker that cannot be heard says why.
        if (soundOutput().hasOutput()) {
            QVERIFY(platform_.messages.empty());
        } else {
            // Two lookups and one click ask for sound here, yet exactly one message is expected:
            // the automatic playing after a lookup stays quiet, and only the pressed loudspeaker
            // reports.
            QCOMPARE(platform_.messages.size(), std::size_t(1));
            QVERIFY(platform_.messages[0].second.startsWith("No sound device was found"));
        }
        // The tests that follow expect the silent output, and init only empties its list without
        // installing it again.
        setSoundOutput(&sound_);
    }

    // The file has two heading lines and then seven lines for each word, so two words make 2 + 2 *
    // 7 = 16. Words stand in the order in which they were added.
    void twoWordsMakeALessonOfSixteenLines() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        // The Czech entry first: the data's "house" translates as "dům"
        // alone, so once house is in the lesson the Czech entry counts as
        // in it too.
        lookUp(d, "dům", true);
        QVERIFY(d->addButton()->isEnabled());
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        QVERIFY(!d->addButton()->isEnabled());
        lookUp(d, "house");
        QVERIFY(d->addButton()->isEnabled());
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        // Shown again, an entry in the lesson cannot be added twice.
        lookUp(d, "dům", true);
        QVERIFY(!d->addButton()->isEnabled());
        lookUp(d, "house");
        QVERIFY(!d->addButton()->isEnabled());
        click(d->lblClose(), QPoint(3, 3));
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() == nullptr; }, 3000));
        const auto lines = fileLines(lessonFile());
        // This check also guards the indexes and ranges below, because QCOMPARE leaves the test
        // when the sizes differ.
        QCOMPARE(lines.size(), std::size_t(16));
        QCOMPARE(QString::fromStdString(lines[0]),
                 QString("My Quillbrook Vocab/inf:Slovíčka uložená ve hře Quillbrook"));
        QCOMPARE(lines[1], "3");
        const std::vector<std::string> dum(lines.begin() + 2, lines.begin() + 9);
        QCOMPARE(dum, (std::vector<std::string>{"house", "", "", "dům", "<none>",
                                                "house.am.wav|'haus", "---"}));
        const std::vector<std::string> house(lines.begin() + 9, lines.end());
        QCOMPARE(house,
                 (std::vector<std::string>{"house", "n", "a building where people live", "dům",
                                           "house.png", "house.am.wav|'haus", "---"}));
        QVERIFY(platform_.messages.empty());
    }

    void aVisitThatAddsNothingLeavesTheLessonAlone() {
        std::ofstream(lessonFile(), std::ios::binary)
            << lessonLine({"title", "3", "cat", "n", "an animal", "kočka", "", "|kaet", "---"});
        // A time two days back makes any rewrite visible, even one that puts back identical bytes
        // and so passes the comparison of contents. It has to be set after the file is written,
        // since writing updates it.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(48);
        fs::last_write_time(lessonFile(), old);
        const std::string before = *readFileBytes(lessonFile());
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "house");
        QTest::keyClick(d->text1(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() == nullptr; }, 3000));
        QCOMPARE(*readFileBytes(lessonFile()), before);
        QVERIFY(fs::last_write_time(lessonFile()) == old);
    }

    // A lesson takes at most 999 words. With 998 in the file "house" still fits, and from then on
    // no entry can be added, neither a newly found one nor one reached with "< Prev".
    void aLessonOf998TakesOneMore() {
        std::string text = lessonLine({"title", "3"});
        for (int i = 0; i < 998; ++i)
            text += lessonLine({"word" + std::to_string(i), "n", "", "slovo", "", "", "---"});
        std::ofstream(lessonFile(), std::ios::binary) << text;
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "house");
        QVERIFY(d->addButton()->isEnabled());
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        for (const char* w : {"how", "hop"}) {
            lookUp(d, w);
            QVERIFY2(!d->addButton()->isEnabled(), w);
        }
        QTest::mouseClick(d->prevButton(), Qt::LeftButton);
        QVERIFY(!d->addButton()->isEnabled());
        QTest::keyClick(d->text1(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() == nullptr; }, 3000));
        // Two heading lines and 999 records of seven lines make 6995 lines, so the 998 old words
        // are all kept along with the new one.
        QCOMPARE(fileLines(lessonFile()).size(), std::size_t(2 + 7 * 999));
    }

    // The words a learner collected are never dropped without a word.
    void aLessonThatCannotBeWrittenIsAnnounced() {
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        // The folder goes only after the screen has opened, so it is the writing of the lesson
        // that fails. The screen must still close, with one error message that names the file.
        fs::remove_all(playPath() / "Tutorix/Lessons");
        lookUp(d, "house");
        QTest::mouseClick(d->addButton(), Qt::LeftButton);
        QTest::keyClick(d->text1(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() == nullptr; }, 3000));
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QCOMPARE(platform_.messages[0].first, MessageIcon::Error);
        QVERIFY(platform_.messages[0].second.contains("My Quillbrook Vcb.txt"));
    }

    void helpWhereTheRulesFindNothing() {
        // Set before the screen opens. The second half of this test likewise closes and reopens
        // the screen after changing the settings.
        dictionaryLookupHelp() = LookupHelp{.suggestions = true, .accentFreeCzech = true};
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        lookUp(d, "housse");
        QCOMPARE(d->lblEng()->text(), QString("no match found"));
        QVERIFY(!d->addButton()->isEnabled());
        QVERIFY(d->suggestionButton(0)->isVisible());
        QCOMPARE(d->suggestionButton(0)->text(), QString("house"));
        QVERIFY(!d->suggestionButton(1)->isVisible());
        // Pressing a suggestion looks that word up at once, and the suggestions disappear because
        // the new lookup has a match.
        QTest::mouseClick(d->suggestionButton(0), Qt::LeftButton);
        QCOMPARE(d->lblEng()->text(), QString("house"));
        QVERIFY(!d->suggestionButton(0)->isVisible());

        lookUp(d, "dum", true);
        QCOMPARE(d->lblEng()->text(), QString("dům"));
        QCOMPARE(d->lblCze()->text(), QString("house"));

        // Switched off, the rules alone answer.
        dictionaryLookupHelp() = LookupHelp{};
        QTest::keyClick(d->text1(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([this] { return shell_->dictionary() == nullptr; }, 3000));
        shell_->openDictionary();
        // The old pointer belongs to the screen that was closed and must not be used again.
        d = shell_->dictionary();
        lookUp(d, "dum", true);
        QCOMPARE(d->lblEng()->text(), QString("výraz nenalezen"));
        lookUp(d, "housse");
        QVERIFY(!d->suggestionButton(0)->isVisible());
    }

    void theNoticesOfAMissingDataSet() {
        // One notice is due as soon as the screen opens and another after the first lookup. The
        // lookup itself must end as an ordinary failed search although there are no files to read.
        fs::remove_all(playPath() / "Dictionary");
        FrmDictionary* d = openFromTitle();
        QVERIFY(d);
        QVERIFY(d->rtbTutorixNot()->isVisible());
        lookUp(d, "house");
        QVERIFY(d->fmeInstallTutorix()->isVisible());
        QCOMPARE(d->lblEng()->text(), QString("no match found"));
    }
};

// Supplies main() with the application object that widgets need. The .moc file is included below
// because a class with Q_OBJECT is defined in this .cpp file, and its generated code needs the
// full definition.
QTEST_MAIN(DictionaryScreenTests)
#include "dictionary_screen_tests.moc"
