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
//
// The lists are buckets of a hash of the key, so a list may also hold lines
// filed under another key: they are tried and fail, as in a whole scan.
// Building costs one pass over the patterns and no sorting (a world holds
// thousands of patterns, and the index is built at every start).
#include "model/script_records.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace qb {

// Lines filed by a 64-bit key hash: for each bucket, its lines in the order
// they were filed.
class LineBuckets {
  public:
    struct Entry {
        std::uint64_t hash;
        int line;
    };
    LineBuckets() = default;
    // `entries` in ascending line order.
    explicit LineBuckets(const std::vector<Entry>& entries);
    // The lines filed under keys of this bucket: ascending, perhaps repeated.
    std::pair<const int*, const int*> lines(std::uint64_t hash) const;

  private:
    std::uint64_t mask_ = 0;
    std::vector<int> offsets_; // bucket b holds lines_[offsets_[b] .. offsets_[b + 1])
    std::vector<int> lines_;
};

class CommandIndex {
  public:
    CommandIndex() = default;
    explicit CommandIndex(const std::vector<CommandLine>& lines);

    // The lines (indices into the decoded command lines) that can match a
    // command with this code and verb number: ascending, each once.
    void candidates(std::string_view commandCode, int verbNumber, std::vector<int>& out) const;

    // The lines that may have a pattern whose first three characters, read
    // as a number, are `verbNumber` (wildcard or not): ascending, each once;
    // every line that has one is among them.
    std::vector<int> linesWithVerb(int verbNumber) const;

    // How many lines the index was built from.
    std::size_t lineCount() const { return lineCount_; }

  private:
    // Made once and shared by the copies of the index, as the lines are.
    struct Buckets {
        LineBuckets byCode; // the folded pattern text
        LineBuckets wildcardsByVerb;
        LineBuckets byVerb;
    };
    std::shared_ptr<const Buckets> buckets_;
    std::size_t lineCount_ = 0;
};

} // namespace qb
