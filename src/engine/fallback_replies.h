// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The refusal for a command that neither a command line nor a built-in verb
// answered: as precise as possible about what went wrong (unknown verb,
// thing not here, ambiguous, must be picked up first, cannot be worn, word
// the game does not know).  Words in "Quillbrook\data\otherword.dat" are
// scenery the texts mention: commands about them get a plain "I can't.".
#include "language/parser_state.h"
#include "model/world.h"

#include <string>
#include <string_view>

namespace qb {

// True when one of the sentence's first two noun words stands in the
// other-words list (World::otherWords, read with the world).
bool otherWordFound(const World& world, const ParserState& parser);

// The object text without one leading article ("the ", then "a ", "an ",
// "some ", each tried once in this order).
std::string withoutArticle(std::string_view text);

// The fallback reply; never empty.  Leaves the shortened object texts in the
// parser state and takes the command off the action counter (item 8).
std::string chooseFallbackReply(World& world, ParserState& parser);

} // namespace qb
