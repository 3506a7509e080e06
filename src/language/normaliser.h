// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first stage of the parser: direct speech is set aside and the command
// is cut into at most 29 words.
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "language/random_source.h"
#include "model/world.h"

#include <optional>
#include <string_view>

namespace qb {

// Where the quoted phrase of a text stands: the blank before its opening
// mark, and its closing mark (npos when it is not closed).
struct DirectSpeechSpan {
    std::size_t space = 0;
    std::size_t closing = 0;
    const char* kind = "";
    char closingMark = '"';
};
std::optional<DirectSpeechSpan> findDirectSpeech(std::string_view text);

// Lifts one quoted phrase out of workText into directSpeech and leaves
// " -direct-" in its place.  Without a quote nothing changes.
void extractDirectSpeech(ParserState& state);

// Item 108's draw: when its location is -25, the random location from -24
// to -2 it is to get; nothing otherwise.  The first step of tokeniseInput.
std::optional<int> drawRandomItem(const World& world, RandomSource& random);

// Fills words and lastWordIndex from workText (commas become " and", spaces
// collapse, end punctuation goes, 29 words at most) and leaves workText
// empty.  Does not classify: tokeniseInput does both.
void splitWords(ParserState& state);

// The whole tokenising operation: the random draw (left in
// requestedChanges), splitWords, then classifyWords.
void tokeniseInput(ParserState& state, const World& world, const Lexicon& lexicon,
                   RandomSource& random);

} // namespace qb
