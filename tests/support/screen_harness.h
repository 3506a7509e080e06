// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every Qt Test suite of the screens needs: a recording platform, a
// fresh play directory (a copy of a fixture world or of the demo world) as the
// current directory, a Shell, and the steps to reach the title and the game
// screen through real widgets on the offscreen platform.
//
// A suite derives from ScreenHarness and calls harnessInitTestCase(),
// harnessInit(), harnessCleanup() and harnessCleanupTestCase() from its own
// slots of those names.
#include "app/accessibility.h"
#include "app/control_flags.h"
#include "app/frame_window.h"
#include "app/label_button.h"
#include "app/metrics.h"
#include "app/platform.h"
#include "app/registry.h"
#include "app/resources.h"
#include "common/files.h"
#include "screens/dialogs.h"
#include "screens/game_screen.h"
#include "screens/shell.h"
#include "screens/story_screens.h"
#include "screens/title_screen.h"

#include <QDir>
#include <QLineEdit>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qb::testing {

// Records what the screens ask of the machine; programs are really started
// (without a shell) only when asked to, the program never really ends.
class TestPlatform : public Platform {
  public:
    struct Started {
        QString program;
        QStringList arguments;
    };
    std::vector<Started> started;
    std::vector<std::pair<MessageIcon, QString>> messages;
    std::vector<int> endings;
    bool reallyStart = false;

    bool startProgram(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        if (!reallyStart) return true;
        return DesktopPlatform().startProgram(program, arguments);
    }
    void showMessage(MessageIcon icon, const QString& text) override {
        messages.emplace_back(icon, text);
    }
    void endProgram(int exitCode) override { endings.push_back(exitCode); }
};

inline std::filesystem::path sourceDir() {
    return std::filesystem::path(QUILLBROOK_SOURCE_DIR);
}

// Replaces `from` by `to` in a file (once; it must be there).
inline void patchFile(const std::filesystem::path& file, const std::string& from,
                      const std::string& to) {
    std::string text = *readFileBytes(file);
    const auto at = text.find(from);
    QVERIFY2(at != std::string::npos, from.c_str());
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary) << text;
}

inline QString plain(QTextEdit* box) {
    return box->toPlainText();
}

// Mouse events as the window system delivers them: to the top-level window,
// which dispatches them (with enter and leave) to the widget under the pointer.
inline void moveMouse(QWidget* w, QPoint pos) {
    QTest::mouseMove(w->window()->windowHandle(), w->mapTo(w->window(), pos));
}
inline void doubleClick(QWidget* w, QPoint pos) {
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), pos));
}
inline void click(QWidget* w, QPoint pos) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), pos));
}

class ScreenHarness {
  protected:
    std::unique_ptr<QTemporaryDir> playDir_;
    std::unique_ptr<Shell> shell_;
    TestPlatform platform_;
    QString oldDir_;

    // The world copied into each test's play directory: a folder below the
    // source tree ("tests/fixtures/mini-world" or "world").
    std::string worldFolder_ = "tests/fixtures/mini-world";
    // The scale the screens are built at (0: the offscreen display's own,
    // the base size); the frame takes its display's scale first.
    double screenScale_ = 0;

    void harnessInitTestCase() {
        initResources();
        metrics::installFontSubstitutes();
        installAccessibility();
        oldDir_ = QDir::currentPath();
        setPlatform(&platform_);
    }
    void harnessInit() {
        frmControl() = ControlFlags{};
        platform_ = TestPlatform{};
        makePlayDir();
        Registry reg;
        reg.Appname = "Lexicard";
        reg.Section = "set";
        reg.Key = "path";
        reg.RegDel();
        shell_ = std::make_unique<Shell>();
    }
    void harnessCleanup() {
        shell_.reset();
        QDir::setCurrent(oldDir_);
        playDir_.reset();
        screenScale_ = 0;
        metrics::setScale(1.0);
    }

    // The two display sizes the screens are looked at in, as the data
    // column "scale".
    static void addDisplayScales() {
        QTest::addColumn<double>("scale");
        QTest::newRow("800 x 600") << 1.0;
        QTest::newRow("1920 x 1080") << metrics::scaleForDisplay({1920, 1080});
    }
    void harnessCleanupTestCase() { setPlatform(nullptr); }

    // A fresh play directory (a copy of worldFolder_) as the current directory.
    void makePlayDir() {
        playDir_ = std::make_unique<QTemporaryDir>();
        std::filesystem::copy(sourceDir() / worldFolder_,
                              std::filesystem::path(playDir_->path().toStdString()),
                              std::filesystem::copy_options::recursive);
        QDir::setCurrent(playDir_->path());
    }
    std::filesystem::path playPath() const {
        return std::filesystem::path(playDir_->path().toStdString());
    }
    std::filesystem::path dataFile(const char* name) const {
        return playPath() / "Quillbrook" / "data" / name;
    }

    // The frame and the title screen without the splash's two seconds.
    FrmIntroScreen* titleShown() {
        shell_->navigation().setStartUp(StartUp::AtTitle);
        shell_->frame()->coverDisplay();
        if (screenScale_ > 0) metrics::setScale(screenScale_);
        shell_->frame()->show();
        FrmIntroScreen* title = shell_->returnToTitle();
        if (!QTest::qWaitFor([title] { return !title->tmrLoadMenu.isActive(); }, 3000))
            return nullptr;
        return title;
    }

    // A new game through the title and the story screen.
    FrmGameEnvironment* gameShown() {
        FrmIntroScreen* title = titleShown();
        if (!title) return nullptr;
        QTest::mouseClick(title->lblButton(0), Qt::LeftButton);
        if (!shell_->story()) return nullptr;
        if (!QTest::qWaitFor([this] { return shell_->story()->isVisible(); }, 3000)) return nullptr;
        QTest::keyClick(shell_->story(), Qt::Key_Return);
        return shell_->game();
    }

    // Escape, then YES in the quit question: the title again with its menu
    // unrolled, the game screen gone.  Nothing when that does not happen.
    FrmIntroScreen* quitToTitle(FrmGameEnvironment* game) {
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_Escape);
        if (!shell_->quit()) return nullptr;
        QTest::mouseClick(shell_->quit()->yesButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return shell_->title() && !shell_->game(); }, 3000))
            return nullptr;
        FrmIntroScreen* title = shell_->title();
        if (!QTest::qWaitFor([title] { return !title->tmrLoadMenu.isActive(); }, 3000))
            return nullptr;
        return title;
    }

    // Types a command into the game screen's input box and presses Enter.
    static void type(FrmGameEnvironment* game, const QString& command) {
        QTest::keyClicks(game->txtEnterCommand(), command);
        QTest::keyClick(game->txtEnterCommand(), Qt::Key_Return);
    }
};

} // namespace qb::testing
