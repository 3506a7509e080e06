// Quillbrook: the program starts in its play directory (the current
// directory, which holds Quillbrook\..., Dictionary\... and Tutorix\...) and
// takes no options.
#include "app/metrics.h"
#include "app/resources.h"
#include "screens/shell.h"

#include <QApplication>

int main(int argc, char** argv) {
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
