// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace qb {
namespace {

// Checks how game text becomes lines and styled runs: replies are broken at a fixed 85 characters
// or by a caller's measure, joined with echo lines into exchanges, stacked into a transcript, and
// finally rendered. Most tests compare against literal strings, so the marks matter: "!p" splits
// paragraphs, "!i" and "i!" enclose a highlight, and "<...>" is a hidden span. Layout keeps these
// marks inside its lines, and rendering turns them into runs. The helpers here build inputs of
// exact length, the measure, and history arrays whose unused entries are empty.
std::string repeat(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

TEST(BreakReply, EightyFiveCharactersStayOnOneLine) {
    const std::string reply = repeat('a', 40) + " " + repeat('b', 44); // 85
    EXPECT_EQ(breakReply(reply), std::vector<std::string>{reply});
}

TEST(BreakReply, EightySixCharactersBreakAtTheLastBlankWhichStartsTheNextLine) {
    // The blank is the 41st character (position 40).
    const std::string reply = repeat('a', 40) + " " + repeat('b', 45); // 86
    // The blank at the break is in both lines: 41 characters in the first and 46 in the second, 87
    // for a reply of 86.
    EXPECT_EQ(breakReply(reply),
              (std::vector<std::string>{repeat('a', 40) + " ", " " + repeat('b', 45)}));
}

TEST(BreakReply, TheTailOfALongParagraphKeepsItsOwnLineBeforeTheNextParagraph) {
    // The first paragraph has 101 characters, so it breaks after 51. Its 51-character tail has
    // room left for "Next one.", which must still not be joined to it.
    const std::string reply = repeat('a', 50) + " " + repeat('b', 50) + "!pNext one.";
    EXPECT_EQ(breakReply(reply), (std::vector<std::string>{repeat('a', 50) + " ",
                                                           " " + repeat('b', 50), "Next one."}));
}

TEST(BreakReply, ParagraphMarksInAnyCaseSplitAndATrailingOneAddsNoLine) {
    EXPECT_EQ(breakReply(" One.!PTwo.!p"), (std::vector<std::string>{" One.", "Two."}));
    // An empty reply still gives one empty line, not an empty list.
    EXPECT_EQ(breakReply(""), std::vector<std::string>{""});
}

TEST(BreakReply, AHeadWithoutUsableBlankStaysWhole) {
    // Every recorded reply starts with a blank; a blank in the first place
    // must not make the break repeat for ever.
    const std::string reply = " " + repeat('x', 100);
    // The blank at a break also starts the rest, so breaking at position 0 would leave the same
    // 101 characters to break again. The line is therefore allowed to exceed 85.
    EXPECT_EQ(breakReply(reply), std::vector<std::string>{reply});
    const std::string noBlank = repeat('y', 120);
    EXPECT_EQ(breakReply(noBlank), std::vector<std::string>{noBlank});
}

// Breaking by what fits, with a measure that counts the characters shown.
LineFits shownAtMost(std::size_t width, bool analysisMode = false) {
    // The width and mode are captured by value because the returned measure outlives this call's
    // parameters.
    return [=](std::string_view line) {
        return plainText(renderTranscriptLine(line, analysisMode)).size() <= width;
    };
}

TEST(BreakReplyToFit, BreaksWhereTheShownTextNoLongerFits) {
    struct Case {
        const char* name;
        std::string reply;
        std::size_t width;
        std::vector<std::string> lines;
    };
    // In the second case " one two " shows 9 characters and adding "three" would make 14, over the
    // width of 10; " three four" has 11, so it breaks again. The markup case shows exactly its
    // width of 14 although 18 characters are stored. The hidden span case shows 8 characters
    // against a width of 7, so it must break, and the blank after ">" is the last one outside the
    // span.
    const std::vector<Case> cases = {
        {"fits whole", " Short reply.", 20, {" Short reply."}},
        {"last fitting blank; it starts the next line",
         " one two three four",
         10,
         {" one two ", " three ", " four"}},
        // Markup takes no room: "!iHIS LIFE.i!" is nine characters shown.
        {"markup is not measured", " ALL !iHIS LIFE.i!", 14, {" ALL !iHIS LIFE.i!"}},
        {"paragraphs start lines", " One.!pTwo two two two", 8, {" One.", "Two two ", " two two"}},
        // The blanks of a hidden span are no place to break: the span would
        // be cut in two and show its halves.
        {"hidden span kept whole", " a <x y z> bbbb", 7, {" a <x y z> ", " bbbb"}},
        // A word wider than the box is broken inside it.
        {"over-long word", " " + repeat('w', 12), 5, {" wwww", "wwwww", "www"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(breakReplyToFit(c.reply, shownAtMost(c.width), false), c.lines) << c.name;
}

TEST(BreakReplyToFit, ACharacterCountMeasureBreaksAsTheEightyFiveCharacterRule) {
    // The first paragraph has 103 characters without markup, so counting stored characters is
    // enough. The last blank within 85 is at position 72, giving lines of 73 and 31 characters.
    const std::string reply =
        " " + repeat('a', 40) + " " + repeat('b', 30) + " " + repeat('c', 30) + "!pNext.";
    auto first85 = [](std::string_view line) { return line.size() <= 85; };
    EXPECT_EQ(breakReplyToFit(reply, first85, true), breakReply(reply));
}

TEST(LayoutExchange, LongEchoAndASpanOverTwoLines) {
    // A long typed line goes on in a second echo line; a highlight opened
    // on one reply line is opened again on the next.
    const auto lines = layoutExchange(
        "read the old newspaper", " I read !iTHE DRY CREEK NEWSi! now.", shownAtMost(14), false);
    EXPECT_EQ(lines, (std::vector<std::string>{">read the old ", "> newspaper", " I read !iTHE ",
                                               "!i DRY CREEK ", "!i NEWSi! now.", ">  "}));
}

std::array<std::string, kHistorySize> history(std::initializer_list<std::string> entries) {
    // The braces leave the entries not given as empty strings, which layoutTranscript skips. The
    // list must not hold more than kHistorySize entries, as the index is not checked.
    std::array<std::string, kHistorySize> out{};
    int i = 0;
    for (const auto& e : entries)
        out[i++] = e;
    return out;
}

TEST(LayoutTranscript, OneShortExchangeIsThreeLinesWithoutScrollBar) {
    auto layout = layoutTranscript(history({"look"}), history({" I look around."}));
    EXPECT_EQ(layout.lines, (std::vector<std::string>{">look", " I look around.", ">  "}));
    EXPECT_FALSE(layout.scrollBarVisible());
}

TEST(LayoutTranscript, ThirteenLinesShowTheScrollBarThatCannotMove) {
    // Each exchange of a two-paragraph reply takes four lines: 4 + 4 + 4 + 1
    // would need a fourth; three exchanges and one more line make 13.
    auto layout =
        layoutTranscript(history({"a", "b", "c"}), history({" 1!p2", " 1!p2", " 1!p2!p3!p4"}));
    // An exchange is its echo, its paragraphs and the closing ">  ", so this makes 4 + 4 + 6
    // lines; one paragraph fewer below makes 4 + 4 + 5.
    ASSERT_EQ(layout.lineCount(), 14);
    layout = layoutTranscript(history({"a", "b", "c"}), history({" 1!p2", " 1!p2", " 1!p2!p3"}));
    ASSERT_EQ(layout.lineCount(), 13);
    EXPECT_TRUE(layout.scrollBarVisible());
    EXPECT_EQ(layout.scrollMaximum(), 0);
    // A position beyond the maximum is brought back to it, here from 5 to 0.
    layout.setScrollTop(5);
    EXPECT_EQ(layout.scrollTop, 0);
}

TEST(LayoutTranscript, EntriesWithoutCommandAreSkippedAndOldestLinesAreCutAt101) {
    std::array<std::string, kHistorySize> commands{}, replies{};
    std::string longReply = "paragraph";
    for (int p = 0; p < 7; ++p)
        longReply += "!pparagraph";
    for (int i = 0; i < kHistorySize; ++i) {
        commands[i] = "command " + std::to_string(i);
        replies[i] = longReply; // 1 + 8 + 1 = 10 lines an exchange
    }
    // Only the command is emptied; the reply stays, so it is the missing command that makes the
    // entry be skipped.
    commands[3].clear();
    auto layout = layoutTranscript(commands, replies);
    EXPECT_EQ(layout.lineCount(), kTranscriptLineCells);
    EXPECT_EQ(layout.lines[0], ">command 0");
    EXPECT_EQ(layout.lines[30], ">command 4"); // entry 3 left no lines
    // Entry 11 starts at (11 - 1) * 10 = 100, the last line kept, so only its echo survives the
    // cut.
    EXPECT_EQ(layout.lines[100], ">command 11");
    EXPECT_EQ(layout.scrollMaximum(), kTranscriptLineCells - kVisibleLines);
}

// A game lays out its history after every turn through one cache: the
// layout is always the one made from nothing.  The history moves down one
// entry a turn, repeats exchanges, is undone (moves back up), fills past
// the 101 lines and is replaced (a loaded game).
TEST(LayoutTranscript, ACacheOfEarlierLayoutsChangesNothing) {
    const std::string highlight =
        " I see !i" + repeat('a', 40) + " " + repeat('b', 50) + "i! here.";
    std::string longReply = " paragraph";
    for (int p = 0; p < 9; ++p)
        longReply += "!pparagraph " + std::to_string(p);
    const std::vector<std::pair<std::string, std::string>> turns = {
        {"look", " I look around."},
        {"look", " I look around."},
        {"x lamp", highlight},
        {"wait", longReply},
        {"wait", longReply},
        {"look", " I look around."},
        {"i", " I have !inothing i!at all."}};
    std::array<std::string, kHistorySize> commands{}, replies{};
    // The cache and the layout live through all the checks, so anything stale left by one turn
    // would show up in a later comparison.
    TranscriptCache cache;
    TranscriptLayout cached;
    auto check = [&](const std::string& when) {
        // Scrolling away first lets the check below see that a new layout returns to the top. It
        // has an effect only when the earlier layout is long enough to scroll.
        cached.setScrollTop(3);
        layoutTranscript(commands, replies, cache, cached);
        const TranscriptLayout fresh = layoutTranscript(commands, replies);
        EXPECT_EQ(cached.lines, fresh.lines) << when;
        EXPECT_EQ(cached.scrollTop, 0) << when;
    };
    std::vector<
        std::pair<std::array<std::string, kHistorySize>, std::array<std::string, kHistorySize>>>
        before;
    for (int round = 0; round < 5; ++round)
        for (const auto& [command, reply] : turns) {
            // The copy is taken before the turn is entered, so the last element is always the
            // state that undoing the newest turn must restore.
            before.emplace_back(commands, replies);
            // Moving from the back shifts each entry before its place is overwritten. The oldest
            // entry drops out and entry 0 is free for the new turn.
            std::move_backward(commands.begin(), commands.end() - 1, commands.end());
            std::move_backward(replies.begin(), replies.end() - 1, replies.end());
            commands[0] = command;
            replies[0] = reply;
            check("after " + command + " in round " + std::to_string(round));
        }
    for (int undo = 0; undo < 3; ++undo) {
        // The arrays are assigned before the pop, which destroys the element they are taken from.
        std::tie(commands, replies) = before.back();
        before.pop_back();
        check("after undo " + std::to_string(undo));
    }
    commands = history({"load", "", "x lamp"});
    // "x lamp" was laid out earlier with another reply, so reusing lines by command alone would
    // fail here.
    replies = history({" Loaded.", " skipped", highlight + "!p" + highlight});
    check("after a load");
}

TEST(LayoutTranscript, AHighlightBrokenOverTwoLinesIsHighlightedOnBoth) {
    const std::string reply = " I see !i" + repeat('a', 40) + " " + repeat('b', 50) + "i! here.";
    auto layout = layoutTranscript(history({"look"}), history({reply}));
    ASSERT_EQ(layout.lineCount(), 4);
    EXPECT_EQ(layout.lines[2], "!i " + repeat('b', 50) + "i! here.");
    auto runs = renderTranscriptLine(layout.lines[2], false);
    // Stops the test before the runs are indexed, while allowing further runs after the two
    // compared.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0], (StyledRun{RunStyle::Highlighted, " " + repeat('b', 50)}));
    EXPECT_EQ(runs[1], (StyledRun{RunStyle::Ordinary, " here."}));
}

TEST(RenderLine, EchoLinesLoseOnlyTheFirstMark) {
    EXPECT_EQ(renderTranscriptLine(">>look", false), (StyledLine{{RunStyle::Echo, ">look"}}));
    // A bare mark yields no runs at all, not one empty echo run.
    EXPECT_TRUE(renderTranscriptLine(">", false).empty());
}

TEST(RenderLine, HiddenSpansAndHighlights) {
    struct Case {
        const char* line;
        bool analysis;
        StyledLine runs;
    };
    // Ends the last paragraph too, so "one!ptwo" yields two of them.
    const StyledRun br{RunStyle::ParagraphBreak, "\n"};
    // A highlight mark works in either case, and an unclosed one lasts to the end of the line. In
    // analysis mode the hidden span stays in the text, brackets included.
    const Case cases[] = {
        {"a <hidden>b", false, {{RunStyle::Ordinary, "a b"}, br}},
        {"a <hidden>b", true, {{RunStyle::Ordinary, "a <hidden>b"}, br}},
        {"a < b", false, {{RunStyle::Ordinary, "a < b"}, br}}, // a lone "<" hides nothing
        {"x !Iy", false, {{RunStyle::Ordinary, "x "}, {RunStyle::Highlighted, "y"}, br}},
        {"!iai!b!ic",
         false,
         {{RunStyle::Highlighted, "a"},
          {RunStyle::Ordinary, "b"},
          {RunStyle::Highlighted, "c"},
          br}},
        {"one!ptwo", false, {{RunStyle::Ordinary, "one"}, br, {RunStyle::Ordinary, "two"}, br}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(renderReplyLine(c.line, c.analysis), c.runs) << c.line;
}

TEST(RenderRoomPanel, HighlightsEndWithTheirParagraphAndHiddenSpansAlwaysGo) {
    auto panel = renderRoomPanel("Room <secret>text.!pI notice !ia lamp.!pI can go !inorthi!.");
    ASSERT_EQ(panel.size(), 3u);
    EXPECT_EQ(panel[0], (StyledParagraph{{RunStyle::Ordinary, "Room text."}}));
    EXPECT_EQ(panel[1], (StyledParagraph{{RunStyle::Ordinary, "I notice "},
                                         {RunStyle::Highlighted, "a lamp."}}));
    EXPECT_EQ(panel[2], (StyledParagraph{{RunStyle::Ordinary, "I can go "},
                                         {RunStyle::Highlighted, "north"},
                                         {RunStyle::Ordinary, "."}}));
}

} // namespace
} // namespace qb
