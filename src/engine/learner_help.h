// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help for learners' near misses.  When the rules end a clause without
// understanding its words, or understand it but cannot carry it out (no
// script, a thing not here; the clause's record, clause_record.h), the turn
// asks for other readings of the clause and runs the first one the rules
// carry out instead, echoed with " (I understood: ...)".  The readings are
// named in one table, in the order they are tried
// (learner_help_readings.cpp): an answer to the game's own question ("Which
// rope do you mean?" - "the bell rope"), a whole sentence with a meaning of
// its own ("what is this place", or a greeting with a name), a spelling slip,
// a plural after "and", the person first in "give PERSON THING", taking from
// a place, an answer without a verb, a way in more words, a person addressed
// by name, a question to a person named first, the verb before with "too",
// "her" / "him" for the one person here, a polite frame, a place said twice,
// a tool named after the command, an answer to a person's question, everyday
// shapes ("go PLACE", "THING please", a thing or a number named alone, "leave
// X here", "look to X", ...), a question to the one person here (or to the
// one spoken to last), a statement to a person ("I found a note", "I am
// Jitka"), and a yes/no question about a thing.  Each is tried on the words
// as typed and on the same words with their short forms written out, without
// the talk around them, without a polite frame, in the present tense ("I took
// the eagle") and without a reason said after the command ("because of the
// sun").  Their phrase lists are data (learner_help_phrases.h); the words the
// help knows are built once per world (learner_help_vocabulary.h).
// A line of several sentences ("Thank you, Pete. Where is the gold?") is
// read a sentence at a time, and "I" in front of a command ("I take the
// rope") is left out; the readings are tried on what remains too.  The help
// reads no more of a line than the rules do (29 words).
// When no reading helps, the reply says what the game did not understand
// (teaching_replies.h).  Everything the rules carry out stays as it is.
// The text is Windows-1250.
#include "engine/clause_outcome.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

namespace help {
class HelpVocabulary;
}

struct NearMiss {
    std::string clause;              // the clause to analyse instead
    std::string shown;               // how the help reads it to the player; empty: no note
    std::optional<std::string> rest; // what the line goes on with instead of its own rest
    bool mustRun = false;            // taken only when the rules carry it out
};

// What the turn knows around the clause.
struct ClauseContext {
    bool afterConjunction = false;       // the clause followed "and" or "then"
    const ClauseRecord* asked = nullptr; // the clause of the line before, when its reply
                                         // asked for a thing ("Which rope do you mean?")
    bool askedAQuestion = false;         // the last reply ends with a question somebody asked
    bool bySentence = true;              // a clause of several sentences may be read one at a time
    std::string previousVerb;            // the verb phrase of the clause before, lower case
    int personSpokenTo = 0;              // the person here the player last spoke to, or 0
    bool beganWithAnd = false;           // the sentence began with "and" ("and the matches?")
};

// The other readings of `clause`, in the order they are tried.
std::vector<NearMiss> nearMisses(std::string_view clause, const ClauseContext& context,
                                 const World& world, const Lexicon& lexicon,
                                 const help::HelpVocabulary& vocabulary);

// A reading made before the rules read the clause, where the rules would
// understand the typed words otherwise than meant: a line in Czech
// (czech_reading.h; the rules would take "se" for southeast), and the
// topic after "ask ... about" and the words after "say", which the rules
// take as they stand ("say red koyote" is not the password).
struct EarlyReading {
    std::string clause;       // what the rules read instead; empty: the clause as typed
    std::string echo;         // the typed words with the note on them
    std::string shown;        // the reading as the echo shows it
    std::string unknownCzech; // a Czech word the game has no English for
};

EarlyReading readBeforeRules(std::string_view clause, const World& world, const Lexicon& lexicon,
                             const help::HelpVocabulary& vocabulary);

// What the echo of a clause read another way says: " (I understood: ...)".
std::string understoodNote(std::string_view shown);

} // namespace qb
