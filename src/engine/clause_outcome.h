// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a clause of a typed line ended as it did.  The turn records one
// ClauseRecord per clause it ran; the learner help and the front-ends read
// these records, never the English text of a reply.
#include <string>
#include <vector>

namespace qb {

enum class ClauseOutcome {
    Ran,          // a command line or a built-in verb answered it (a refusal with a reason too)
    UnknownWord,  // a word that is not in the vocabulary: `word`
    ThingNotHere, // the words are known, the thing is not here or not met yet: `word`
    NoScript,     // verb and things understood, but nothing carries it out (generic fallback)
    Ambiguous,    // a noun phrase fits several things: `word` and `candidates`
    NoVerb,       // no verb (the verb-less hint)
};

struct ClauseRecord {
    std::string clause;          // the clause as typed (Windows-1250)
    std::string commandCode;     // the command code it was analysed to; empty when none
    ClauseOutcome outcome = ClauseOutcome::Ran;
    std::string word;            // the unknown word, or the text of the thing concerned
    std::vector<int> candidates; // the items an ambiguous noun phrase fits
    std::string readAs;          // the help's reading that ran instead; empty when none
    std::string suggestion;      // a word the corrector offers without being sure of it
    int item = 0;                // the thing concerned (ThingNotHere), 0 when none is known
    std::string sentence;        // the words as the rules read them (the command echo)
    std::string verb;            // the verb phrase as the rules read it; empty when none
    bool operator==(const ClauseRecord&) const = default;
};

} // namespace qb
