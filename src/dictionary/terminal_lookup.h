// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary prompt of the terminal front-end: one typed line is looked
// up and every stored match printed with its translation, definition,
// transcription and irregular forms.
#include "dictionary/dictionary_lookup.h"

#include <string>
#include <string_view>

namespace qb {

// Looks up one line typed at the prompt: English, or Czech-English when it
// starts with "cz " (any case).  `line` is Windows-1250.  The result is
// UTF-8 text for the terminal, one or more lines each ended by "\n" (the
// transcription is printed in IPA, which the code page cannot hold).  An
// empty line gives empty text: the caller returns to the game.
std::string terminalLookup(DictionaryLookup& lookup, std::string_view line);

// The transcription of a sound field as IPA text in UTF-8 ("'teibl" ->
// "ˈteɪbl"); empty when the field holds none.
std::string transcriptionAsIpa(std::string_view soundField);

} // namespace qb
