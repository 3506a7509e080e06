// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's words for other programs, as UTF-8 text:
// - for Anki, tab-separated, with the header lines Anki reads ("#separator:tab",
//   "#html:false", "#tags:quillbrook"); the front is the English word and its
//   transcription, the back the Czech word and the definition;
// - as CSV (RFC 4180: a header row, fields quoted where they need it, CR LF,
//   with a byte-order mark so that spreadsheet programs see UTF-8).
#include "frontends/words/word_list.h"

#include <string>
#include <vector>

namespace qb::words {

std::string ankiText(const std::vector<LearnerWord>& words);
std::string csvText(const std::vector<LearnerWord>& words);

// The front and back of a card in UTF-8: "house /ˈhaʊs/" and
// "dům – a dwelling that serves as living quarters".
std::string cardFront(const LearnerWord& word);
std::string cardBack(const LearnerWord& word);

} // namespace qb::words
