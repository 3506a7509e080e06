// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The transcript and the room panel as text to paint.
//
// Both are filled from plain strings with a small inline markup, matched
// without regard to case:
//   "!p"        paragraph break
//   "!i" "i!"   highlighted span; without "i!" it runs to the end of its
//               paragraph (in the transcript: to the end of its line)
//   "<" ... ">" hidden span, removed before display; the transcript shows it
//               unchanged in analysis mode, the room panel always removes it.
//               A "<" with no ">" after it hides nothing and shows as typed.
//   ">"         at the start of a transcript line: a command echo line
//
// The history (newest entry first) is laid out into at most 101 lines; a
// screen shows 13 of them from `scrollTop`.  Painting is a list of styled
// runs, so a screen only sets a font and a colour per run.
#include "model/world.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

constexpr int kTranscriptLineCells = 101; // transcriptLines 0..100
constexpr int kVisibleLines = 13;         // the line boxes rtbTx(0..12)
constexpr int kReplyLineWidth = 85;       // a reply paragraph is broken after 85 characters
constexpr int kScrollLargeChange = 12;

enum class RunStyle {
    Ordinary,       // 13 pt bold, colour (123, 94, 64)
    Highlighted,    // 13 pt bold, colour (64, 0, 0)
    Echo,           // Arial 11 pt bold, colour (128, 128, 128)
    ParagraphBreak, // a line feed in a 1 pt font; text is "\n"
};

struct StyledRun {
    RunStyle style;
    std::string text; // Windows-1250

    bool operator==(const StyledRun&) const = default;
};

using StyledLine = std::vector<StyledRun>;      // one line box
using StyledParagraph = std::vector<StyledRun>; // one room-panel paragraph (no break run)

// The laid-out transcript.  Lines are kept exactly as the layout made them
// (markup included), except that a line whose highlight was opened on an
// earlier line gets "!i" put in front when it is laid out.
struct TranscriptLayout {
    std::vector<std::string> lines; // transcriptLines 0..count-1, at most 101
    int scrollTop = 0;

    int lineCount() const { return static_cast<int>(lines.size()); }
    // The scroll bar shows from 13 lines on, with minimum 0, this maximum and
    // a large change of 12.
    bool scrollBarVisible() const { return lineCount() >= kVisibleLines; }
    int scrollMaximum() const { return scrollBarVisible() ? lineCount() - kVisibleLines : 0; }
    // Moves the view (clamped to 0..scrollMaximum()).
    void setScrollTop(int value);
};

// Lays out the history (entries 0..19, 0 newest; entries with an empty
// command are skipped): an echo line ">" + command, the reply broken into
// lines, and a separator line ">  ".  When the history needs more than 101
// lines, the oldest lines are the ones left out.
TranscriptLayout layoutTranscript(const std::array<std::string, kHistorySize>& commands,
                                  const std::array<std::string, kHistorySize>& replies);

// The lines of the exchanges of the last layout, so that the next one
// breaks only the replies that are new (each turn adds one exchange and
// moves the others down).  The layout is the same as without it.
struct LaidOutExchange {
    std::string command;
    std::string reply;
    std::vector<std::string> lines; // echo, reply lines and separator
};
using TranscriptCache = std::vector<LaidOutExchange>;
// Lays the history out into `layout`, whose lines' storage it reuses.
void layoutTranscript(const std::array<std::string, kHistorySize>& commands,
                      const std::array<std::string, kHistorySize>& replies, TranscriptCache& cache,
                      TranscriptLayout& layout);

// The reply lines of one reply (without echo and separator): exposed for
// tests of the 85-character rule.
std::vector<std::string> breakReply(std::string_view reply);

// Whether a reply line (with its markup, as stored) fits the line box.
using LineFits = std::function<bool(std::string_view line)>;

// A reply broken into lines by what fits: each paragraph ("!p") starts a
// line; a line that does not fit is broken at its last blank whose head still
// fits (the blank ends that line and starts the next, as in breakReply).
// Blanks inside a hidden span do not count unless `analysisMode` shows the
// span.  A word too wide for the box on its own is broken inside it, so that
// no line runs past the box.
std::vector<std::string> breakReplyToFit(std::string_view reply, const LineFits& fits,
                                         bool analysisMode);

// The lines of one exchange: the echo line, the reply broken by `fits`, and
// the separator line; a line whose highlight an earlier line of the reply
// opened gets "!i" put in front.
std::vector<std::string> layoutExchange(std::string_view command, std::string_view reply,
                                        const LineFits& fits, bool analysisMode);

// Removes every "<" ... ">" span ("<" with no ">" after it stays).
std::string removeHiddenSpans(std::string_view text);

// Paints one stored transcript line: an echo line is one Echo run of the
// text after its ">"; a reply line goes through renderReplyLine.
StyledLine renderTranscriptLine(std::string_view line, bool analysisMode);
// A reply line: hidden spans removed unless in analysis mode; each
// paragraph's ordinary and highlighted runs followed by a ParagraphBreak run.
// Empty runs are left out.
StyledLine renderReplyLine(std::string_view line, bool analysisMode);

// The 13 line boxes from `scrollTop` (boxes beyond the last line are empty).
std::vector<StyledLine> renderVisibleLines(const TranscriptLayout& layout, bool analysisMode);

// The room panel: hidden spans always removed, one entry per paragraph
// ("!p"), highlights running at most to the end of their paragraph.
std::vector<StyledParagraph> renderRoomPanel(std::string_view text);

// The runs as plain text without markup (for logs, terminals and tests):
// paragraphs joined with "\n".
std::string plainText(const StyledLine& runs);

} // namespace qb
