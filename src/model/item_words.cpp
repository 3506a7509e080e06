// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/item_words.h"

#include "common/record.h"
#include "common/text.h"

#include <algorithm>

namespace qb {

bool ItemWordTag::beginsWith(std::string_view prefix) const {
    return startsWithNoCase(following, prefix);
}

bool ItemWords::answersToNoun(std::string_view canonicalNoun) const {
    return std::any_of(nouns.begin(), nouns.end(),
                       [&](const ItemWordTag& noun) { return noun.namesNoun(canonicalNoun); });
}

bool ItemWords::hasAdjective(std::string_view canonicalAdjective) const {
    return std::any_of(adjectives.begin(), adjectives.end(), [&](const ItemWordTag& adjective) {
        return adjective.beginsWith(canonicalAdjective);
    });
}

namespace {

// `from` is the position just after the "=". When the tag closes the record, `from` equals its
// length, which substr accepts, so both texts come out empty rather than throwing.
ItemWordTag tagAt(std::string_view record, std::size_t from) {
    const std::size_t end = record.find_first_of("/:", from);
    const std::string_view word =
        record.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    return {lowerCase(word), std::string(record.substr(from))};
}

} // namespace

ItemWords decodeItemWords(std::string_view record) {
    ItemWords words;
    // The search resumes one character after each hit, so a record with several nouns yields one
    // tag for each, in written order.
    for (std::size_t at = findNoCase(record, "nou="); at != std::string_view::npos;
         at = findNoCase(record, "nou=", at + 1)) {
        // Position 0 has no character before it, so it is tested first; a record that opens with
        // "nou=" counts as stray. In "/nou=lamp/xnou=oil" only "lamp" becomes a noun and the count
        // rises to 1.
        if (at > 0 && (record[at - 1] == '/' || record[at - 1] == ':'))
            words.nouns.push_back(tagAt(record, at + 4));
        else
            ++words.strayNounTags;
    }
    // No check of the preceding character here, unlike the nouns.
    for (std::size_t at = findNoCase(record, "adj="); at != std::string_view::npos;
         at = findNoCase(record, "adj=", at + 1))
        words.adjectives.push_back(tagAt(record, at + 4));
    words.male = hasMarker(record, "psn:m");
    words.female = hasMarker(record, "psn:f");
    words.twoNouns = hasMarker(record, "2nn:1");
    return words;
}

} // namespace qb
