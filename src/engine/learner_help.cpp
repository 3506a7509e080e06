// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help.h"

#include "common/text.h"
#include "engine/learner_help_readings.h"
#include "engine/learner_help_words.h"

#include <set>

namespace qb {

using namespace help;

// A line is read a sentence at a time here, and only here: the first
// sentence with its readings, the rest of the line handed on as the clauses
// that follow.
std::vector<NearMiss> nearMisses(std::string_view clause, const ClauseContext& context,
                                 const World& world, const Lexicon& lexicon,
                                 const help::HelpVocabulary& vocabulary) {
    std::vector<NearMiss> found;
    clause = withinRulesCaps(clause);
    // Spoken words are the player's own: a clause with quotes is left alone.
    const std::string spaced = " " + std::string(clause);
    for (std::string_view quote : {" \"", " '", " \xB4", " /", " >"})
        if (spaced.find(quote) != std::string::npos) return found;

    // Several sentences: the first one alone, then the rest of the line.
    std::optional<std::string> rest;
    const std::size_t end = context.bySentence ? firstSentenceEnd(clause) : std::string_view::npos;
    if (end != std::string_view::npos) {
        const std::string first(clause.substr(0, end));
        const std::vector<std::string> firstWords = clauseWords(first, lexicon);
        // Only when the first sentence is not cut short by a conjunction anyway.
        if (!firstWords.empty() && joinWords(firstWords) == joinWords(splitClause(first))) {
            rest = std::string(trim(clause.substr(end + 1)));
            clause = clause.substr(0, end);
        }
    }

    const std::vector<std::string> words = clauseWords(clause, lexicon);
    if (words.empty()) return found;
    std::vector<NearMiss> readings;
    if (rest) readings.push_back({std::string(trim(clause)), "", {}}); // the sentence as it stands
    // The short forms written out ("thx", "whats") come first, then the words
    // as typed, then "I take the rope" without "I"; each as it stands and
    // with the readings above.
    std::vector<std::vector<std::string>> variants;
    // With short forms the words as typed are no reading of their own: "u"
    // in "i will help u" is "you", not the way up.
    if (auto written = shortFormsWritten(words))
        variants.push_back(*written);
    else
        variants.push_back(words);
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (variants[k].size() > 1 && variants[k][0] == "i")
            variants.emplace_back(variants[k].begin() + 1, variants[k].end());
    // "please look on my map": the command inside a polite frame, so that
    // the readings see it as it stands.
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (auto bare = withoutFrameBeforeVerb(variants[k])) variants.push_back(*bare);
    // "took the eagle", "am going back to the village": in the present.
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (auto present = presentTense(variants[k], lexicon)) variants.push_back(*present);
    for (const auto& variant : variants) {
        const std::string clause = joinWords(variant);
        readings.push_back({clause, clause, {}});
        readingsOf({variant, context, world, lexicon, vocabulary}, readings);
    }

    const std::string original = joinWords(words);
    std::set<std::string> tried;
    for (NearMiss& miss : readings) {
        if ((!rest && miss.clause == original) || !tried.insert(miss.clause).second) continue;
        miss.rest = rest;
        found.push_back(std::move(miss));
    }
    return found;
}

std::string understoodNote(std::string_view shown) {
    return " (I understood: " + std::string(shown) + ")";
}

} // namespace qb
