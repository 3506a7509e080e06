// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_files.h"

#include "common/paths.h"

namespace qb {

// Looks words up in the dictionary files: each query gets a path and a current stamp from find,
// then hands both to a cache of parsed files. A query whose file is not found ends with an empty
// or null result.
std::optional<DictionaryFiles::Found> DictionaryFiles::find(const std::string& name) {
    if (auto known = resolved_.find(name); known != resolved_.end()) {
        if (auto stamp = regularFileStamp(known->second)) return Found{known->second, *stamp};
        // The stale entry must go, because emplace below would not replace a path already stored
        // under this name.
        resolved_.erase(known);
    }
    auto path = resolvePath(root_, name);
    if (!path) return std::nullopt;
    auto stamp = regularFileStamp(*path);
    if (!stamp) return std::nullopt;
    // Reached only for a regular file, so a missing one is resolved afresh on the next call.
    resolved_.emplace(name, *path);
    return Found{std::move(*path), *stamp};
}

std::vector<const DictEntry*> DictionaryFiles::scan(DictLanguage language, std::string_view word) {
    const auto name = letterFileName(language, word);
    if (!name) return {};
    const auto file = find(*name);
    if (!file) return {};
    return letters_.matches(file->path, file->stamp, language, word);
}

const LetterFile* DictionaryFiles::letterFile(DictLanguage language, std::string_view word) {
    const auto name = letterFileName(language, word);
    if (!name) return nullptr;
    const auto file = find(*name);
    if (!file) return nullptr;
    return letters_.load(file->path, file->stamp, language);
}

IrregularLookup DictionaryFiles::irregularBase(std::string_view fileName, std::string_view word) {
    const auto file = find(std::string(fileName));
    if (!file) return {};
    return irregular_.findIrregularBase(file->path, file->stamp, fileName, word);
}

} // namespace qb
