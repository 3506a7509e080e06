// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/splash.h"

#include "app/metrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace qb {

// Builds a frameless splash window that deletes itself when closed, so an instance must come from
// new. The timers are set up here but not started; showCentred sizes, places and shows the window.
FrmSplash::FrmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    picture_ = new PictureBox(this);
    picture_->setPicture(pictures::named("splash"));
    timer1.setSingleShot(true);
    timer1.setInterval(1000);
    timer2.setSingleShot(true);
    timer2.setInterval(1000);
}

void FrmSplash::showCentred() {
    QScreen* display = QGuiApplication::primaryScreen();
    const QRect area = display ? display->geometry() : QRect(0, 0, 800, 600);
    // The splash is scaled like the screens that follow it.
    const double s = metrics::scaleForDisplay(area.size());
    // At s = 1 this gives 276 by 153 pixels; int() drops any fraction.
    const QSize size(int(4140 * s / 15), int(2295 * s / 15));
    resize(size);
    picture_->setGeometry(rect());
    move(area.x() + (area.width() - size.width()) / 2,
         area.y() + (area.height() - size.height()) / 2);
    show();
    raise();
}

} // namespace qb
