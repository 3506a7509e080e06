// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts around a game of the demo world: the opening story shown
// before a new game and the victory text shown after it, with their markup
// ("!p" ends a paragraph, "!i" ... "i!" is emphasis), and the four fixed
// pieces of the victory code.  Text is Windows-1250 bytes.
#include <array>
#include <string>
#include <string_view>

namespace qb {

// "!p", the first paragraph, "!p!p", the second paragraph.
const std::string& openingStoryText();

// "!p", the paragraph, "!p!p", the heading "VICTORY CODE:", "!p".  The screen
// appends the code itself, wrapped in "!i" ... "i!".
const std::string& victoryStoryText();

// One sentence that says what the victory code is for; the screens put it
// after the code (the victory screen on the code's line, where it is in view
// without scrolling).
inline constexpr const char* kVictoryCodePurpose =
    "Keep it: it proves to your teacher that you finished the game.";

// The fixed pieces of the victory code, in order: seven, one, two and one
// characters.  Every place that builds or checks a code takes them from here.
inline constexpr std::array<std::string_view, 4> kVictoryCodePieces = {"GOLDWIN", "-", "QB", "-"};

// The code for the three drawn numbers a, b and c (each 0 to 8): the first
// piece, a, the second piece, b, the third piece, c, the fourth piece and
// a + b + c, numbers in plain decimal.  15 characters while the sum is below
// 10, 16 otherwise.
std::string makeVictoryCode(int a, int b, int c);

} // namespace qb
