// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frame_window.h"

#include "app/metrics.h"
#include "app/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace qb {

namespace {

// Builds the black top-level window that parents the screens, and the base class that keeps a
// screen centred in it. coverDisplay() sets the shared scale before it changes the frame's
// geometry. The resize event that follows makes the child screens work out their pixel size from
// their twips again, at the new scale.
QIcon programIcon() {
    QIcon icon;
    QSvgRenderer svg(QStringLiteral(":/icons/app.svg"));
    // A missing or broken drawing gives an empty icon, and the window still opens.
    if (!svg.isValid()) return icon;
    // Each size is rendered from the vector drawing, so small icons are not shrunk from a large
    // bitmap.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p);
        icon.addPixmap(pm);
    }
    return icon;
}

} // namespace

MdiBlack::MdiBlack() {
    setWindowTitle("Quillbrook");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowIcon(programIcon());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void MdiBlack::coverDisplay() {
    QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = display ? display->geometry() : QRect(0, 0, 800, 600);
    metrics::setScale(metrics::scaleForDisplay(area.size()));
    setGeometry(area);
}

void MdiBlack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only direct children are centred. This comes before resized(), so its listeners find the
    // screens already in place.
    for (QObject* child : children())
        if (auto* s = qobject_cast<Screen*>(child)) s->centreInFrame();
    emit resized();
}

Screen::Screen(MdiBlack* frame, int widthTw, int heightTw)
    : QWidget(frame), frame_(frame), widthTw_(widthTw), heightTw_(heightTw) {
    // close() deletes the screen, so a plain pointer kept to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(metrics::sizeTw(widthTw_, heightTw_));
    centreInFrame();
}

void Screen::centreInFrame() {
    resize(metrics::sizeTw(widthTw_, heightTw_));
    // A screen may be a pixel larger than the frame: on an 800-pixel display, (800 - 801) / 2
    // truncates to 0 and the last column is cut off.
    move((frame_->width() - width()) / 2, (frame_->height() - height()) / 2);
}

} // namespace qb
