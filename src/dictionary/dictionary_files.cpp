// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_files.h"

namespace qb {

// A word without a letter file gives an empty list, which callers can't tell from a file without a
// match.
std::vector<const DictEntry*> DictionaryFiles::scan(DictLanguage language, std::string_view word) {
    auto file = findLetterFile(root_, language, word);
    if (!file) return {};
    return letters_.matches(*file, language, word);
}

// The caller borrows the returned pointer and must check it for nullptr.
const LetterFile* DictionaryFiles::letterFile(DictLanguage language, std::string_view word) {
    auto file = findLetterFile(root_, language, word);
    if (!file) return nullptr;
    return letters_.load(*file, language);
}

} // namespace qb
