// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sentence analysis: the classified words of one clause become a verb
// number, resolved objects and a command code.
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "model/world.h"

namespace qb {

// All steps below in order: splitAtConjunction, rearrangeUseTo,
// rearrangeGiveTo, findVerbAndObjects, lookUpVerb (which resolves the
// objects), buildCommandCode, buildParseTrace.
void analyseSentence(ParserState& state, const World& world, const Lexicon& lexicon);

// The words before the first conjunction form the sentence; the words after
// it go to pendingInput.
void splitAtConjunction(ParserState& state);
// "use X to V Y" becomes "V Y with X".
void rearrangeUseTo(ParserState& state);
// "give someone the thing" becomes "give the thing to someone".
void rearrangeGiveTo(ParserState& state);
// Verb, particle, nouns, objects and the preposition between objects.
void findVerbAndObjects(ParserState& state, const World& world);
// True when some item record with "2nn:1" holds both words.
bool isTwoNounObject(const World& world, std::string_view first, std::string_view second);
// verbPhrase, verbNumber, prepNumber, then resolveObjects and the updates of
// lastObjectItems and the familiar items asked for.
void lookUpVerb(ParserState& state, const World& world, const Lexicon& lexicon);
// commandCode and codeTrace.
void buildCommandCode(ParserState& state);
// parseTrace.
void buildParseTrace(ParserState& state);

} // namespace qb
