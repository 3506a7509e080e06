// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/command_index.h"

#include "common/text.h"

#include <algorithm>
#include <iterator>

namespace qb {
namespace {

// Lines are added in ascending order; a line with two patterns under the
// same key is filed once.
void file(std::vector<int>& lines, int line) {
    if (lines.empty() || lines.back() != line) lines.push_back(line);
}

} // namespace

CommandIndex::CommandIndex(const std::vector<CommandLine>& lines) : lineCount_(lines.size()) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i);
        for (const CommandPattern& pattern : lines[i].patterns) {
            file(byCode_[lowerCase(pattern.text)], line);
            if (pattern.hasWildcard) file(wildcardsByVerb_[pattern.verbNumber], line);
            file(byVerb_[pattern.verbNumber], line);
        }
    }
}

const std::vector<int>& CommandIndex::linesWithVerb(int verbNumber) const {
    static const std::vector<int> none;
    const auto found = byVerb_.find(verbNumber);
    return found == byVerb_.end() ? none : found->second;
}

void CommandIndex::candidates(std::string_view commandCode, int verbNumber,
                              std::vector<int>& out) const {
    out.clear();
    static const std::vector<int> none;
    const auto code = byCode_.find(lowerCase(commandCode));
    const auto verb = wildcardsByVerb_.find(verbNumber);
    const std::vector<int>& exact = code == byCode_.end() ? none : code->second;
    const std::vector<int>& wild = verb == wildcardsByVerb_.end() ? none : verb->second;
    std::set_union(exact.begin(), exact.end(), wild.begin(), wild.end(), std::back_inserter(out));
}

} // namespace qb
