#include "language/parser.h"

namespace qb {

void parseCommand(ParserState& state, World& world, const Lexicon& lexicon, RandomSource& random) {
    extractDirectSpeech(state);
    tokeniseInput(state, world, lexicon, random);
    analyseSentence(state, world, lexicon);
}

} // namespace qb
