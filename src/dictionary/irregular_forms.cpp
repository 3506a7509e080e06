// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/irregular_forms.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

namespace qb {
namespace fs = std::filesystem;

// Turns an irregular-forms text into a map from form to base, and answers look-ups from a parsed
// copy kept per path. The root overload resolves the name, takes the file's stamp and passes both
// to the path overload, which parses again only when the kept stamp differs. Parsing is a single
// pass in which the latest base owns the "+" fields after it.
IrregularForms parseIrregularForms(std::string_view bytes, const std::string& fileName) {
    IrregularForms forms;
    FieldReader reader{std::string(bytes), fileName};
    std::string base; // a form before any base belongs to the empty base
    while (!reader.atEnd()) {
        std::string field;
        try {
            // Blanks after a field are not part of it ("good , +better").
            field = std::string(trimRight(reader.readText()));
        } catch (const DataError&) {
            // The forms gathered before the error are still returned.
            break; // a read error ends the file quietly
        }
        // "go", "+went" stores "went" -> "go", the base keeping its own case. An empty field fails
        // this test and becomes the base itself.
        if (!field.empty() && field[0] == '+') {
            forms.baseOfForm.try_emplace(lowerCase(field.substr(1)), base);
        } else {
            base = field;
        }
    }
    return forms;
}

IrregularLookup IrregularFormsCache::findIrregularBase(const fs::path& root, std::string_view name,
                                                       std::string_view word) {
    auto path = resolvePath(root, name);
    if (!path) return {};
    return findIrregularBase(*path, regularFileStamp(*path), name, word);
}

IrregularLookup IrregularFormsCache::findIrregularBase(const fs::path& path,
                                                       const std::optional<FileStamp>& stamp,
                                                       std::string_view name,
                                                       std::string_view word) {
    IrregularLookup result;
    // Without a stamp, fileFound stays false even if an earlier copy is cached.
    if (!stamp) return result;
    auto it = files_.find(path);
    if (it == files_.end() || it->second.stamp != *stamp) {
        auto bytes = readFileBytes(path);
        if (!bytes) return result;
        Cached cached{*stamp, parseIrregularForms(*bytes, std::string(name))};
        it = files_.insert_or_assign(path, std::move(cached)).first;
    }
    // Set before the search, so a word that is not listed differs from a file that could not be
    // read.
    result.fileFound = true;
    auto hit = it->second.content.baseOfForm.find(lowerCase(word));
    if (hit != it->second.content.baseOfForm.end()) result.base = hit->second;
    return result;
}

} // namespace qb
