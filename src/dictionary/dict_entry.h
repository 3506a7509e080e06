// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One dictionary entry as the result history holds it.  An English match
// fills all six fields from lines 1-6 of its record; a Czech match fills
// the headword (the Czech word), the translation (the English word) and the
// sound field, and leaves the others empty.
#include <string>

namespace qb {

struct DictEntry {
    std::string headword;
    std::string grammarNote;
    std::string translation;
    std::string definition;
    std::string pictureFile;
    std::string soundField;
    // Found as a Czech word (Czech-English mode): shown as a Czech entry.
    bool czech = false;

    bool operator==(const DictEntry&) const = default;
};

} // namespace qb
