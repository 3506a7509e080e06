// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/files.h"
#include "common/rtf_reader.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace qb {
namespace {

// Feeds small RTF documents to readRtf() and checks the paragraphs, runs, styles and spacing that
// come back. Tables of cases cover text and character styles, then further tests cover paragraph
// format, damaged input, very deep nesting and random token mixtures. Text checks go through
// paragraphTexts(), which drops the styles, while the style tests look at the runs themselves.
// Damaged input must still give a document holding the text that could be read.
std::vector<std::string> paragraphTexts(const RtfDocument& doc) {
    std::vector<std::string> out;
    for (const auto& p : doc.paragraphs)
        out.push_back(p.plainText());
    return out;
}

// Walks from lead byte to lead byte and checks the continuation bytes between them. For C4 8D, C4
// >> 5 is 6, so one more byte must follow, and 8D & C0 is 80, so it fits.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A stray continuation byte such as 8D matches none of the lead patterns and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The test for -1 comes first because i is unsigned and adding a negative number to it
        // would wrap. i + extra is the index of the character's last byte, so it must stay below
        // the size.
        if (extra < 0 || i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += 1 + extra;
    }
    return true;
}

// The text each paragraph holds, for one control word or situation each.
TEST(RtfReader, TextOfEachConstruct) {
    struct Case {
        const char* what;
        std::string rtf;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"plain words", R"({\rtf1 Hello, partner})", {"Hello, partner"}},
        {"par ends a paragraph, an empty one too",
         R"({\rtf1 one\par\par two\par})",
         {"one", "", "two"}},
        {"line breaks inside one paragraph", R"({\rtf1 one\line two})", {"one\ntwo"}},
        {"tab", R"({\rtf1 a\tab b})", {"a\tb"}},
        {"line ends in the file are not text", "{\\rtf1 a\r\nb\nc}", {"abc"}},
        {"backslash and line end is a paragraph", "{\\rtf1 a\\\r\nb}", {"a", "b"}},
        {"hex escape in Windows-1250",
         R"({\rtf1\ansi\ansicpg1250 \'e8\'9a\'f8\'ed})",
         {"\xC4\x8D\xC5\xA1\xC5\x99\xC3\xAD"}}, // čšří
        {"Windows-1250 when no code page is named", R"({\rtf1 \'e8})", {"\xC4\x8D"}},
        {"hex escape in Windows-1252",
         R"({\rtf1\ansi\ansicpg1252 \'e8\'80})",
         {"\xC3\xA8\xE2\x82\xAC"}}, // è€
        {"unicode with its fallback", R"({\rtf1 \u269?x})", {"\xC4\x8Dx"}},
        {"unicode fallback as a hex escape", R"({\rtf1 \u269\'e8 x})", {"\xC4\x8D x"}},
        {"uc2 skips two", R"({\rtf1\uc2 \u269 ab c})", {"\xC4\x8D c"}},
        {"uc0 skips none", R"({\rtf1\uc0 \u269 x})", {"\xC4\x8Dx"}},
        {"negative unicode and a surrogate pair",
         R"({\rtf1 \u-10179?\u-8704?})",
         {"\xF0\x9F\x98\x80"}}, // U+1F600
        {"lone surrogate", R"({\rtf1 \u-10179?x})", {"\xEF\xBF\xBDx"}},
        {"fallback ends with the group",
         R"({\rtf1\uc3 {\u269 a}bc})",
         {"\xC4\x8D"
          "bc"}},
        {"escaped braces and backslash", R"({\rtf1 \{a\}\\})", {"{a}\\"}},
        {"non-breaking space, optional and non-breaking hyphen",
         R"({\rtf1 a\~b\-c\_d})",
         {"a bc-d"}},
        {"named characters",
         R"({\rtf1 \emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
         {"\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"}},
        {"skipped destinations",
         R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\*\generator Foo 1.0;}{\info{\title T}})"
         R"({\stylesheet{\s0 Normal;}}{\pict\wmetafile8 0102ab}{\*\unknown x}Text})",
         {"Text"}},
        {"unknown control words", R"({\rtf1\foo12\bar-3 text\baz})", {"text"}},
        {"binary data skipped", R"({\rtf1 a\bin4 }{\}b})", {"ab"}},
        {"control word delimiter is one blank", R"({\rtf1\b  two})", {" two"}},
        {"not RTF: plain lines",
         "first line\r\nsecond \xE8\r\n",
         {"first line", "second \xC4\x8D"}},
        {"empty input", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paragraphTexts(readRtf(c.rtf)), c.paragraphs) << c.what;
}

// The defaults are the style of text with nothing set, 24 half-points being 12 point, so a case
// spells out just the fields up to the last one that differs.
struct RunExpect {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    std::optional<RtfColour> colour = std::nullopt;
};

