// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands about the typed lines and the game itself, not about the world:
// they are answered before the line reaches the parser, in both front-ends.
//   again, g   the last line typed runs once more ("There is nothing to
//              repeat yet." before the first one);
//   restart    asks whether to start a new game; "yes" next makes the game
//              ask its host for one (ScreenRequest::NewGame), "no" says the
//              game goes on, any other line is played as usual.
// A world whose verb table has the word keeps it for its own verb.  The
// rules answer these words as not understood, so they work with the
// learner help switched off too.  Text is Windows-1250.
#include "model/world.h"

#include <string_view>

namespace qb {

enum class LineCommand { None, Again, Restart };

// The line command a typed line is (a word alone, any letter case, end
// punctuation and blanks around it allowed).
LineCommand lineCommandOf(std::string_view typedLine, const World& world);

namespace line_replies {
inline constexpr const char* kNothingToRepeat = "There is nothing to repeat yet.";
inline constexpr const char* kNewGameQuestion =
    "Do you want to start a new game? Everything since the start of this one will be lost. "
    "Type YES to start again, or NO to go on.";
inline constexpr const char* kGameGoesOn = "All right, the game goes on.";
} // namespace line_replies

} // namespace qb
