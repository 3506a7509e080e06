// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Noun-phrase resolution: each object of the clause becomes an item of the
// world with a scope that says where it is.
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// Resolves objects 1..objectCount (cutting objectCount to 3): objectItems,
// objectFound, objectScope, objectAmbiguous.  Objects after objectCount are
// left with no item.
void resolveObjects(ParserState& state, const World& world, const Lexicon& lexicon);

// A pronoun object k: the referent from lastObjectItems becomes the only
// candidate, or the scope becomes "UnclearPronounReference".
void resolvePronoun(ParserState& state, const World& world, int k);

// The choice among the matched items of object k: objectItems(k) and
// objectAmbiguous(k).
void chooseObjectItem(ParserState& state, int k);

// After resolution: lastObjectItems takes the objects' items, and items
// resolved "here", "inv" or "worn" are asked to become familiar
// (requestedChanges).
void rememberObjects(ParserState& state, const World& world);

// "them", "it", "him", "her" and "there", ignoring case.
bool isPronounWord(std::string_view text);

// The canonical noun of a word as the resolver finds it: the word's own
// entry in the noun section, or else its singular's.  The item that answers
// to it is the one whose ItemWords::answersToNoun says so.
std::optional<std::string> canonicalNoun(const Lexicon& lexicon, std::string_view word);

// The singular the resolver tries for a plural noun.
std::string singularOf(std::string_view word);

} // namespace qb
