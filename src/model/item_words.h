// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of an item record that the parser, the learner help and the
// world checker look for, decoded once when the world is loaded.
//
// An item answers to a canonical noun when its record holds "nou=" directly
// after a "/" or a ":" and the text from there on begins with the noun,
// without regard to case ("nou=lantern" answers to "lantern" and to
// "lant").  An adjective fits when "adj=" anywhere in the record is followed
// by it the same way.  Both tests read on past the end of the value, as a
// search of the record for "nou=" + noun does.
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// One "nou=" or "adj=" of a record.
struct ItemWordTag {
    std::string word;      // the value up to the next "/" or ":", lower case
    std::string following; // the record from the value on, as written
    // The record holds the tag followed by `prefix` (any case).
    bool beginsWith(std::string_view prefix) const;
    // This "nou=" names the item for `canonicalNoun`: the rule below.
    bool namesNoun(std::string_view canonicalNoun) const {
        return !canonicalNoun.empty() && beginsWith(canonicalNoun);
    }
};

struct ItemWords {
    std::vector<ItemWordTag> nouns;      // each "nou=" after a "/" or a ":"
    std::vector<ItemWordTag> adjectives; // each "adj=", anywhere
    int strayNounTags = 0;               // "nou=" after another character: never found
    bool male = false;                   // "psn:m"
    bool female = false;                 // "psn:f"
    bool twoNouns = false;               // "2nn:1": its name holds two nouns of one object

    // The one rule for "this canonical noun names this item": one of its
    // nouns begins with it.  An empty noun names nothing.
    bool answersToNoun(std::string_view canonicalNoun) const;
    // The record holds "adj=" + `canonicalAdjective` (an empty text: any "adj=").
    bool hasAdjective(std::string_view canonicalAdjective) const;
    bool isPerson() const { return male || female; }
};

ItemWords decodeItemWords(std::string_view record);

} // namespace qb
