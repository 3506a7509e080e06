// SPDX-License-Identifier: GPL-3.0-or-later
// Quillbrook: the program runs in its play directory (which holds
// Quillbrook\..., Dictionary\... and Tutorix\...) and takes no options.  The
// current directory is used when it is one; an installed program started
// elsewhere moves into the per-user data folder, prepared from the installed
// world on the first start (common/play_dir.h).
#include "app/accessibility.h"
#include "app/metrics.h"
#include "app/resources.h"
#include "app/scaled_style.h"
#include "common/play_dir.h"
#include "screens/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    try {
        if (!qb::enterPlayDir()) std::fprintf(stderr, "quillbrook: %s\n", qb::noPlayDirNote);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillbrook: %s\n", e.what());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook");
    QApplication::setQuitOnLastWindowClosed(false);
    // An installed game hands words to the vocabulary manager installed
    // with the other programs (play.sh does the same for a build); a
    // manager the user chose is kept.
    if (qb::installedShareDir()) {
        const QString words = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                                              QUILLBROOK_WORDS_FROM_GAME);
        if (QFileInfo(words).isExecutable()) {
            QProcess registering;
            registering.start(words, {"--register"});
            registering.waitForFinished(5000);
        }
    }
    qb::initResources();
    qb::metrics::installFontSubstitutes();
    qb::installAccessibility();
    QApplication::setStyle(new qb::ScaledStyle);
    QApplication::setFont(qb::metrics::screenFont("MS Sans Serif", 8.25));
    qb::Shell shell;
    shell.start();
    return app.exec();
}
