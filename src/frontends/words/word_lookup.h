// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking up the words of a selection for the vocabulary manager: the
// English lookup of the dictionary core (word forms, irregular bases), the
// Czech one when the English finds nothing (the game's Czech texts can be
// selected too), and the headwords one edit away when neither finds
// anything (with the lookup's help switched on).
#include "dictionary/dict_entry.h"
#include "dictionary/dictionary_lookup.h"

#include <string>
#include <vector>

namespace qb::words {

struct WordResult {
    std::string word; // Windows-1250, as looked up
    bool czech = false;
    std::vector<DictEntry> entries;
    // Headwords one edit away from a word that finds nothing.
    std::vector<std::string> suggestions;
};

// Every stored match of one word (Windows-1250).  With `englishOnly` no Czech
// lookup is tried (a phrase of several words).
WordResult lookUpWord(DictionaryLookup& lookup, const std::string& word, bool englishOnly = false);

} // namespace qb::words
