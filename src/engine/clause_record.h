// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a clause ended, decided from the analysed command (the parser's
// words, classes, objects and scopes) and from who answered it: a command
// line, a built-in verb, or the fallback reply.  The fallback's choice is
// followed rule by rule in kinds, never by the text of its reply.
#include "engine/clause_outcome.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "model/world.h"

namespace qb {

// Who answered the clause.
enum class Answerer { CommandLine, BuiltInVerb, Fallback };

struct ClauseReading {
    ClauseRecord record;
    // The rules' reply says the words were not understood (an unknown verb
    // or thing, or the plain "I don't understand."), or the verb-less hint
    // answered: the learner help tries other readings of such a clause.
    bool wordsNotUnderstood = false;
};

// Call after the command ran, before the object scopes are cleared.  The
// record's `clause` is left for the caller to fill.
ClauseReading readClause(const World& world, const Lexicon& lexicon, const ParserState& parsed,
                         Answerer answerer);

// True for the outcomes that say the English was not understood: a word
// not in the vocabulary, or no verb.
bool englishNotUnderstood(ClauseOutcome outcome);

// "ran", "unknown word", "thing not here", "no script", "ambiguous", "no verb".
const char* outcomeName(ClauseOutcome outcome);

} // namespace qb
