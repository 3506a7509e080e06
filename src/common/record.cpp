// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/record.h"

#include "common/numbers.h"
#include "common/text.h"

namespace qb {

// Cuts single fields out of a one-line record: the tag is searched for and the text after it, up
// to the next slash, is copied out. For "loc:12/hid:1" and "loc:", at is 0, start 4 and end 6,
// giving "12"; "loc:/" gives an empty string, not nullopt.
std::optional<std::string> fieldValue(std::string_view record, std::string_view tag) {
    std::size_t at = findNoCase(record, tag);
    if (at == std::string::npos) return std::nullopt;
    std::size_t start = at + tag.size();
    std::size_t end = record.find('/', start);
    if (end == std::string::npos) end = record.size();
    return std::string(record.substr(start, end - start));
}

std::string fieldText(std::string_view record, std::string_view tag, std::string_view fallback) {
    auto value = fieldValue(record, tag);
    return value ? *value : std::string(fallback);
}

// The fallback covers only a missing tag; an empty value still goes to parseNumber.
int fieldNumber(std::string_view record, std::string_view tag, int fallback) {
    auto value = fieldValue(record, tag);
    return value ? parseNumber(*value) : fallback;
}

bool hasMarker(std::string_view record, std::string_view marker) {
    return containsNoCase(record, marker);
}

FoldedRecord::FoldedRecord(std::string_view record) : record_(record), lower_(lowerCase(record)) {}

std::optional<std::string> FoldedRecord::value(std::string_view tag) const {
    const std::size_t at = find(tag);
    if (at == std::string::npos) return std::nullopt;
    // The position comes from the folded copy but cuts the original, so the value keeps its case.
    const std::size_t start = at + tag.size();
    std::size_t end = record_.find('/', start);
    if (end == std::string_view::npos) end = record_.size();
    return std::string(record_.substr(start, end - start));
}

} // namespace qb
