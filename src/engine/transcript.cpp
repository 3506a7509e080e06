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

static std::vector<std::string_view> splitParagraphs(std::string_view text);

// The places where a head may be broken: blanks after its first character,
// outside hidden spans unless they show.
static std::vector<std::size_t> breakBlanks(std::string_view head, bool analysisMode) {
    std::vector<std::size_t> blanks;
    bool hidden = false;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const char c = head[i];
        if (!analysisMode && !hidden && c == '<' && head.find('>', i + 1) != std::string_view::npos)
            hidden = true;
        else if (hidden && c == '>')
            hidden = false;
        else if (c == ' ' && !hidden && i > 0)
            blanks.push_back(i);
    }
    return blanks;
}

// The longest start of `head` that fits, at least one character, not cut
// inside a two-character marker.
static std::size_t fittingPrefix(std::string_view head, const LineFits& fits) {
    std::size_t lo = 1, hi = head.size(); // fits(head[0..lo)) is assumed
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(head.substr(0, mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    auto isMarker = [&](std::size_t at) {
        const std::string_view two = head.substr(at, 2);
        return findNoCase(two, "!i") == 0 || findNoCase(two, "i!") == 0;
    };
    if (lo > 1 && lo < head.size() && isMarker(lo - 1)) --lo;
    return lo;
}

// Where a head that does not fit is cut: the length of the line it keeps and
// where the next line starts (at the blank, which also ends this line).
static std::pair<std::size_t, std::size_t> cutToFit(std::string_view head, const LineFits& fits,
                                                    bool analysisMode) {
    const std::vector<std::size_t> blanks = breakBlanks(head, analysisMode);
    // The last blank whose line (up to and with it) fits: lines grow with
    // their length, so the first from the end that fits.
    auto it = std::find_if(blanks.rbegin(), blanks.rend(),
                           [&](std::size_t blank) { return fits(head.substr(0, blank + 1)); });
    if (it != blanks.rend()) return {*it + 1, *it};
    const std::size_t cut = fittingPrefix(head, fits);
    return {cut, cut};
}

std::vector<std::string> breakReplyToFit(std::string_view reply, const LineFits& fits,
                                         bool analysisMode) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t mark = findNoCase(reply, "!p", pos);
        const std::size_t headEnd = mark == std::string_view::npos ? reply.size() : mark;
        std::size_t next = mark == std::string_view::npos ? reply.size() : mark + 2;
        std::string_view head = reply.substr(pos, headEnd - pos);
        if (!fits(head)) {
            const auto [keep, resume] = cutToFit(head, fits, analysisMode);
            head = head.substr(0, keep);
            next = pos + resume;
        }
        out.emplace_back(head);
        if (next >= reply.size()) break;
        pos = next;
    }
    return out;
}

std::vector<std::string> layoutExchange(std::string_view command, std::string_view reply,
                                        const LineFits& fits, bool analysisMode) {
    std::vector<std::string> lines;
    // A typed line too long for the box goes on over further echo lines.
    std::string_view rest = command;
    for (;;) {
        std::string line = ">" + std::string(rest);
        if (fits(line) || rest.size() <= 1) {
            lines.push_back(std::move(line));
            break;
        }
        const auto [keep, resume] = cutToFit(
            rest, [&](std::string_view s) { return fits(">" + std::string(s)); }, true);
        lines.push_back(">" + std::string(rest.substr(0, keep)));
        rest = rest.substr(resume);
    }
    // Paragraph by paragraph, so that a highlight still open at the end of
    // a line goes on at the start of the next line of its paragraph, over
    // as many lines as it takes.
    std::vector<std::string_view> paragraphs = splitParagraphs(reply);
    if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();
    for (std::string_view paragraph : paragraphs) {
        bool open = false;
        for (auto& line : breakReplyToFit(paragraph, fits, analysisMode)) {
            if (open) line.insert(0, "!i");
            for (std::size_t at = 0; at + 1 < line.size(); ++at) {
                const std::string_view two = std::string_view(line).substr(at, 2);
                if (findNoCase(two, "!i") == 0 || findNoCase(two, "i!") == 0) {
                    open = two[0] == '!';
                    ++at;
                }
            }
            lines.push_back(std::move(line));
        }
    }
    lines.push_back(">  ");
    return lines;
}

// The lines of one exchange: the echo, the reply's lines (a highlight
// that an earlier line opened marked again where it goes on) and the
// separator.
static std::vector<std::string> exchangeLines(const std::string& command,
                                              const std::string& reply) {
    std::vector<std::string> lines;
    lines.push_back(">" + command);
    for (auto& line : breakReply(reply))
        lines.push_back(std::move(line));
    lines.push_back(">  ");
    for (auto& line : lines)
        if (!line.empty() && line[0] != '>' && continuesHighlight(line)) line.insert(0, "!i");
    return lines;
}

void layoutTranscript(const std::array<std::string, kHistorySize>& commands,
                      const std::array<std::string, kHistorySize>& replies, TranscriptCache& cache,
                      TranscriptLayout& layout) {
    TranscriptCache next;
    next.reserve(kHistorySize);
    auto& lines = layout.lines;
    std::size_t count = 0;
    for (int entry = 0; entry < kHistorySize; ++entry) {
        if (commands[entry].empty()) continue;
        if (count >= static_cast<std::size_t>(kTranscriptLineCells)) break;
        auto known = std::find_if(cache.begin(), cache.end(), [&](const LaidOutExchange& e) {
            return e.command == commands[entry] && e.reply == replies[entry];
        });
        if (known != cache.end()) {
            next.push_back(std::move(*known));
            known->command.clear(); // moved from, it matches nothing again
        } else {
            next.push_back(
                {commands[entry], replies[entry], exchangeLines(commands[entry], replies[entry])});
        }
        for (const auto& line : next.back().lines) {
            if (count >= static_cast<std::size_t>(kTranscriptLineCells)) break;
            if (count < lines.size())
                lines[count] = line;
            else
                lines.push_back(line);
            ++count;
        }
    }
    lines.resize(count);
    cache = std::move(next);
    layout.scrollTop = 0;
}

TranscriptLayout layoutTranscript(const std::array<std::string, kHistorySize>& commands,
                                  const std::array<std::string, kHistorySize>& replies) {
    TranscriptCache cache;
    TranscriptLayout layout;
    layoutTranscript(commands, replies, cache, layout);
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
