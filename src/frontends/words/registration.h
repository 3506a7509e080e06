// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user setting through which the game finds its vocabulary manager
// (Lexicard/set/path).  Registering never overwrites a program the user
// chose: it sets the setting when it is empty, or when it names a
// quillbrook-words that no longer exists (a build that was removed).
#include <QString>

namespace qb::words {

enum class RegisterOutcome { Registered, AlreadyRegistered, OtherProgramKept };

QString managerSetting();
RegisterOutcome registerManager(const QString& program);
// Removes the setting; returns what it held (empty when nothing was set).
QString unregisterManager();

} // namespace qb::words
