// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readings of the learner help (learner_help.h): each a named way a
// learner's sentence may mean a command the rules understand, all in one
// table (learner_help_readings.cpp) whose order is the order they are
// tried in.
#include "engine/learner_help.h"
#include "engine/learner_help_vocabulary.h"
#include "language/lexicon.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <vector>

namespace qb::help {

// What every reading looks at: the words of one sentence (lower case,
// without end punctuation) and what the turn knows around it.
struct ReadingInput {
    const std::vector<std::string>& words;
    const ClauseContext& context;
    const World& world;
    const Lexicon& lexicon;
    const HelpVocabulary& vocabulary;
};

using Reading = void (*)(const ReadingInput& in, std::vector<NearMiss>& out);

struct NamedReading {
    const char* name;
    Reading read;
};

// The readings in the order they are tried.
const std::vector<NamedReading>& readings();

// The words with their slips spelt as the vocabulary spells them, where the
// corrector is sure of every one; nothing when there is none, or one it is
// not sure of (a suggestion leaves the clause alone).
// Of two near words a thing within reach is chosen after the verb.
std::optional<std::vector<std::string>> spellingCorrected(const std::vector<std::string>& words,
                                                          const HelpVocabulary& vocabulary,
                                                          const World& world,
                                                          const Lexicon& lexicon);
// Of a correction the corrector is not sure of, the near word that names a
// thing within reach when the other does not, made sure.
std::optional<WordCorrector::Result>
nearestThingInReach(std::optional<WordCorrector::Result> result, const World& world,
                    const Lexicon& lexicon);

// The reading "a whole sentence with a meaning of its own" alone ("what is
// this place" -> "look", "hey joe whats up" -> "talk to joe"), which is
// tried before the words as they stand as well.
void sentenceMeaning(const ReadingInput& in, std::vector<NearMiss>& out);

// Every reading of the sentence, in the table's order.
void readingsOf(const ReadingInput& in, std::vector<NearMiss>& out);

} // namespace qb::help
