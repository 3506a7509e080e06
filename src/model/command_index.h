// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which command lines a command can match, found without reading every line.
//
// A pattern matches a command in one of two ways (engine/script_conditions.h):
// it equals the command code without regard to case, or it holds a wildcard
// ("hre", "inv", "any") and its verb number equals the command's.  So every
// line is filed under the case-folded text of each of its patterns, and a
// line with a wildcard pattern also under that pattern's verb number.  The
// lines that can match a command are the union of the two lists its code and
// its verb number name; a line in neither list matches no pattern of it.
// The union is given in ascending line order, the order in which the lines
// are tried, so the first line that answers is the one a scan of the whole
// file would find.
#include "model/script_records.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb {

class CommandIndex {
  public:
    CommandIndex() = default;
    explicit CommandIndex(const std::vector<CommandLine>& lines);

    // The lines (indices into the decoded command lines) that can match a
    // command with this code and verb number: ascending, each once.
    void candidates(std::string_view commandCode, int verbNumber, std::vector<int>& out) const;

    // The lines with a pattern whose first three characters, read as a
    // number, are `verbNumber` (wildcard or not): ascending, each once.
    const std::vector<int>& linesWithVerb(int verbNumber) const;

    // How many lines the index was built from.
    std::size_t lineCount() const { return lineCount_; }

  private:
    std::unordered_map<std::string, std::vector<int>> byCode_; // folded pattern text
    std::unordered_map<int, std::vector<int>> wildcardsByVerb_;
    std::unordered_map<int, std::vector<int>> byVerb_;
    std::size_t lineCount_ = 0;
};

} // namespace qb
