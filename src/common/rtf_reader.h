// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reader for the rich-text (RTF) documents of the help pages.  It takes the
// file's bytes and gives styled paragraphs; the screens turn those into their
// own documents, the terminal prints their plain text.
//
// What it understands: groups; \par, \line, \tab; \b, \i, \ul and their "0"
// forms (\ulnone too); \fs; \cf with the \colortbl; \ql, \qc, \qr, \qj,
// \sb, \sa, \pard, \plain; \'hh in the document's code page (\ansicpg1250 or 1252;
// Windows-1250 when the document names none or another); \uN with its
// fallback count (\ucN); \~, \-, \_ and the escaped \{, \}, \\; a few named
// characters (\emdash, \endash, \bullet, quotes).  Destinations are skipped
// (\*, \fonttbl, \stylesheet, \info, \pict and the other tables), \binN skips
// its bytes, and every other control word is ignored.
//
// The reader is total: any bytes give a document.  Unbalanced braces, cut
// escapes and deep nesting give what could be read; input that does not start
// like RTF is read as plain text, one paragraph a line.  The work is one pass
// over the bytes, and the memory it holds is bounded by the input's size.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct RtfColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RtfColour&) const = default;
};

struct RtfCharStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Font size in half-points (\fs); 24 is 12 points.  Kept between
    // kRtfMinHalfPoints and kRtfMaxHalfPoints.
    int halfPoints = 24;
    // Text colour from the colour table; nothing means the box's own colour
    // (\cf0, an "auto" entry or an index the table does not have).
    std::optional<RtfColour> colour;
    bool operator==(const RtfCharStyle&) const = default;
};

inline constexpr int kRtfMinHalfPoints = 2;
inline constexpr int kRtfMaxHalfPoints = 288;

inline constexpr int kRtfMaxParagraphSpace = 1440;

enum class RtfAlign { Left, Centre, Right, Justify };

// A piece of text in one style.  The text is UTF-8; "\n" is a line break
// inside the paragraph (\line), "\t" a tab, U+00A0 a non-breaking space,
// U+00AD an optional hyphen, U+2011 a non-breaking hyphen.
struct RtfRun {
    std::string text;
    RtfCharStyle style;
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    RtfAlign align = RtfAlign::Left;
    // Space before and after the paragraph in twips (\sb, \sa), at most
    // kRtfMaxParagraphSpace.
    int spaceBefore = 0;
    int spaceAfter = 0;
    std::vector<RtfRun> runs;
    // The paragraph's text without styles; optional hyphens are dropped,
    // non-breaking spaces and hyphens become ordinary ones.
    std::string plainText() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    // Every paragraph's plain text followed by "\n".
    std::string plainText() const;
};

// Reads a whole RTF document.  Never throws on bad input.
RtfDocument readRtf(std::string_view bytes);

// Groups nested deeper than this are read with the style of the deepest one
// kept; what they change is undone when they close.
inline constexpr int kRtfMaxGroupDepth = 256;

} // namespace qb
