// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph row and the recordings of words, as the dictionary screen and
// the vocabulary manager use them.
#include "app/glyph_row.h"
#include "app/metrics.h"
#include "app/resources.h"
#include "app/sound.h"
#include "common/text.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

// These tests use the widget and the sound functions directly, without the screen or its harness.
// The display scale and the current sound output are shared by the whole process, so a test that
// changes one of them sets it back.
class SoundGlyphTests : public QObject {
    Q_OBJECT
  private slots:
    // The application's resources have to be registered before a glyph row is drawn.
    void initTestCase() { qb::initResources(); }

    void glyphRowShowsTheLayoutInOrder_data() {
        QTest::addColumn<QString>("transcription");
        QTest::addColumn<bool>("cfa");
        QTest::addColumn<QStringList>("glyphs");
        QTest::newRow("haus") << "haus" << false << QStringList{"imgh", "imga3", "imgu", "imgs"};
        QTest::newRow("'teibl") << "'teibl" << false
                                << QStringList{"imgapostrophe", "imgt", "imge",
                                               "imgi",          "imgb", "imgl"};
        // The notation decides how characters map to glyphs. In Cfa the pair "sh" becomes the
        // single glyph for š and 0 becomes imgoh, so four characters give three glyphs.
        QTest::newRow("sh0p cfa") << "sh0p" << true
                                  << QStringList{QString::fromUtf8("img\u0161"), "imgoh", "imgp"};
    }
    void glyphRowShowsTheLayoutInOrder() {
        QFETCH(QString, transcription);
        QFETCH(bool, cfa);
        QFETCH(QStringList, glyphs);
        // Set here as well, so that the result does not depend on which test ran before.
        qb::metrics::setScale(1.0);
        qb::GlyphRowWidget row;
        row.setTranscription(qb::fromUtf8(transcription.toStdString()),
                             cfa ? qb::Notation::Cfa : qb::Notation::Ipa);
        QCOMPARE(row.shownGlyphs(), glyphs);
    }

    // 13 pixels of glyph (plus the row's margins) at the base scale, grown
    // with the screens; every glyph drawn, none left blank.
    void glyphRowScalesAndDrawsEveryGlyph() {
        // The second scale is deliberately not a whole number, so positions and sizes have to be
        // rounded.
        for (double scale : {1.0, 1.743}) {
            qb::metrics::setScale(scale);
            qb::GlyphRowWidget row;
            row.setTranscription("haus", qb::Notation::Ipa);
            QCOMPARE(row.size(), row.rowSize());
            // 13 * 15 + 40 is 235 twips, about 15.7 pixels at scale 1.0 and 27.3 at 1.743 before
            // rounding.
            QCOMPARE(row.height(), qb::metrics::px(13 * 15 + 40));
            QImage image = row.grab().toImage();
            // Each glyph's own columns hold dark pixels.
            for (const auto& g : row.row().images) {
                // Glyphs that are not shown and imgspc are passed over, as the check below demands
                // dark pixels of every glyph it looks at.
                if (!g.shown || g.glyph == "imgspc") continue;
                const int left = qb::metrics::px(g.left);
                // Glyph widths are in unscaled pixels, so 15 turns them into twips. Adding the
                // left edge before scaling makes the limit round as one position.
                const int right = qb::metrics::px(g.left + qb::glyphWidthPixels(g.glyph) * 15);
                int dark = 0;
                for (int x = left; x < right; ++x)
                    for (int y = 0; y < image.height(); ++y)
                        if (qGray(image.pixel(x, y)) < 100) ++dark;
                QVERIFY2(dark > 0, g.glyph.c_str());
            }
        }
        qb::metrics::setScale(1.0);
    }

