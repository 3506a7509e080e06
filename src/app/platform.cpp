// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform.h"

#include "app/metrics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace qb {

namespace {
DesktopPlatform desktop;
Platform* current = nullptr;
} // namespace

Platform& platform() {
    return current ? *current : desktop;
}
void setPlatform(Platform* p) {
    current = p;
}

bool DesktopPlatform::startProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}

void scaleMessageBox(QMessageBox& box) {
    // Text, button and icon grow with the screens, like everything else.
    const QFont font = metrics::screenFont("Arial", 12, true);
    box.setFont(font);
    for (QWidget* child : box.findChildren<QWidget*>())
        child->setFont(font);
    const int side = metrics::px(32 * metrics::kTwipsPerPixel);
    const QIcon icon = box.style()->standardIcon(box.icon() == QMessageBox::Critical
                                                     ? QStyle::SP_MessageBoxCritical
                                                     : QStyle::SP_MessageBoxInformation);
    if (box.icon() != QMessageBox::NoIcon) box.setIconPixmap(icon.pixmap(side, side));
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->setMinimumSize(metrics::px(1200), metrics::px(400));
        ok->setAccessibleName("OK");
    }
}

void DesktopPlatform::showMessage(MessageIcon icon, const QString& text) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    "Quillbrook", text, QMessageBox::Ok, QApplication::activeWindow());
    scaleMessageBox(box);
    box.exec();
}

void DesktopPlatform::endProgram(int exitCode) {
    // Nothing is open for writing between events (every file is written in
    // one go and closed), so the process can end here without unwinding the
    // screens.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void criticalError() {
    platform().showMessage(MessageIcon::Error, "Critical error has occured.");
    platform().endProgram(1);
}

} // namespace qb
