// SPDX-License-Identifier: GPL-3.0-or-later
// The vocabulary manager quillbrook-words: its window, the one running
// instance, the learner's list and the hand-off from the game.
#include "app/glyph_row.h"
#include "app/label_button.h"
#include "app/pictures.h"
#include "app/sound.h"
#include "app/speech.h"
#include "common/text.h"
#include "dictionary/met_words.h"
#include "dictionary/transcription.h"
#include "frontends/words/registration.h"
#include "frontends/words/selection_words.h"
#include "frontends/words/single_instance.h"
#include "frontends/words/words_window.h"
#include "support/screen_harness.h"

#include <QLabel>
#include <QListWidget>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolButton>

#include <fstream>

#include <sys/stat.h>

using namespace qb;
using namespace qb::testing;
using namespace qb::words;

namespace {

const QString wordsProgram = QStringLiteral(QUILLBROOK_WORDS_PROGRAM);

QStringList texts(QWidget* root, const char* name) {
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>(name))
        out << l->text();
    return out;
}

// Runs quillbrook-words in the current directory to its end.
struct Run {
    int exitCode = -1;
    QString out;
};
Run runWords(const QStringList& args, int timeoutMs = 10000) {
    QProcess p;
    p.start(wordsProgram, args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

// The sizes a learner sees in the window showing "gold": fonts of the entry,
// the button and the search line, the scroll bar, the loudspeaker and the
// window itself.
QMap<QString, int> shownSizes(const std::filesystem::path& playDir, double scale) {
    WordsWindow window(playDir, scale);
    window.showText("gold");
    window.show();
    QMap<QString, int> sizes;
    if (!QTest::qWaitForWindowExposed(&window)) return sizes;
    const auto font = [&window](const char* name) {
        QWidget* w = window.findChild<QWidget*>(name);
        return w ? QFontInfo(w->font()).pixelSize() : -1;
    };
    sizes["headword font"] = font("headword");
    sizes["translation font"] = font("translation");
    sizes["button font"] = font("addButton");
    sizes["search font"] = font("search");
    sizes["scroll bar"] =
        window.findChild<QScrollArea*>("lookupScroll")->verticalScrollBar()->sizeHint().width();
    sizes["loudspeaker"] = window.findChild<QToolButton*>("loudspeaker")->iconSize().width();
    sizes["window width"] = window.width();
    return sizes;
}

} // namespace

class WordsManagerTest : public QObject, public ScreenHarness {
    Q_OBJECT

    QTemporaryDir runtime_;

    // The fixture dictionary in the play directory, with "gold" added.
    void addDictionary() {
        std::filesystem::copy(sourceDir() / "tests/fixtures/dict/Dictionary",
                              playPath() / "Dictionary", std::filesystem::copy_options::recursive);
        std::ofstream(playPath() / "Dictionary/Eng/g.dat", std::ios::binary | std::ios::app)
            << "gold\r\nn\r\nzlato\r\na valuable yellow "
               "metal\r\n\r\ngold.am.wav|gould\r\n-----\r\n";
    }
    void setManager(const QString& program) {
        Registry reg;
        reg.Appname = "Lexicard";
        reg.Section = "set";
        reg.Key = "path";
        reg.Setting = program;
        reg.RegSave();
    }

  private slots:
    void initTestCase() {
        harnessInitTestCase();
        // A short runtime folder of this user's own, as a session has.
        QVERIFY(runtime_.isValid());
        ::chmod(runtime_.path().toLocal8Bit().constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        QVERIFY(QFileInfo(wordsProgram).isExecutable());
    }
    void init() {
        harnessInit();
        addDictionary();
    }
    void cleanup() {
        // A manager a test started is asked to close.
        if (QDir::current().exists("Quillbrook")) runWords({"--quit"});
        harnessCleanup();
    }
    void cleanupTestCase() { harnessCleanupTestCase(); }

    void wentShowsGoWithItsTranslationAndForms() {
        WordsWindow window(playPath());
        window.showText("went");
        QCOMPARE(window.page(), WordsWindow::Page::Lookup);
        QVERIFY(!texts(&window, "headword").isEmpty());
        QCOMPARE(texts(&window, "headword").first(), QString("go"));
        QVERIFY(!texts(&window, "translation").first().isEmpty());
        QCOMPARE(texts(&window, "translation").first(),
                 QString::fromStdString(toUtf8(window.results()[0].entries[0].translation)));
        QVERIFY(texts(&window, "irregular").first().contains("went, gone"));

        // Several words are looked up each, punctuation trimmed; one that
        // finds nothing says so.
        window.showText("\"Houses,\" he went... (xyzzy)!");
        QStringList words;
        for (const WordResult& r : window.results())
            words << QString::fromStdString(r.word);
        QCOMPARE(words, (QStringList{"houses", "he", "went", "xyzzy"}));
        QCOMPARE(texts(&window, "headword").first(), QString("house"));
        QVERIFY(texts(&window, "noMatch").contains(QString::fromUtf8("No entry for “xyzzy”.")));

        // A Czech word finds its English translation, with or without its
        // accents.
        for (const char* czech : {"dům", "dum"}) {
            window.showText(QString::fromUtf8(czech));
            QCOMPARE(texts(&window, "headword"), QStringList{QString::fromUtf8("dům")});
            QCOMPARE(texts(&window, "translation"), QStringList{"house"});
        }

        // An unknown word offers the headwords one edit away; one click
        // shows that one.
        window.showText("housse");
        QCOMPARE(window.results().size(), std::size_t(1));
        QCOMPARE(window.results()[0].suggestions.front(), std::string("house"));
        QPushButton* suggestion = window.findChildren<QPushButton*>("suggestion").first();
        QCOMPARE(suggestion->text(), QString("house"));
        QTest::mouseClick(suggestion, Qt::LeftButton);
        QCOMPARE(texts(&window, "headword").first(), QString("house"));

        // The entry's pronunciation: the glyph row of its transcription and
        // the loudspeaker, which plays the bank's recording.
        auto* glyphs = window.findChildren<GlyphRowWidget*>("glyphRow").first();
        const std::string& sound = window.results()[0].entries[0].soundField;
        const GlyphRow expected =
            layoutGlyphs(convertTranscription(sound.substr(sound.find('|') + 1)), Notation::Ipa);
        QVERIFY(!glyphs->shownGlyphs().isEmpty());
        QCOMPARE(glyphs->row().width, expected.width);
        QCOMPARE(glyphs->shownGlyphs().size(),
                 std::count_if(expected.images.begin(), expected.images.end(),
                               [](const GlyphImage& g) { return g.shown; }));
        SilentSoundOutput silent;
        setSoundOutput(&silent);
        QTest::mouseClick(window.findChildren<QToolButton*>("loudspeaker").first(), Qt::LeftButton);
        setSoundOutput(nullptr);
        QCOMPARE(silent.requested().size(), 1);
        QVERIFY2(silent.requested()[0].endsWith("SndBank/house.am.wav"),
                 qPrintable(silent.requested()[0]));

        // "quillbrook" (any case) and nothing at all open the start page.
        window.showText("Quillbrook");
        QCOMPARE(window.page(), WordsWindow::Page::Start);
        window.showText("go");
        window.showText("   ");
        QCOMPARE(window.page(), WordsWindow::Page::Start);
    }

    void theWindowStaysOnTopAtTheTopRight() {
        WordsWindow window(playPath());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        window.showText("gold");
        window.bringToFront();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(window.frameGeometry().right(), area.right() - 8);
        QCOMPARE(window.frameGeometry().top(), area.top() + 8);
        // The wider list keeps to the corner.
        window.showList();
        QCOMPARE(window.frameGeometry().right(), area.right() - 8);

        // Without the data set the window says what is missing.
        std::filesystem::remove_all(playPath() / "Dictionary");
        WordsWindow bare(playPath());
        bare.showText("gold");
        QCOMPARE(texts(&bare, "missingData").size(), 1);
        QCOMPARE(texts(&bare, "noMatch").size(), 1);
    }

    void theWindowGrowsWithTheDisplayAsTheScreensDo() {
        QCOMPARE(WordsWindow::scaleForDisplay({800, 600}), 1.0);
        const double big = WordsWindow::scaleForDisplay({1920, 1080});
        QVERIFY(big > 1.6);
        const QMap<QString, int> base = shownSizes(playPath(), 1.0);
        const QMap<QString, int> large = shownSizes(playPath(), big);
        QVERIFY(!base.isEmpty() && !large.isEmpty());
        for (auto it = base.begin(); it != base.end(); ++it) {
            QVERIFY2(it.value() > 0, qPrintable(it.key()));
            const int expected = qRound(it.value() * big);
            QVERIFY2(qAbs(large[it.key()] - expected) <= 1,
                     qPrintable(QString("%1: %2 at the base, %3 scaled (%4 expected)")
                                    .arg(it.key())
                                    .arg(it.value())
                                    .arg(large[it.key()])
                                    .arg(expected)));
        }

        // A window larger than the display is kept within it.
        WordsWindow huge(playPath(), 4.0);
        huge.showList();
        const QSize room = huge.screen()->availableGeometry().size();
        QVERIFY(huge.width() <= room.width() && huge.height() <= room.height());
    }

    void selectedTextBecomesWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("dropped");
        QTest::newRow("punctuation") << "  Gold! " << QStringList{"gold"} << "" << 0;
        QTest::newRow("phrase") << "gold  bullion." << QStringList{"gold", "bullion"}
                                << "gold bullion" << 0;
        QTest::newRow("apostrophes")
            << QString::fromUtf8("'don’t' well-known -") << QStringList{"don't", "well-known"}
            << "don't well-known" << 0;
        QTest::newRow("paths") << "../../x C:\\x" << QStringList{"x", "c"} << "x c x" << 0;
        QTest::newRow("control") << QString("go\x01\x7f"
                                            "east\nnorth")
                                 << QStringList{"go", "east", "north"} << "go east north" << 0;
        QTest::newRow("not in the code page")
            << QString::fromUtf8("дом house \uFFFD") << QStringList{"house"} << "" << 1;
        QTest::newRow("too long") << QString(10000, 'a') << QStringList{} << "" << 1;
        QString many;
        for (int i = 0; i < 20; ++i)
            many += QString("w%1 ").arg(i);
        QStringList first;
        for (int i = 0; i < SelectionWords::maxWords; ++i)
            first << QString("w%1").arg(i);
        QTest::newRow("too many") << many << first << "" << 20 - int(SelectionWords::maxWords);
    }
    void selectedTextBecomesWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QString, phrase);
        QFETCH(int, dropped);
        const SelectionWords sel = selectionWords(text);
        QCOMPARE(sel.words, words);
        QCOMPARE(sel.phrase, phrase);
        QCOMPARE(sel.dropped, dropped);
    }

    void aSecondStartIsForwardedToTheRunningWindow() {
        WordsWindow window(playPath());
        SingleInstance instance(QDir::currentPath());
        QVERIFY(instance.becomePrimary());
        QVERIFY(instance.listen());
        instance.shownText = [&] { return window.shownText(); };
        connect(&instance, &SingleInstance::wordReceived, &window, &WordsWindow::showText);
        window.showText("went");

        // The second start hands its word over and ends at once; only this
        // process shows a window.
        QProcess second;
        second.start(wordsProgram, {"houses"});
        QVERIFY(second.waitForStarted());
        while (second.state() != QProcess::NotRunning)
            QTest::qWait(20);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QTRY_VERIFY(!texts(&window, "headword").isEmpty() &&
                    texts(&window, "headword").first() == "house");
        // An argument that is not UTF-8 at all, with a path in it.
        QProcess raw;
        raw.start("sh", {"-c", "exec \"$0\" \"$(printf '\\377\\376../../x\\300')\"", wordsProgram});
        QVERIFY(raw.waitForStarted());
        while (raw.state() != QProcess::NotRunning)
            QTest::qWait(20);
        QCOMPARE(raw.exitCode(), 0);
        QTRY_VERIFY(window.results().size() == 1 && window.results()[0].word == "x");
        window.showText("houses");

        // Hostile requests: invalid UTF-8 and a path, an endless line without
        // its end, a client that says nothing.  The window goes on and still
        // answers.
        QLocalSocket bad;
        bad.connectToServer(instance.socketName());
        QVERIFY(bad.waitForConnected(1000));
        bad.write("W \xFF\xFE../../x\xC0\n");
        QTRY_VERIFY(window.results().size() == 1 && window.results()[0].word == "x");
        QLocalSocket flood;
        flood.connectToServer(instance.socketName());
        QVERIFY(flood.waitForConnected(1000));
        flood.write(QByteArray(SingleInstance::maxRequestBytes + 10, 'a'));
        QTRY_COMPARE(flood.state(), QLocalSocket::UnconnectedState);
        QLocalSocket silent;
        silent.connectToServer(instance.socketName());
        QVERIFY(silent.waitForConnected(1000));
        QProcess shown;
        shown.start(wordsProgram, {"--shown"});
        while (shown.state() != QProcess::NotRunning)
            QTest::qWait(20);
        QCOMPARE(shown.exitCode(), 0);
        QVERIFY(QString::fromUtf8(shown.readAllStandardOutput()).contains("x: no entry"));
    }

    void myWordsArePractisedAndExportedWithoutTouchingTheLesson() {
        // The game's lesson file: its words are practised with the others,
        // and the file is never written.
        const auto lessonDir = playPath() / "Tutorix" / "Lessons";
        std::filesystem::create_directories(lessonDir);
        const std::string lesson = "My Quillbrook Vocab/inf:x\r\n3\r\nhorse\r\nn\r\na horse\r\n"
                                   "k\xF9\xF2\r\n<none>\r\n\r\n---\r\n";
        std::ofstream(lessonDir / "My Quillbrook Vcb.txt", std::ios::binary) << lesson;
        const auto lessonTime =
            std::filesystem::last_write_time(lessonDir / "My Quillbrook Vcb.txt");

        Seconds now = 1'800'000'000;
        WordsWindow window(playPath());
        window.clock = [&] { return now; };
        for (const char* w : {"house", "gold", "went"}) {
            window.showText(w);
            QPushButton* add = window.findChildren<QPushButton*>("addButton").first();
            QCOMPARE(add->text(), QString("Add to my words"));
            QTest::mouseClick(add, Qt::LeftButton);
            QCOMPARE(add->text(), QString("In my words"));
            QVERIFY(!add->isEnabled());
        }
        // Shown again, a held entry cannot be added twice.
        window.showText("house");
        QVERIFY(!window.findChildren<QPushButton*>("addButton").first()->isEnabled());

        // One list: the lesson's word first (taken when the window opened),
        // each word with where it came from.
        window.showList();
        auto* table = window.findChild<QTableWidget*>("myWords");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(0, 0)->text(), QString("horse"));
        QCOMPARE(table->item(0, 2)->text(), QString("from the lesson"));
        QCOMPARE(table->item(2, 1)->text(), QString("zlato"));
        QCOMPARE(table->item(2, 2)->text(), QString("added here"));

        // Remove "go": the file follows at once.
        table->selectRow(3);
        QTest::mouseClick(window.findChild<QPushButton*>("removeButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 3);
        WordList onDisk;
        onDisk.load(playPath(), now);
        QCOMPARE(onDisk.words().size(), std::size_t(3));

        // The start page: three new cards due; practise them with the keys.
        window.showText("quillbrook");
        QVERIFY2(window.shownText().startsWith("3 cards are due today."),
                 qPrintable(window.shownText()));
        window.findChild<QPushButton*>("practiseStart")->click();
        QCOMPARE(window.page(), WordsWindow::Page::Practice);
        QVERIFY(window.shownText().startsWith("horse"));
        QTest::keyClick(&window, Qt::Key_1); // not revealed yet: no answer
        QVERIFY(window.shownText().startsWith("horse"));
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(window.shownText().contains(QString::fromUtf8("kůň")));
        // Each grade button tells when the card would come back.
        const auto buttons = window.findChildren<QPushButton*>("gradeButton");
        QCOMPARE(buttons.size(), 4);
        QCOMPARE(buttons[0]->text(), QString("Again (1)\n1 min"));
        QCOMPARE(buttons[2]->text(), QString("Good (3)\n10 min"));
        QCOMPARE(buttons[3]->text(), QString("Easy (4)\n8 days"));
        QTest::keyClick(&window, Qt::Key_3); // horse: Good, back in 10 minutes
        QVERIFY(window.shownText().startsWith("house"));
        QTest::keyClick(&window, Qt::Key_Space);
        buttons[3]->click(); // house: Easy, 8 days
        QVERIFY(window.shownText().startsWith("gold"));
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_1); // gold: Again, back in a minute
        // Nothing else due: gold, due first, comes back a little early.
        QVERIFY(window.shownText().startsWith("gold"));
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.page(), WordsWindow::Page::Start);
        onDisk.load(playPath(), now);
        QCOMPARE(onDisk.words()[0].memory.due, now + 600);
        QCOMPARE(onDisk.words()[1].memory.due, now + 8 * secondsPerDay);
        QCOMPARE(onDisk.words()[2].memory.due, now + 60);
        // Every answer is in the review log.
        const auto log = readLines(playPath() / "Quillbrook/data/myreviews.dat");
        QVERIFY(log);
        QCOMPARE(log->size(), std::size_t(3));
        QVERIFY((*log)[0].find("\thorse\tk\xF9\xF2\t3\t600\t") != std::string::npos);

        // Nothing is due, but the two cards learning are due within minutes:
        // they are taken early.  Easy sends both to review for days.
        window.startPractice();
        QVERIFY(window.shownText().startsWith("gold"));
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_4);
        QVERIFY(window.shownText().startsWith("horse"));
        QTest::keyClick(&window, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_4);
        QCOMPARE(window.page(), WordsWindow::Page::Start);
        QVERIFY2(window.shownText().contains("Well done"), qPrintable(window.shownText()));
        // Now Practise says that nothing is due and offers the newest words,
        // which can be practised at once.
        QVERIFY(!window.findChild<QPushButton*>("practiseNewest")->isHidden());
        window.findChild<QPushButton*>("practiseStart")->click();
        QCOMPARE(window.page(), WordsWindow::Page::Start);
        QVERIFY2(window.shownText().contains("Nothing is due now."),
                 qPrintable(window.shownText()));
        window.findChild<QPushButton*>("practiseNewest")->click();
        QCOMPARE(window.page(), WordsWindow::Page::Practice);

        // Export through the buttons.
        window.showList();
        QTemporaryDir out;
        QString asked;
        window.chooseExportFile = [&](const QString& suggested) {
            asked = suggested;
            return out.filePath(QFileInfo(suggested).fileName());
        };
        QTest::mouseClick(window.findChild<QPushButton*>("ankiButton"), Qt::LeftButton);
        QVERIFY(asked.endsWith("quillbrook-anki.txt"));
        const auto anki = readLines(out.filePath("quillbrook-anki.txt").toStdString());
        QVERIFY(anki);
        QCOMPARE(anki->size(), std::size_t(6));
        QCOMPARE((*anki)[0], std::string("#separator:tab"));
        for (std::size_t i = 3; i < 6; ++i)
            QCOMPARE(std::count((*anki)[i].begin(), (*anki)[i].end(), '\t'), 1);
        QVERIFY((*anki)[5].starts_with("gold /"));
        QTest::mouseClick(window.findChild<QPushButton*>("csvButton"), Qt::LeftButton);
        QCOMPARE(readLines(out.filePath("quillbrook-words.csv").toStdString())->size(),
                 std::size_t(4));
        // An export that cannot be written says so.
        QVERIFY(!window.exportCsv(out.filePath("no/such/folder/x.csv")));
        QCOMPARE(platform_.messages.size(), std::size_t(1));

        // The lesson file was never written.
        QCOMPARE(*readFileBytes(lessonDir / "My Quillbrook Vcb.txt"), lesson);
        QCOMPARE(std::filesystem::last_write_time(lessonDir / "My Quillbrook Vcb.txt"), lessonTime);
    }

    void aWordSelectedInTheGameArrivesWithItsSentence() {
        std::ofstream(playPath() / "Dictionary/Eng/s.dat", std::ios::binary | std::ios::app)
            << "street\r\nn\r\nulice\r\na road in a town\r\n\r\n|stri:t\r\n-----\r\n";
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        // Select "street" in the room description, as the mouse would.
        QTextEdit* box = screen->txtRoomDesc();
        const QString text = plain(box);
        const int at = int(text.indexOf("street"));
        QVERIFY2(at >= 0, qPrintable(text));
        QTextCursor c(box->document());
        c.setPosition(at);
        c.setPosition(at + 6, QTextCursor::KeepAnchor);
        box->setTextCursor(c);
        // Without a manager configured nothing starts, but the word waits.
        QVERIFY(platform_.started.empty());
        QVERIFY(std::filesystem::exists(dataFile("metwords.dat")));

        // A word looked up in the game's dictionary screen arrives too.
        appendMetWord(playPath(), {1'800'000'000, "dictionary", "house", ""});

        WordsWindow window(playPath());
        const Seconds now = 1'800'000'100;
        window.clock = [&] { return now; };
        window.showText("quillbrook");
        QVERIFY(!std::filesystem::exists(dataFile("metwords.dat")));
        const auto& words = window.wordList().words();
        QCOMPARE(words.size(), std::size_t(2));
        QCOMPARE(words[0].english, std::string("street"));
        QCOMPARE(words[0].source, WordSource::Game);
        QCOMPARE(words[0].sentence, std::string("I am on the main {street} of a small town."));
        QCOMPARE(words[1].english, std::string("house"));
        QCOMPARE(words[1].source, WordSource::Dictionary);
        // The start page lists them with their sentences.
        const QString start = window.shownText();
        QVERIFY2(
            start.contains(QString::fromUtf8("street – ulice\n   “I am on the main street of a "
                                             "small town.”  (met in the game)")),
            qPrintable(start));
        // Its card shows the sentence with the word marked, the translation
        // on the back.
        window.startPractice();
        QVERIFY(window.shownText().startsWith("street"));
        QVERIFY2(window.shownText().endsWith("\nI am on the main [street] of a small town."),
                 qPrintable(window.shownText()));
        auto* sentence = window.findChild<QLabel*>("cardSentence");
        QVERIFY(sentence->isVisibleTo(&window));
        QVERIFY(sentence->text().contains("<b"));
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(window.shownText().contains("ulice"));
        // "Hear it" speaks the word and its sentence.
        RecordingSpeech speech;
        setSpeechEngine(&speech);
        window.findChild<QPushButton*>("speakButton")->click();
        setSpeechEngine(nullptr);
        QCOMPARE(speech.said, QStringList{"street. I am on the main street of a small town."});
        QTest::keyClick(&window, Qt::Key_3);
        QVERIFY(window.shownText().startsWith("house"));
    }

    void readAloudSpeaksRepliesAndSaysOnceWhenItCannot() {
        RecordingSpeech speech;
        setSpeechEngine(&speech);
        setReadAloudWanted(true);
        setSpeechRate(-0.4);
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        // The room the game starts in is read.
        QVERIFY2(speech.said.join('|').contains("I am on the main street of a small town."),
                 qPrintable(speech.said.join('|')));
        speech.said.clear();
        type(screen, "take the moon");
        QCOMPARE(speech.said.size(), 1);
        const QString reply = speech.said[0];
        QVERIFY(!reply.isEmpty());
        QString transcript;
        for (int i = 0; i < 13; ++i)
            transcript += plain(screen->rtbTx(i)) + ' ';
        QVERIFY2(transcript.simplified().contains(reply.left(20)), qPrintable(reply));
        QCOMPARE(speech.rate, -0.4);
        // F8 says the last reply again, from the start.
        QTest::keyClick(screen->txtEnterCommand(), Qt::Key_F8);
        QCOMPARE(speech.said, (QStringList{reply, reply}));
        QCOMPARE(speech.stops, 1);
        // Switched off, nothing is read; F8 still repeats.
        setReadAloudWanted(false);
        type(screen, "take the moon");
        QCOMPARE(speech.said.size(), 2);
        QVERIFY(platform_.messages.empty());

        // No speech engine: one message, then the game goes on silently.
        SilentSpeech none;
        setSpeechEngine(&none);
        ReadAloud::resetReported();
        setReadAloudWanted(true);
        type(screen, "take the moon");
        type(screen, "east");
        setSpeechEngine(nullptr);
        setReadAloudWanted(false);
        QCOMPARE(platform_.messages.size(), std::size_t(1));
        QCOMPARE(platform_.messages[0].second, QString(noSpeechMessage));
        QCOMPARE(platform_.messages[0].first, MessageIcon::Information);
        QVERIFY(!screen->game()->stopped());
        QCOMPARE(screen->game()->state().turnCount > 0, true);
    }

    void manyStartsAtOnceLeaveOneManager() {
        std::vector<std::unique_ptr<QProcess>> starts;
        const QStringList words{"house", "gold", "went", "../../x", QString(10000, 'q')};
        for (int i = 0; i < 20; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            starts.back()->start(wordsProgram, {words[i % words.size()]});
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            std::count_if(starts.begin(), starts.end(),
                          [](auto& p) { return p->state() == QProcess::NotRunning; }) == 19,
            15000);
        QTest::qWait(300);
        int running = 0;
        for (auto& p : starts) {
            if (p->state() != QProcess::NotRunning) {
                ++running;
                continue;
            }
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(running, 1);
        const Run shown = runWords({"--shown"});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY(!shown.out.trimmed().isEmpty());
        QCOMPARE(runWords({"--quit"}).exitCode, 0);
        for (auto& p : starts)
            if (p->state() != QProcess::NotRunning) QVERIFY(p->waitForFinished(5000));
    }

    void selectionInTheGameShowsTheWordInTheManager() {
        setManager(wordsProgram);
        platform_.reallyStart = true;
        FrmGameEnvironment* screen = gameShown();
        QVERIFY(screen);
        type(screen, "  Gold ");
        // The echo line's box holds the command: drag over the word.
        QTextEdit* box = screen->rtbTx(0);
        const QString line = plain(box);
        QVERIFY2(line.contains("Gold"), qPrintable(line));
        const int from = int(line.indexOf("Gold"));
        QWidget* view = box->viewport();
        auto at = [&](int pos) {
            QTextCursor k(box->document());
            k.setPosition(pos);
            return view->mapTo(view->window(), box->cursorRect(k).center());
        };
        QWindow* window = view->window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(window, at(from + 2));
        QTest::mouseRelease(window, Qt::LeftButton, {}, at(from + 4));
        QTRY_VERIFY(!platform_.started.empty());
        QCOMPARE(platform_.started[0].program, wordsProgram);
        QCOMPARE(platform_.started[0].arguments, QStringList{"gold"});
        QVERIFY(platform_.messages.empty());
        // The manager runs in the game's play directory and shows the word.
        QString shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = runWords({"--shown"}).out).contains("gold"), 10000);
        QVERIFY2(shown.contains(QString::fromUtf8("gold – zlato")), qPrintable(shown));

        // The WORDS button hands over "quillbrook": the same manager shows
        // the list.
        QTest::mouseClick(screen->imgDictionary(), Qt::LeftButton);
        // The selected word is in the learner's list.
        QTRY_VERIFY_WITH_TIMEOUT(runWords({"--shown"}).out.startsWith("1 card is due today."),
                                 10000);
    }

    void registeringNeverOverwritesTheUsersChoice() {
        const QString self = QFileInfo(wordsProgram).canonicalFilePath();
        QCOMPARE(runWords({"--register"}).exitCode, 0);
        QCOMPARE(managerSetting(), self);
        QCOMPARE(runWords({"--register"}).exitCode, 0);
        setManager("/opt/lexicard/lexicard");
        QCOMPARE(runWords({"--register"}).exitCode, 1);
        QCOMPARE(managerSetting(), QString("/opt/lexicard/lexicard"));
        // A quillbrook-words that is gone is no one's choice any more.
        setManager("/nowhere/quillbrook-words");
        QCOMPARE(runWords({"--register"}).exitCode, 0);
        QCOMPARE(managerSetting(), self);
        QCOMPARE(runWords({"--unregister"}).exitCode, 0);
        QCOMPARE(managerSetting(), QString());

        // Preparing a play directory registers the manager only when the
        // setting is empty.
        const auto prepare = [&](const QString& dir) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QUILLBROOK_WORDS_PROGRAM", wordsProgram);
            p.setProcessEnvironment(env);
            p.start("bash",
                    {QString::fromStdString((sourceDir() / "scripts/prepare-play-dir.sh").string()),
                     dir});
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitCode(), 0);
        };
        QTemporaryDir fresh;
        prepare(fresh.filePath("play"));
        QCOMPARE(managerSetting(), self);
        setManager("/opt/lexicard/lexicard");
        prepare(fresh.filePath("play"));
        QCOMPARE(managerSetting(), QString("/opt/lexicard/lexicard"));
    }
};

QTEST_MAIN(WordsManagerTest)
#include "words_manager_test.moc"
