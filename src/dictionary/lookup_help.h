// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help where the dictionary's rules find nothing: headwords one edit away
// from an English word that has no entry ("housse" -> house), and a Czech
// lookup that ignores the accents the learner left out ("nacelnik" ->
// náčelník).  Neither is used while the rules find something.
#include "dictionary/dict_entry.h"
#include "dictionary/dictionary_files.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// A Windows-1250 text with the accents of its letters removed and folded to
// lower case ("Náčelník" -> "nacelnik", "dům" -> "dum").
std::string foldAccents(std::string_view text);

// English headwords of the data set one edit away from `word`: one letter
// left out, two neighbouring letters swapped, one letter replaced or one
// letter put in.  At most `limit` headwords, spelt as their records spell
// them, without repeats; left-out letters first, then swaps, replacements
// and insertions, each kind in the order of the edit's place in the word.
// The word itself is never offered.
std::vector<std::string> suggestHeadwords(DictionaryFiles& files, std::string_view word,
                                          std::size_t limit = 5);

// The Czech records whose headword equals `word` once accents and case are
// folded on both sides, in the order of the letter files (the file of the
// word's first letter, then those of its accented forms: "c" then "č").
std::vector<const DictEntry*> scanCzechWithoutAccents(DictionaryFiles& files,
                                                      std::string_view word);

} // namespace qb
