// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parts of the machine the screens use: starting another program,
// message boxes and ending the program.  The real implementation is chosen
// where the program is assembled (main); tests install a recording one.
#include <QString>
#include <QStringList>

class QMessageBox;
class QWidget;

namespace qb {

enum class MessageIcon { Information, Error };

class Platform {
  public:
    virtual ~Platform() = default;
    // Starts a program directly (no shell), with its arguments, without
    // waiting for it.  False when it cannot be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // A modal message box with one OK button.
    virtual void showMessage(MessageIcon icon, const QString& text) = 0;
    // Ends the program at once: no screen is closed one by one and no file
    // is written.
    virtual void endProgram(int exitCode) = 0;
};

// The platform in use (the desktop one unless another is installed).
Platform& platform();
// Installs another platform (tests); nullptr restores the desktop one.
void setPlatform(Platform* p);

// The desktop implementation.
class DesktopPlatform : public Platform {
  public:
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void showMessage(MessageIcon icon, const QString& text) override;
    void endProgram(int exitCode) override;
};

// A message box's text, button and icon at the size of the screens.
void scaleMessageBox(QMessageBox& box);

// "Critical error has occured." in an error box, then the end of the program.
void criticalError();

} // namespace qb