// The style of each run of a one-paragraph document.
TEST(RtfReader, CharacterStyles) {
    // The semicolon straight after \colortbl closes an empty entry 0, which makes brown number 1
    // and red number 2.
    const std::string table = R"({\colortbl ;\red123\green94\blue64;\red64\green0\blue0;})";
    const RtfColour brown{123, 94, 64}, red{64, 0, 0};
    // Neighbouring text of equal style is expected as one run, which is why "c" and "d" come back
    // as "cd" once both have no colour. \fs without a number goes back to 24, and one that is too
    // large is held at kRtfMaxHalfPoints.
    struct Case {
        const char* what;
        std::string rtf;
        std::vector<RunExpect> runs;
    } cases[] = {
        {"bold on and off", R"({\rtf1 a\b b\b0 c})", {{"a"}, {"b", true}, {"c"}}},
        {"italic on and off", R"({\rtf1 \i a\i0 b})", {{"a", false, true}, {"b"}}},
        {"underline, ul0 and ulnone",
         R"({\rtf1 \ul a\ul0 b\ul c\ulnone d})",
         {{"a", false, false, true}, {"b"}, {"c", false, false, true}, {"d"}}},
        {"font size",
         R"({\rtf1 \fs32 a\fs b\fs100000 c})",
         {{"a", false, false, false, 32}, {"b"}, {"c", false, false, false, kRtfMaxHalfPoints}}},
        {"colours from the table",
         "{\\rtf1" + table + R"(\cf1 a\cf2 b\cf0 c\cf9 d})",
         {{"a", false, false, false, 24, brown},
          {"b", false, false, false, 24, red},
          {"cd"}}}, // \cf0 is the table's "auto" entry, \cf9 is not in it
        {"plain resets the characters",
         "{\\rtf1" + table + R"(\b\i\ul\fs40\cf2 a\plain b})",
         {{"a", true, true, true, 40, red}, {"b"}}},
        {"nested groups restore",
         R"({\rtf1 a{\b b{\i c}d}e})",
         {{"a"}, {"b", true}, {"c", true, true}, {"d", true}, {"e"}}},
    };
    for (const auto& c : cases) {
        const RtfDocument doc = readRtf(c.rtf);
        // The loop below indexes both lists with the same i, so this check and the one on the run
        // count must end the test on a mismatch.
        ASSERT_EQ(doc.paragraphs.size(), 1u) << c.what;
        const auto& runs = doc.paragraphs[0].runs;
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const RunExpect& e = c.runs[i];
            EXPECT_EQ(runs[i].text, e.text) << c.what << " run " << i;
            EXPECT_EQ(runs[i].style.bold, e.bold) << c.what << " run " << i;
            EXPECT_EQ(runs[i].style.italic, e.italic) << c.what << " run " << i;
            EXPECT_EQ(runs[i].style.underline, e.underline) << c.what << " run " << i;
            EXPECT_EQ(runs[i].style.halfPoints, e.halfPoints) << c.what << " run " << i;
            EXPECT_EQ(runs[i].style.colour, e.colour) << c.what << " run " << i;
        }
    }
}

TEST(RtfReader, ParagraphFormat) {
    // \qr stands after the words of the second paragraph and still applies to all of it, replacing
    // the centring carried over from the first. The last paragraph has no \par and takes \qj from
    // the end of the input.
    const RtfDocument doc =
        readRtf(R"({\rtf1\qc centred\par right is kept\qr\par\pard left\par\qj even})");
    ASSERT_EQ(doc.paragraphs.size(), 4u);
    // A paragraph takes the alignment in force at its end.
    EXPECT_EQ(doc.paragraphs[0].align, RtfAlign::Centre);
    EXPECT_EQ(doc.paragraphs[1].align, RtfAlign::Right);
    EXPECT_EQ(doc.paragraphs[2].align, RtfAlign::Left);
    EXPECT_EQ(doc.paragraphs[3].align, RtfAlign::Justify);
    const RtfDocument spaced = readRtf(R"({\rtf1\sb60\sa120 a\par\sa99999 b\par\pard c\par})");
    ASSERT_EQ(spaced.paragraphs.size(), 3u);
    EXPECT_EQ(spaced.paragraphs[0].spaceBefore, 60);
    EXPECT_EQ(spaced.paragraphs[0].spaceAfter, 120);
    // 99999 is held at the upper limit rather than ignored or kept.
    EXPECT_EQ(spaced.paragraphs[1].spaceAfter, kRtfMaxParagraphSpace);
    // \pard clears the spacing set by the earlier paragraphs, which would otherwise carry on into
    // this one.
    EXPECT_EQ(spaced.paragraphs[2].spaceBefore, 0);
    EXPECT_EQ(spaced.paragraphs[2].spaceAfter, 0);
    // \pard belongs to the group: closing it brings back the centring.
    const RtfDocument grouped = readRtf(R"({\rtf1\qc {\pard a\par}b\par})");
    // The \par for "a" lies inside the group, so that paragraph ends while \pard is in force; "b"
    // ends after the closing brace.
    ASSERT_EQ(grouped.paragraphs.size(), 2u);
    EXPECT_EQ(grouped.paragraphs[0].align, RtfAlign::Left);
    EXPECT_EQ(grouped.paragraphs[1].align, RtfAlign::Centre);
}

