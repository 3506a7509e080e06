// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word classification: every word of the command gets its class from the
// vocabulary, unknown words are tried as abbreviations, and neighbour rules
// settle the words that the vocabulary leaves open.
#include "language/lexicon.h"
#include "language/parser_state.h"

#include <string_view>

namespace qb {

// Fills wordClasses for positions 0..lastWordIndex; may rewrite words (a
// final full stop removed, an abbreviation expanded).
void classifyWords(ParserState& state, const Lexicon& lexicon);

// The neighbour rules A to E, swept twice, on the classes alone (exposed for
// tests).
void applyNeighbourRules(std::array<std::string, kWordCells>& classes, int lastIndex);

// True when `wordClass` is `name`, ignoring case.
bool isClass(std::string_view wordClass, std::string_view name);

} // namespace qb
