// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/parser.h"

namespace qb {

// Takes one clause from raw text to command code; each step reads what the one before left in the
// state.
void parseCommand(ParserState& state, const World& world, const Lexicon& lexicon,
                  RandomSource& random) {
    state.requestedChanges.clear();
    extractDirectSpeech(state);
    tokeniseInput(state, world, lexicon, random);
    analyseSentence(state, world, lexicon);
}

} // namespace qb
