// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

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

void DesktopPlatform::showMessage(MessageIcon icon, const QString& text) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    "Quillbrook", text, QMessageBox::Ok, QApplication::activeWindow());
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
