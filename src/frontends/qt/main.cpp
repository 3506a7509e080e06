// Quillbrook: the program runs in its play directory (which holds
// Quillbrook\..., Dictionary\... and Tutorix\...) and takes no options.  The
// current directory is used when it is one; an installed program started
// elsewhere moves into the per-user data folder, prepared from the installed
// world on the first start (common/play_dir.h).
#include "app/metrics.h"
#include "app/resources.h"
#include "common/play_dir.h"
#include "screens/shell.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    try {
        if (auto play = qb::choosePlayDir()) std::filesystem::current_path(*play);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillbrook: %s\n", e.what());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillbrook");
    QApplication::setQuitOnLastWindowClosed(false);
    qb::initResources();
    qb::metrics::installFontSubstitutes();
    QApplication::setFont(qb::metrics::screenFont("MS Sans Serif", 8.25));
    qb::Shell shell;
    shell.start();
    return app.exec();
}
