// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/word_lookup.h"

namespace qb::words {

namespace {

// Collects the stored matches of one word, trying the English search first and the Czech one
// second. Matches are copied out of the lookup's slots, numbered from 1, right after the search
// that found them.
void takeMatches(const DictionaryLookup& lookup, WordResult& result) {
    for (int i = 1; i <= lookup.matchCount(); ++i)
        result.entries.push_back(lookup.slot(i));
}

} // namespace

WordResult lookUpWord(DictionaryLookup& lookup, const std::string& word, bool englishOnly) {
    WordResult result;
    result.word = word;
    std::string box = word;
    if (lookup.search(box, DictDirection::English) == SearchOutcome::EnglishEntry) {
        takeMatches(lookup, result);
        return result;
    }
    if (englishOnly) return result;
    // Kept from the English lookup: the Czech one starts afresh.
    const std::vector<std::string> suggestions = lookup.suggestions();
    // The Czech search starts from the word as given, whatever the first search left in box.
    box = word;
    if (lookup.search(box, DictDirection::CzechEnglish) == SearchOutcome::CzechEntry) {
        result.czech = true;
        takeMatches(lookup, result);
        return result;
    }
    result.suggestions = suggestions;
    return result;
}

} // namespace qb::words
