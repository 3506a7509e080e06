// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paragraph-and-emphasis markup of the story and victory texts: "!p" ends
// a paragraph, "!i" ... "i!" is emphasis.  Markers are found by exact,
// case-sensitive search.  Text is Windows-1250 bytes.
#include <string>
#include <vector>

namespace qb {

struct StoryRun {
    enum class Kind { Normal, Emphasis, ParagraphGap };
    Kind kind;
    std::string text; // empty for ParagraphGap (a line feed in a small font)
    bool operator==(const StoryRun&) const = default;
};

// The runs appended to the story box, in order.  Each paragraph ends with a
// ParagraphGap; a text without "!p" is one paragraph; an "!i" without its
// "i!" emphasises to the end of its paragraph.  Empty text runs are left out.
std::vector<StoryRun> storyRuns(const std::string& markedUp);

} // namespace qb
