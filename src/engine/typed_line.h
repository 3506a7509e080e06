// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The longest line a front-end hands the game.  The rules read at most 29
// words of a line, which a person types in far fewer than 1,000 characters;
// a pasted page or a stuck key is cut here, and the front-end says so.  The
// game itself takes a line of any length (its work stays bounded), so the
// cut only keeps what reaches the log and the screen to a sane size.
#include <cstddef>
#include <string>

namespace qb {

constexpr std::size_t kMaxTypedLine = 1000; // characters (bytes of Windows-1250)

inline constexpr const char* kTypedLineCut =
    "(Your line was too long. The game reads only its first 1000 characters.)";

// Cuts `line` (Windows-1250) to kMaxTypedLine characters; true when it was cut.
inline bool capTypedLine(std::string& line) {
    if (line.size() <= kMaxTypedLine) return false;
    line.resize(kMaxTypedLine);
    return true;
}

} // namespace qb