    // The three words cover the three forms of file name: .am.wav, plain .wav and .br.wav.
    void bankRecordingIsChosenInOrder() {
        const fs::path root = QUILLBROOK_DICT_FIXTURE;
        QCOMPARE(qb::bankRecording(root, "house").name, QString("house.am.wav"));
        QCOMPARE(qb::bankRecording(root, "how").name, QString("how.wav"));
        QCOMPARE(qb::bankRecording(root, "go").name, QString("go.br.wav"));
        // Named as formed, found whatever the case of the file's name.
        QCOMPARE(qb::bankRecording(root, "shop").name, QString("shop.am.wav"));
        // The name is built from the word, while the path keeps the spelling found on disk. On a
        // file system that respects case only the latter can be opened.
        QCOMPARE(qb::bankRecording(root, "shop").path.filename().string(), "Shop.AM.WAV");
        QVERIFY(qb::bankRecording(root, "meadow").isNull());
        const qb::Recording house = qb::recordingFor(root, "house", "house");
        // A file in the bank comes before speech, so no synthesizer is needed for "house".
        QVERIFY(!house.spoken);
        QVERIFY(fs::is_regular_file(house.path));
    }

    void aWordWithoutARecordingIsSpokenOnceAndCached() {
        if (QStandardPaths::findExecutable("espeak-ng").isEmpty())
            QSKIP("espeak-ng is not installed");
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const qb::Recording first = qb::recordingFor(root, "meadow", "meadow");
        QVERIFY(first.spoken);
        // A WAV header alone takes some 44 bytes, so this size means that there is sound in the
        // file.
        QVERIFY(fs::file_size(first.path) > 1000);
        QCOMPARE(first.path.parent_path(), root / "Dictionary" / "SpeechCache");
        QVERIFY(!first.name.contains("meadow"));
        QFile wave(QString::fromStdString(first.path.string()));
        QVERIFY(wave.open(QIODevice::ReadOnly));
        QVERIFY(wave.read(4) == "RIFF");
        wave.close();

        // The second request takes the cached file without speaking again.
        const auto madeAt = fs::last_write_time(first.path);
        // Lets the clock move on, so that a file written again would show a later time than
        // madeAt.
        QTest::qWait(20);
        // The capital letter and the trailing blank must lead to the same cached file as "meadow",
        // whereas another word gets a path of its own.
        const qb::Recording again = qb::spokenRecording(root, "Meadow ");
        QCOMPARE(again.path, first.path);
        QCOMPARE(fs::last_write_time(again.path), madeAt);
        QVERIFY(qb::spokenRecording(root, "pasture").path != first.path);
    }

    // What a word holds never reaches a path or an option.
    void anyWordStaysInsideTheCache() {
        if (QStandardPaths::findExecutable("espeak-ng").isEmpty())
            QSKIP("espeak-ng is not installed");
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        // The words look like a relative path, options and shell commands. Each is still spoken as
        // text and gets a file directly in SpeechCache.
        for (const char* word : {"../../x", "--help", "-w /tmp/evil.wav", "a;rm -rf x", "$(id)"}) {
            const qb::Recording r = qb::spokenRecording(root, word);
            QVERIFY2(r.spoken, word);
            QCOMPARE(r.path.parent_path(), root / "Dictionary" / "SpeechCache");
        }
        QVERIFY(!fs::exists("/tmp/evil.wav"));
        QVERIFY(qb::spokenRecording(root, "").isNull());
        // An empty word and one of 65 letters are refused with a null recording instead of being
        // spoken.
        QVERIFY(qb::spokenRecording(root, std::string(65, 'a')).isNull());
        int files = 0;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) ++files;
        // One file for each of the five words above: the two refused ones left nothing, and no
        // temporary file remains anywhere below the root.
        QCOMPARE(files, 5);
    }

    void outputsRememberWhatWasPlayed() {
        qb::SilentSoundOutput silent;
        qb::setSoundOutput(&silent);
        qb::soundOutput().play("a.wav");
        qb::soundOutput().play("b.wav");
        QCOMPARE(silent.requested(), (QStringList{"a.wav", "b.wav"}));
        // The local output is about to go out of scope, so the shared pointer to it has to be
        // withdrawn first.
        qb::setSoundOutput(nullptr);

        // The real output: where the machine has no audio output (as here,
        // offscreen) the call returns at once and plays nothing.
        qb::MultimediaSoundOutput real;
        real.play(QString::fromStdString(
            (fs::path(QUILLBROOK_DICT_FIXTURE) / "Dictionary" / "SndBank" / "house.am.wav")
                .string()));
        // The request is recorded even where nothing can be heard.
        QCOMPARE(real.requested().size(), 1);
    }
};

// Provides main() and the application object; the generated .moc code follows because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(SoundGlyphTests)
#include "sound_glyph_tests.moc"
