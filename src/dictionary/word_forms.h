// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English direction's word forms: the cleaning of the searched word and
// the inflection-stripping stem.
#include <string>
#include <string_view>

namespace qb {

// Drops trailing characters that are not ASCII letters while the word is
// longer than one character ("house!!" -> "house"; "!" stays "!").
std::string cleanEnglishSearch(std::string_view word);

// The stem of a word by the first suffix rule that applies (flies -> fly,
// happiest -> happy, running -> run, stopped -> stop, boxes -> box,
// cats -> cat); a word no rule strips is its own stem.  The stem keeps the
// case of the word and appended letters are lower case.
std::string wordStem(std::string_view word);

} // namespace qb
