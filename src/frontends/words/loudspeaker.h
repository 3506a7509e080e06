// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loudspeaker button of an entry, drawn from the game's loudspeaker
// picture (the English one, or the Czech layout's).
#include <QToolButton>

namespace qb::words {

// `side` is the picture's size in pixels.
QToolButton* makeLoudspeaker(bool czechLayout, QWidget* parent, int side);

} // namespace qb::words
