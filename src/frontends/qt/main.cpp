// The Qt program: for now a black frame window; the screens replace it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("Quillbrook");
    window.setAlignment(Qt::AlignCenter);
    window.setStyleSheet("background: black; color: rgb(219,204,170); font-size: 32px;");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
