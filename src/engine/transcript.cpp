// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transcript.h"

#include "common/text.h"

#include <algorithm>

namespace qb {

void TranscriptLayout::setScrollTop(int value) {
    scrollTop = std::clamp(value, 0, scrollMaximum());
}

std::vector<std::string> breakReply(std::string_view reply) {
    // One walk over the reply: `pos` is where the current line starts and
    // `mark` the next "!p" at or after it, searched again only once passed.
    std::vector<std::string> out;
    std::size_t pos = 0;
    std::size_t mark = findNoCase(reply, "!p");
    for (;;) {
        if (mark != std::string_view::npos && mark < pos) mark = findNoCase(reply, "!p", pos);
        const std::size_t headEnd = mark == std::string_view::npos ? reply.size() : mark;
        std::size_t next = mark == std::string_view::npos ? reply.size() : mark + 2;
        std::string_view head = reply.substr(pos, headEnd - pos);
        if (static_cast<int>(head.size()) > kReplyLineWidth) {
            // The last blank among the first 85 characters.  A blank in the
            // first place would give the same text back for ever (every
            // reply starts with one), so it does not count: such a head
            // stays whole like one without a blank.
            const std::size_t blank = head.substr(0, kReplyLineWidth).rfind(' ');
            if (blank != std::string_view::npos && blank > 0) {
                // The blank stays at the end of this line and also starts
                // the continuation line.
                head = head.substr(0, blank + 1);
                next = pos + blank;
            }
        }
        out.emplace_back(head);
        if (next >= reply.size()) break;
        pos = next;
    }
    return out;
}

// A highlight that an earlier line opened and this line closes.
static bool continuesHighlight(std::string_view line) {
    const std::size_t close = findNoCase(line, "i!");
    if (close == std::string::npos) return false;
    const std::size_t open = findNoCase(line, "!i");
    return open == std::string::npos || close < open;
}

TranscriptLayout layoutTranscript(const std::array<std::string, kHistorySize>& commands,
                                  const std::array<std::string, kHistorySize>& replies) {
    TranscriptLayout layout;
    auto& lines = layout.lines;
    auto add = [&lines](std::string line) {
        if (static_cast<int>(lines.size()) < kTranscriptLineCells) lines.push_back(std::move(line));
    };
    for (int entry = 0; entry < kHistorySize; ++entry) {
        if (commands[entry].empty()) continue;
        if (static_cast<int>(lines.size()) >= kTranscriptLineCells) break;
        add(">" + commands[entry]);
        for (auto& line : breakReply(replies[entry]))
            add(std::move(line));
        add(">  ");
    }
    for (auto& line : lines)
        if (!line.empty() && line[0] != '>' && continuesHighlight(line)) line.insert(0, "!i");
    layout.scrollTop = 0;
    return layout;
}

std::string removeHiddenSpans(std::string_view text) {
    std::string out(text);
    for (;;) {
        const std::size_t open = out.find('<');
        if (open == std::string::npos) break;
        const std::size_t close = out.find('>', open + 1);
        if (close == std::string::npos) break; // a lone "<" hides nothing
        out.erase(open, close - open + 1);
    }
    return out;
}

// The runs of one paragraph: ordinary text with highlighted spans.
static void paragraphRuns(std::string_view paragraph, std::vector<StyledRun>& runs) {
    auto add = [&runs](RunStyle style, std::string_view text) {
        if (!text.empty()) runs.push_back({style, std::string(text)});
    };
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = findNoCase(paragraph, "!i", pos);
        if (open == std::string::npos) break;
        add(RunStyle::Ordinary, paragraph.substr(pos, open - pos));
        const std::size_t start = open + 2;
        const std::size_t close = findNoCase(paragraph, "i!", start);
        if (close == std::string::npos) {
            add(RunStyle::Highlighted, paragraph.substr(start));
            pos = paragraph.size();
            break;
        }
        add(RunStyle::Highlighted, paragraph.substr(start, close - start));
        pos = close + 2;
    }
    add(RunStyle::Ordinary, paragraph.substr(pos));
}

static std::vector<std::string_view> splitParagraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t mark = findNoCase(text, "!p", pos);
        if (mark == std::string::npos) {
            paragraphs.push_back(text.substr(pos));
            return paragraphs;
        }
        paragraphs.push_back(text.substr(pos, mark - pos));
        pos = mark + 2;
    }
}

StyledLine renderReplyLine(std::string_view line, bool analysisMode) {
    const std::string text = analysisMode ? std::string(line) : removeHiddenSpans(line);
    StyledLine runs;
    for (std::string_view paragraph : splitParagraphs(text)) {
        paragraphRuns(paragraph, runs);
        runs.push_back({RunStyle::ParagraphBreak, "\n"});
    }
    return runs;
}

StyledLine renderTranscriptLine(std::string_view line, bool analysisMode) {
    if (!line.empty() && line[0] == '>') {
        StyledLine runs;
        if (line.size() > 1) runs.push_back({RunStyle::Echo, std::string(line.substr(1))});
        return runs;
    }
    return renderReplyLine(line, analysisMode);
}

std::vector<StyledLine> renderVisibleLines(const TranscriptLayout& layout, bool analysisMode) {
    std::vector<StyledLine> boxes(kVisibleLines);
    for (int box = 0; box < kVisibleLines; ++box) {
        const int k = layout.scrollTop + box;
        if (k >= layout.lineCount()) break;
        boxes[box] = renderTranscriptLine(layout.lines[k], analysisMode);
    }
    return boxes;
}

std::vector<StyledParagraph> renderRoomPanel(std::string_view text) {
    std::vector<StyledParagraph> paragraphs;
    const std::string visible = removeHiddenSpans(text);
    for (std::string_view paragraph : splitParagraphs(visible)) {
        StyledParagraph runs;
        paragraphRuns(paragraph, runs);
        paragraphs.push_back(std::move(runs));
    }
    return paragraphs;
}

std::string plainText(const StyledLine& runs) {
    std::string out;
    for (const auto& run : runs)
        out += run.text;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

} // namespace qb
