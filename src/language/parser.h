// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command parser as the turn loop calls it.
//
// For every analysis of a clause (see parser_state.h for what to clear per
// typed line, per executed command and per game):
//     state.workText = clauseText;
//     parseCommand(state, world, lexicon, random);
//     applyStateChanges(world, state.requestedChanges);   (the engine's part)
// then read verbNumber, commandCode, objectCount, objectItems, objectScope,
// objectFound, objectAmbiguous, sentenceText, pendingInput, verbPhrase,
// parseTrace.  The Lexicon is built once from the loaded world.
#include "language/lexicon.h"
#include "language/normaliser.h"
#include "language/noun_phrases.h"
#include "language/parser_state.h"
#include "language/random_source.h"
#include "language/sentence_analysis.h"
#include "language/word_classes.h"
#include "model/world.h"

namespace qb {

// extractDirectSpeech, tokeniseInput (random draw, words, classes) and
// analyseSentence on state.workText.  The world is only read: the changes
// the analysis wants are left in state.requestedChanges.
void parseCommand(ParserState& state, const World& world, const Lexicon& lexicon,
                  RandomSource& random);

} // namespace qb
