// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Phonetic transcriptions: the codes a data set writes ("'teibl", "sh0p"),
// their conversion into glyph codes, and the row of glyph pictures the
// dictionary screen draws from them, in the IPA or the Czech-style (CFA)
// notation.
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// convertTranscription: "a:" -> "á:", "ae" -> "@", "dh" -> "ď", "ng" -> "ň",
// "sh" -> "š", "th" -> "ť", "č" -> "tš", "x" -> "ks", a lone "a" -> "^" and
// so on, the first rule that applies at each position deciding.
std::string convertTranscription(std::string_view transcription);

enum class Notation { Ipa, Cfa };

struct GlyphImage {
    std::string glyph; // picture name of the control form, e.g. "imgsh"
    int left = 0;      // twips inside the row
    bool shown = false;
};

struct GlyphRow {
    std::vector<GlyphImage> images; // imgPrn(0) .. imgPrn(19)
    int width = 0;                  // twips
    int height = 0;                 // twips
};

inline constexpr int glyphRowImages = 20;
inline constexpr int glyphRowDrawn = 19; // imgPrn(19) is never used
inline constexpr int glyphHeightPixels = 13;
inline constexpr int twipsPerPixel = 15;

// Width in pixels of a glyph picture (9 for the ones without a width of
// their own).
int glyphWidthPixels(std::string_view glyph);

// The glyph picture for one glyph code in a notation ("imgspc", the blank
// one, for a code not in the table).  `next` is the code that follows
// (0 at the end).
std::string glyphFor(unsigned char code, unsigned char next, Notation notation);

// drawTranscription as data: the converted text laid out as glyphs.
GlyphRow layoutGlyphs(std::string_view converted, Notation notation);

// The file stem of a glyph picture among the program's assets
// ("imgsh" -> "sh", "imgš" -> "s_caron"): the name without "img", with the
// three Czech letters spelt out.
std::string glyphAssetStem(std::string_view glyph);

// The symbol a glyph picture shows, in UTF-8 (for a terminal); empty for the
// blank glyph.
std::string glyphSymbol(std::string_view glyph);

} // namespace qb
