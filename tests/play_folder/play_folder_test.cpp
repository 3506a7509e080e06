// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt program's start-up as an installed game: the play directory it
// chooses (the current one when it holds Quillbrook\data, otherwise the
// per-user folder prepared from the world installed beside the program) and
// the title screen shown from there.
#include "common/play_dir.h"
#include "support/screen_harness.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace qb;
using namespace qb::testing;

class PlayFolderTest : public QObject {
    Q_OBJECT

    TestPlatform platform_;
    QString oldDir_;
    std::optional<std::string> oldHome_;
    // An installed game: PREFIX/bin/quillbrook beside PREFIX/share/quillbrook
    // with the demo world.
    QTemporaryDir prefix_;

    fs::path prefix() const { return fs::path(prefix_.path().toStdString()); }
    fs::path program() const { return prefix() / "bin" / "quillbrook"; }

    // Starts the shell as the program does, in the current directory, and
    // waits for the title screen.
    static bool titleShown(Shell& shell) {
        shell.start();
        return QTest::qWaitFor([&shell] { return shell.title() && shell.title()->isVisible(); },
                               15000);
    }

  private slots:
    void initTestCase() {
        initResources();
        metrics::installFontSubstitutes();
        oldDir_ = QDir::currentPath();
        if (const char* home = std::getenv("HOME")) oldHome_ = home;
        setPlatform(&platform_);
        QVERIFY(prefix_.isValid());
        fs::create_directories(prefix() / "bin");
        fs::create_directories(prefix() / "share" / "quillbrook");
        fs::copy(sourceDir() / "world", prefix() / "share" / "quillbrook" / "world",
                 fs::copy_options::recursive);
    }
    void init() {
        frmControl() = ControlFlags{};
        platform_ = TestPlatform{};
    }
    void cleanup() { QDir::setCurrent(oldDir_); }
    void cleanupTestCase() {
        setPlatform(nullptr);
        if (oldHome_) qputenv("HOME", QByteArray::fromStdString(*oldHome_));
    }

    void startedElsewhereItPlaysInThePerUserFolder() {
        QTemporaryDir home, elsewhere;
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(elsewhere.path());

        const fs::path user = fs::path(home.path().toStdString()) / ".local/share/quillbrook";
        QCOMPARE(enterPlayDir(program()), std::optional<fs::path>(user));
        QCOMPARE(fs::current_path(), user);
        QVERIFY(fs::is_regular_file(user / "Quillbrook/data/rooms.dat"));
        QVERIFY(fs::is_regular_file(user / "Quillbrook/saved/saved1.sav"));
        QVERIFY(fs::is_directory(user / "Tutorix/Lessons"));

        Shell shell;
        QVERIFY(titleShown(shell));
        // The start-up read the per-user folder's data pack.
        QVERIFY(frmControl().tutorixPresent);
        QVERIFY(platform_.messages.empty());
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    void startedInAPlayFolderItStaysThere() {
        QTemporaryDir home, play;
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        fs::copy(sourceDir() / "world", fs::path(play.path().toStdString()),
                 fs::copy_options::recursive);
        QDir::setCurrent(play.path());

        const fs::path here = fs::current_path();
        QCOMPARE(enterPlayDir(program()), std::optional<fs::path>(here));
        QCOMPARE(fs::current_path(), here);
        QVERIFY(QDir(home.path()).isEmpty());

        Shell shell;
        QVERIFY(titleShown(shell));
        QVERIFY(frmControl().tutorixPresent);
        QVERIFY(platform_.messages.empty());
    }
};

QTEST_MAIN(PlayFolderTest)
#include "play_folder_test.moc"
