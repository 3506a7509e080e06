// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word wrap for the terminal: a line of UTF-8 text, possibly with colour
// escapes (ESC [ ... m, which take no room), broken at blanks into lines of
// at most `width` columns (each of several lines on its own).  A word longer than the width is cut.
// Each character counts as one column.
#include <string>
#include <string_view>

namespace qb::text {

std::string wrapLine(std::string_view line, int width);

// The terminal's width in columns, read afresh on every call (so a resized
// window is followed); 0 when standard output is not a terminal.
int terminalWidth();

} // namespace qb::text
