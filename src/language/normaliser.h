#pragma once
// The first stage of the parser: direct speech is set aside and the command
// is cut into at most 29 words.
#include "engine/world.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "language/random_source.h"

namespace qb {

// Lifts one quoted phrase out of workText into directSpeech and leaves
// " -direct-" in its place.  Without a quote nothing changes.
void extractDirectSpeech(ParserState& state);

// Item 108's draw: when its location is -25 it gets a random location from
// -24 to -2.  The first step of tokeniseInput.
void drawRandomItem(World& world, RandomSource& random);

// Fills words and lastWordIndex from workText (commas become " and", spaces
// collapse, end punctuation goes, 29 words at most) and leaves workText
// empty.  Does not classify: tokeniseInput does both.
void splitWords(ParserState& state);

// The whole tokenising operation: the random draw, splitWords, then
// classifyWords.
void tokeniseInput(ParserState& state, World& world, const Lexicon& lexicon, RandomSource& random);

} // namespace qb
