// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-words: the vocabulary manager the game hands selected words to.
//
//   quillbrook-words WORD...      show the entries of the words (one window:
//                                 a running manager for the same play
//                                 directory takes the words, and this start
//                                 ends at once)
//   quillbrook-words quillbrook   show the start page: cards due, new words
//   quillbrook-words --register   make the game use this program, unless the
//                                 user has set another one
//   quillbrook-words --unregister remove the game's setting
//   quillbrook-words --shown      print what the running manager shows
//   quillbrook-words --quit       close the running manager
//
// The play directory is chosen as the game chooses it: the current directory
// when it holds Quillbrook\data (the game starts the manager there),
// otherwise the per-user data folder of an installed game.  The dictionary
// data set is its "Dictionary" folder, the word list is kept in its
// "Quillbrook\data" folder.
#include "app/metrics.h"
#include "app/resources.h"
#include "app/scaled_style.h"
#include "common/play_dir.h"
#include "frontends/words/registration.h"
#include "frontends/words/single_instance.h"
#include "frontends/words/words_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

void say(const QString& text) {
    std::fputs((text + '\n').toLocal8Bit().constData(), stdout);
}

int registerCommand() {
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    switch (qb::words::registerManager(self)) {
    case qb::words::RegisterOutcome::Registered:
        say("The game now hands selected words to " + self);
        return 0;
    case qb::words::RegisterOutcome::AlreadyRegistered:
        say("The game already uses " + self);
        return 0;
    case qb::words::RegisterOutcome::OtherProgramKept:
        say("The game uses " + qb::words::managerSetting() +
            "; that setting is kept (quillbrook-words --unregister removes it).");
        return 1;
    }
    return 1;
}

int unregisterCommand() {
    const QString old = qb::words::unregisterManager();
    say(old.isEmpty() ? QString("No vocabulary manager was set.")
                      : "The game no longer hands words to " + old);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QString text;
    std::unique_ptr<qb::words::SingleInstance> instance;
    {
        // Everything up to the decision to show a window needs no display.
        QCoreApplication core(argc, argv);
        const QStringList args = QCoreApplication::arguments().mid(1);
        if (args == QStringList{"--register"}) return registerCommand();
        if (args == QStringList{"--unregister"}) return unregisterCommand();
        try {
            if (!qb::enterPlayDir())
                std::fprintf(stderr, "quillbrook-words: %s\n", qb::noPlayDirNote);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "quillbrook-words: %s\n", e.what());
            return 2;
        }
        instance = std::make_unique<qb::words::SingleInstance>(QDir::currentPath());
        if (args == QStringList{"--shown"} || args == QStringList{"--quit"}) {
            if (instance->becomePrimary()) {
                say("No vocabulary manager runs for this play directory.");
                return 1;
            }
            const auto answer = instance->ask(args[0] == "--shown" ? "S\n" : "Q\n", 2000);
            if (!answer) return 1;
            if (args[0] == "--shown") std::fputs(answer->constData(), stdout);
            return 0;
        }
        text = args.join(' ');
        if (!instance->becomePrimary()) {
            const auto answer = instance->ask(qb::words::wordRequest(text));
            if (answer) return answer->startsWith('+') ? 0 : 1;
            if (!instance->isPrimary()) {
                std::fputs("quillbrook-words: the running manager does not answer\n", stderr);
                return 1;
            }
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("quillbrook-words");
    qb::initResources();
    // The window grows on a large display as the game's screens do; its
    // glyph rows are drawn a little larger than the screens' at that size.
    const QScreen* display = QGuiApplication::primaryScreen();
    const double scale = qb::words::WordsWindow::scaleForDisplay(
        display ? display->geometry().size() : QSize(800, 600));
    qb::metrics::setScale(1.5 * scale);
    QApplication::setStyle(new qb::ScaledStyle(scale));
    {
        // The export's file dialog and the messages grow with the window.
        QFont font = QApplication::font();
        font.setPixelSize(std::max(1, int(std::lround(12 * scale))));
        QApplication::setFont(font);
    }
    qb::words::WordsWindow window(QDir::currentPath().toStdString(), scale);
    instance->shownText = [&window] { return window.shownText(); };
    QObject::connect(instance.get(), &qb::words::SingleInstance::wordReceived, &window,
                     [&window](const QString& word) {
                         window.showText(word);
                         window.bringToFront();
                     });
    QObject::connect(instance.get(), &qb::words::SingleInstance::quitRequested, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    if (!instance->listen())
        std::fputs("quillbrook-words: other starts cannot reach this window\n", stderr);
    window.showText(text);
    window.bringToFront();
    return app.exec();
}
