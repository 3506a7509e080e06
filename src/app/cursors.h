// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two cursors of the world's files: "Quillbrook\gfx\icons\point.cur", the
// program's hand cursor (usable buttons, labels that act as buttons, known
// rooms on the map), and "Quillbrook\gfx\icons\nodrop1.cur", the no-entry
// cursor (unusable buttons, empty slots).  They are read from the current
// directory; when a file is missing or cannot be read, Qt's pointing hand and
// forbidden cursors stand in.
#include <QByteArray>
#include <QCursor>
#include <optional>

namespace qb::cursors {

QCursor point();
QCursor noDrop();

// A Windows cursor file (its first image, with its hot spot); nothing when
// the bytes are not one.
std::optional<QCursor> fromCurFile(const QByteArray& bytes);

} // namespace qb::cursors