TEST(RtfReader, HostileInputGivesWhatCouldBeRead) {
    struct Case {
        const char* what;
        std::string rtf;
        std::vector<std::string> paragraphs;
    } cases[] = {
        {"groups never closed", R"({\rtf1 {\b bold {\i more)", {"bold more"}},
        {"closing braces that close nothing", R"({\rtf1 a}}} b})", {"a b"}},
        {"cut inside a hex escape", "{\\rtf1 ab\\'e", {"ab"}},
        {"cut right after the quote", "{\\rtf1 ab\\'", {"ab"}},
        {"bad hex digits", "{\\rtf1 ab\\'zz}", {"abzz"}},
        {"cut after a backslash", "{\\rtf1 ab\\", {"ab"}},
        {"cut inside a control word", "{\\rtf1 ab\\b", {"ab"}},
        {"cut inside the colour table", "{\\rtf1{\\colortbl;\\red1", {}},
        {"huge numbers", R"({\rtf1\fs99999999999999999999 a\u99999999999?b\uc99999 c})", {"abc"}},
        {"binary length past the end", R"({\rtf1 a\bin999999 xyz)", {"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paragraphTexts(readRtf(c.rtf)), c.paragraphs) << c.what;
}

TEST(RtfReader, DeepNestingIsReadAndUndone) {
    // Deep enough that a reader calling itself once per group would risk running out of stack.
    constexpr int depth = 100'000;
    std::string rtf = "{\\rtf1 a";
    for (int i = 0; i < depth; ++i)
        rtf += "{\\b";
    rtf += " deep";
    for (int i = 0; i < depth; ++i)
        rtf += "}";
    rtf += " z}";
    const RtfDocument doc = readRtf(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    // The 100,000 groups without text of their own must leave no empty runs, so only "a", "deep"
    // and " z" remain. The blank before "deep" ends the last \b, whereas the one before "z"
    // follows a brace and is text.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "deep");
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[2].text, " z");
    EXPECT_FALSE(runs[2].style.bold);

    // The same depth never closed.
    std::string open(depth, '{');
    // Nothing closes these groups, so the text must come out at the end of input without any
    // closing brace to prompt it.
    EXPECT_EQ(paragraphTexts(readRtf("{\\rtf1 " + open + "x")), std::vector<std::string>{"x"});
}

// Random mixtures of the reader's tokens: any result must be whole UTF-8 runs
// in sane sizes.
TEST(RtfReader, RandomTokenSoupGivesWellFormedText) {
    // Many tokens are cut short on purpose, so that joining them forms new words or broken
    // escapes: "\b" followed by "text" reads as the unknown word \btext. The NUL needs the count
    // constructor, since a literal "\0" would convert to an empty string.
    const std::vector<std::string> tokens = {"{",
                                             "}",
                                             "\\",
                                             "\\'",
                                             "\\'e",
                                             "\\'e8",
                                             "\\u",
                                             "\\u-",
                                             "\\u269",
                                             "\\u-10179",
                                             "\\u-8704",
                                             "\\uc",
                                             "\\uc2 ",
                                             "?",
                                             "\\par",
                                             "\\line",
                                             "\\tab",
                                             "\\b",
                                             "\\b0",
                                             "\\i",
                                             "\\ul0",
                                             "\\fs",
                                             "\\fs32",
                                             "\\cf1",
                                             "\\cf99",
                                             "{\\colortbl;\\red1\\green2\\blue3;}",
                                             "\\colortbl",
                                             "\\red",
                                             "{\\*",
                                             "\\fonttbl",
                                             "\\pict",
                                             "\\bin",
                                             "\\bin3 ",
                                             "\\~",
                                             "\\-",
                                             "\\_",
                                             "\\{",
                                             "\\}",
                                             "\\\\",
                                             "\\plain",
                                             "\\pard",
                                             "\\qc",
                                             "text",
                                             " ",
                                             "\xE8",
                                             "\r\n",
                                             "\\ansicpg1252",
                                             "\\ansicpg1250",
                                             std::string(1, '\0'),
                                             "\x01"};
    // The fixed seed and the plain remainder below give the same documents on each run, so a
    // failure can be repeated.
    std::mt19937 rng(12345);
    for (int doc = 0; doc < 3000; ++doc) {
        std::string rtf = "{\\rtf1 ";
        // 0 to 59 tokens; with 0 the document is just its unclosed opening.
        const int n = static_cast<int>(rng() % 60);
        for (int i = 0; i < n; ++i)
            rtf += tokens[rng() % tokens.size()];
        const RtfDocument result = readRtf(rtf);
        for (const auto& p : result.paragraphs)
            for (const auto& r : p.runs) {
                // The expected text of a random document is not known, so only rules that hold for
                // any input are checked. The first failure ends the test and prints the document
                // that caused it.
                ASSERT_TRUE(validUtf8(r.text)) << rtf;
                ASSERT_GE(r.style.halfPoints, kRtfMinHalfPoints) << rtf;
                ASSERT_LE(r.style.halfPoints, kRtfMaxHalfPoints) << rtf;
            }
    }
}

} // namespace
} // namespace qb
