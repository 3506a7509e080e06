// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/parser_state.h"

namespace qb {

// Empties parser state at three different moments: a new typed line, an executed command and a new
// game. Each function leaves the values with a longer life alone.
void clearForTypedInput(ParserState& state) {
    for (int i = 0; i < kWordCells; ++i) {
        state.words[i].clear();
        state.wordClasses[i].clear();
        state.sentenceWords[i].clear();
        state.sentenceClasses[i].clear();
    }
    state.particle.clear();
    state.prepWord.clear();
    state.directSpeech.clear();
}

void clearObjectScopes(ParserState& state) {
    for (int k = 1; k <= kMaxObjects; ++k)
        state.objectScope[k].clear();
}

void resetParserMemory(ParserState& state) {
    // The cast assigns the ParserMemory base alone, so the ClauseState part keeps its values.
    static_cast<ParserMemory&>(state) = ParserMemory{};
}

} // namespace qb
