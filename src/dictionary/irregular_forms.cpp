// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/irregular_forms.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

namespace qb {
namespace fs = std::filesystem;

// Walks the fields once and carries the current base along: "go", "+went", "+gone" puts "went" and
// "gone" in the map, both with base "go". The form is folded to lower case, the base keeps its
// spelling. An empty field counts as a base too, so the forms after it map to the empty string
// until another base comes.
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
        if (!field.empty() && field[0] == '+') {
            forms.baseOfForm.try_emplace(lowerCase(field.substr(1)), base);
        } else {
            base = field;
        }
    }
    return forms;
}

// Answers from the parsed copy in files_ and parses only when that copy is missing or stale. Each
// early return leaves fileFound false; a file that was read but does not list the word gives
// fileFound true and no base.
IrregularLookup IrregularFormsCache::findIrregularBase(const fs::path& root, std::string_view name,
                                                       std::string_view word) {
    IrregularLookup result;
    auto path = resolvePath(root, name);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return result;
    const auto time = fs::last_write_time(*path, ec);
    // The size is not asked for after a failed time, since a successful call would clear ec and
    // hide that first error.
    const auto size = ec ? 0 : fs::file_size(*path, ec);
    if (ec) return result;
    auto it = files_.find(*path);
    if (it == files_.end() || it->second.time != time || it->second.size != size) {
        auto bytes = readFileBytes(*path);
        if (!bytes) return result;
        Cached cached{time, size, parseIrregularForms(*bytes, std::string(name))};
        it = files_.insert_or_assign(*path, std::move(cached)).first;
    }
    result.fileFound = true;
    auto hit = it->second.content.baseOfForm.find(lowerCase(word));
    if (hit != it->second.content.baseOfForm.end()) result.base = hit->second;
    return result;
}

} // namespace qb
