// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/transcription.h"

#include "common/text.h"

#include <cstring>

namespace qb {
namespace {

// Windows-1250 letters of the glyph codes.
constexpr char aAcute = '\xE1';  // á
constexpr char iAcute = '\xED';  // í
constexpr char oAcute = '\xF3';  // ó
constexpr char uAcute = '\xFA';  // ú
constexpr char uRing = '\xF9';   // ů
// From here to ž, one letter codes a sound that the transcription spells with two characters: ď is
// "dh", ň "ng", š "sh", ť "th" and ž "zh". One byte per code is what lets glyphFor switch on a
// single character and layoutGlyphs fill one image per byte.
constexpr char dCaron = '\xEF';  // ď
constexpr char nCaron = '\xF2';  // ň
constexpr char rCaron = '\xF8';  // ř
constexpr char sCaron = '\x9A';  // š
constexpr char tCaron = '\x9D';  // ť
constexpr char zCaron = '\x9E';  // ž
constexpr char cCaron = '\xE8';  // č
constexpr char section = '\xA7'; // §
constexpr char acute = '\xB4';   // ´

// The cast to unsigned char comes first because the Windows-1250 letters lie above 0x7F and would
// be negative where char is signed.
char fold(char c) {
    return static_cast<char>(foldCase(static_cast<unsigned char>(c)));
}

// Both sides are folded, so a rule written as 's', 'h' also takes "SH" or "Sh".
bool pairIs(char a, char b, char x, char y) {
    return fold(a) == fold(x) && fold(b) == fold(y);
}

} // namespace

std::string convertTranscription(std::string_view transcription) {
    const std::size_t n = transcription.size();
    std::string t(transcription);
    // The rules look at t[k + 1] even on the last character. The padding puts a blank there, and
    // since no pair rule contains a blank, it is never consumed or copied to the output.
    t += "  ";
    std::string out;
    std::size_t k = 0;
    while (k < n) {
        const char c = fold(t[k]);
        const char d = t[k + 1];
        auto two = [&](char x, char y) { return pairIs(t[k], d, x, y); };
        std::string emit;
        std::size_t used = 1;
        // The order of the rules matters: "á" without a colon gets one added, while "á:" has to
        // reach the next rule, which takes both characters. The lone "a" rule leaves out "ai",
        // "au", "ae" and "a.", so "ai" keeps its "a" through the final else and "ae" goes on to
        // "@". That else copies the character in its own case, which also carries "3:" through
        // unchanged. For example "bank" becomes "b^ňk" and "thing" becomes "ťiň".
        if (c == aAcute && !two(aAcute, ':'))
            emit = {aAcute, ':'};
        else if (two('a', ':') || two(aAcute, ':'))
            emit = {aAcute, ':'}, used = 2;
        else if (c == 'a' && !two('a', 'i') && !two('a', 'u') && !two('a', 'e') && !two('a', '.'))
            emit = "^";
        else if (two('a', 'e'))
            emit = "@", used = 2;
        else if (c == '3' && !two('3', ':'))
            emit = "3:";
        else if (two('.', ':'))
            emit = "3:", used = 2;
        else if (two('d', 'h'))
            emit = {dCaron}, used = 2;
        else if (c == iAcute && !two(iAcute, ':'))
            emit = {iAcute, ':'};
        else if (two('i', ':') || two(iAcute, ':'))
            emit = {iAcute, ':'}, used = 2;
        else if (two('n', 'g'))
            emit = {nCaron}, used = 2;
        else if (c == oAcute && !two(oAcute, ':'))
            emit = "q:";
        else if (two('o', 'i'))
            emit = "qi", used = 2;
        else if (two(oAcute, ':') || two('o', ':'))
            emit = "q:", used = 2;
        else if (two('o', 'u'))
            emit = ".u", used = 2;
        else if (two('s', 'h'))
            emit = {sCaron}, used = 2;
        else if (two('t', 'h'))
            emit = {tCaron}, used = 2;
        else if (two('u', ':') || two(uAcute, ':'))
            emit = {uAcute, ':'}, used = 2;
        else if (c == uAcute || c == uRing)
            emit = {uAcute, ':'};
        else if (two('z', 'h'))
            emit = {zCaron}, used = 2;
        else if (c == cCaron)
            emit = {'t', sCaron};
        else if (c == 'x')
            emit = "ks";
        else if (c == section || c == acute)
            emit = "'";
        else if (two('n', 'k'))
            emit = {nCaron, 'k'}, used = 2;
        else
            emit = std::string(1, t[k]);
        out += emit;
        // A pair rule steps over both characters, so the "h" of "sh" is not converted again as a
        // letter of its own. One character can also yield two codes, as "x" does with "ks", so
        // input and output positions do not correspond.
        k += used;
    }
    return out;
}

int glyphWidthPixels(std::string_view glyph) {
    struct Width {
        const char* name;
        int pixels;
    };
    // The names must equal those glyphFor returns, byte for byte and in the same case. It writes š
    // and ž as UTF-8 bytes, so the letters typed here match only when this source is compiled as
    // UTF-8; otherwise those glyphs would get the width of 9.
    static const Width widths[] = {
        {"imglong", 4},       {"imgii", 4}, {"imgl", 4}, {"imgspc", 4}, {"imgi", 5},
        {"imgapostrophe", 6}, {"imgf", 6},  {"imgj", 6}, {"imgr", 6},   {"imgrr", 7},
        {"imgsh", 7},         {"imgt", 7},  {"imgk", 8}, {"imgs", 8},   {"imgz", 8},
        {"imguhu", 8},        {"imgž", 8},  {"imgš", 8}, {"imgw", 13},  {"imgae", 14},
        {"imgm", 14},
    };
    for (const auto& w : widths)
        if (glyph == w.name) return w.pixels;
    return 9;
}

std::string glyphFor(unsigned char codeByte, unsigned char nextByte, Notation notation) {
    // The case labels are lower case, so the code is folded before the switch. The capital in
    // "imgA" belongs to the picture name alone and is reached through '^'.
    const char code = fold(static_cast<char>(codeByte));
    const char next = fold(static_cast<char>(nextByte));
    const bool cfa = notation == Notation::Cfa;
    switch (code) {
    case '^':
        return cfa ? "imga3" : "imgA";
    case aAcute:
        return cfa ? "imga3" : "imga2";
    case 'a':
        return "imga3";
    case '\'':
        return "imgapostrophe";
    case '@':
        return "imgae";
    case 'b':
        return "imgb";
    case ':':
        return "imglong";
    case 'd':
        return "imgd";
    case dCaron:
        return "imgdh";
    case 'e':
        return "imge";
    case '3':
        // CFA tells fewer vowels apart than IPA: here '3' shares its picture with '.', just as '^'
        // shares one with 'a', and 'o' with 'q'.
        return cfa ? "imguh" : "imgee";
    case 'f':
        return "imgf";
    case 'g':
        return "imgg";
    case 'h':
        return "imgh";
    case 'i':
        return cfa ? "imgii" : "imgi";
    case iAcute:
        return "imgii";
    case 'j':
        return "imgj";
    case 'k':
        return "imgk";
    case 'l':
        return "imgl";
    case 'm':
        return "imgm";
    case 'n':
        return "imgn";
    case nCaron:
        return "imgng";
    case 'o':
        return cfa ? "imgoh" : "imgo";
    case '0':
        return "imgoh";
    case 'q':
        return cfa ? "imgoh" : "imgoo";
    case 'p':
        return "imgp";
    case 'r':
        return "imgr";
    case rCaron:
        return "imgrr";
    case 's':
        return "imgs";
    case sCaron:
        return cfa ? "img\xC5\xA1" : "imgsh"; // imgš
    case 't':
        // In CFA the pair "tš" is drawn as the single letter č, chosen here at the "t". The "š"
        // still gets a glyph of its own, which layoutGlyphs hides, so the two places must agree on
        // the pair.
        return cfa && next == sCaron ? "img\xC4\x8D" : "imgt"; // imgč
    case tCaron:
        return "imgth";
    case 'u':
        return cfa ? "imgu2" : "imgu";
    case uAcute:
        return "imgu2";
    case '.':
        // convertTranscription writes "ou" as ".u", so in CFA a '.' before 'u' is drawn as an o;
        // any other '.' keeps the "imguh" picture.
        return cfa && next == 'u' ? "imgoh" : "imguh";
    case ',':
        return "imguhu";
    case 'v':
        return "imgv";
    case 'w':
        return "imgw";
    case 'z':
        return "imgz";
    case zCaron:
        return cfa ? "img\xC5\xBE" : "imgzh"; // imgž
    default:
        return "imgspc";
    }
}

GlyphRow layoutGlyphs(std::string_view converted, Notation notation) {
    GlyphRow row;
    // All the images exist from the start, blank and hidden, so the positions after the last code
    // need no further work.
    row.images.resize(glyphRowImages, GlyphImage{"imgspc", 0, false});
    // Codes beyond glyphRowDrawn are dropped without notice, and the index stays inside images.
    const std::size_t m = std::min<std::size_t>(converted.size(), glyphRowDrawn);
    int left = 20;
    for (std::size_t i = 0; i < m; ++i) {
        const auto code = static_cast<unsigned char>(converted[i]);
        // The test is against the full text and not against m, so a "t" in the last drawn position
        // still sees a following "š" and becomes č in CFA.
        const auto next =
            i + 1 < converted.size() ? static_cast<unsigned char>(converted[i + 1]) : 0;
        // At the first code prev is 0, which is not a "t", so a leading "š" is shown.
        const auto prev = i > 0 ? static_cast<unsigned char>(converted[i - 1]) : 0;
        GlyphImage& image = row.images[i];
        image.glyph = glyphFor(code, next, notation);
        image.left = left;
        image.shown = true;
        if (notation == Notation::Cfa) {
            // A "," and the "š" of a "tš" pair take no room in this notation.
            const bool hiddenComma = code == ',';
            const bool hiddenSh =
                fold(static_cast<char>(code)) == sCaron && fold(static_cast<char>(prev)) == 't';
            if (hiddenComma || hiddenSh) {
                // The glyph name and position stay set on a hidden image, so code that draws the
                // row has to test shown. Skipping the advance lets the next glyph take the same
                // place: in CFA "tš" at the start puts č at 20, and both the hidden š and the code
                // after it at 20 + 9 * 15 = 155.
                image.shown = false;
                continue;
            }
        }
        left += glyphWidthPixels(image.glyph) * twipsPerPixel;
    }
    // The width includes the 20 twips of left margin but adds none on the right, so an empty text
    // gives a width of 20. The height is 13 * 15 + 40 = 235 whatever the text.
    row.width = left;
    row.height = glyphHeightPixels * twipsPerPixel + 40;
    return row;
}

std::string glyphAssetStem(std::string_view glyph) {
    // The three accented names are handled before the prefix is cut, since cutting alone would
    // leave a non-ASCII stem.
    if (glyph == "img\xC5\xA1") return "s_caron"; // imgš
    if (glyph == "img\xC5\xBE") return "z_caron"; // imgž
    if (glyph == "img\xC4\x8D") return "c_caron"; // imgč
    // substr shortens itself on a name of fewer than three characters, so a short or empty name
    // comes back unchanged.
    if (glyph.substr(0, 3) == "img") glyph.remove_prefix(3);
    return std::string(glyph);
}

std::string glyphSymbol(std::string_view glyph) {
    struct Symbol {
        const char* glyph;
        const char* utf8;
    };
    static const Symbol symbols[] = {
        {"imgA", "\xCA\x8C"},
        {"imga2", "\xC9\x91"},
        {"imga3", "a"},
        {"imgapostrophe", "\xCB\x88"},
        {"imgae", "\xC3\xA6"},
        {"imgb", "b"},
        {"imglong", "\xCB\x90"},
        {"imgd", "d"},
        {"imgdh", "\xC3\xB0"},
        {"imge", "e"},
        {"imgee", "\xC9\x9C"},
        {"imgf", "f"},
        {"imgg", "g"},
        {"imgh", "h"},
        {"imgi", "\xC9\xAA"},
        {"imgii", "i"},
        {"imgj", "j"},
        {"imgk", "k"},
        {"imgl", "l"},
        {"imgm", "m"},
        {"imgn", "n"},
        {"imgng", "\xC5\x8B"},
        {"imgo", "\xC9\x92"},
        {"imgoh", "o"},
        {"imgoo", "\xC9\x94"},
        {"imgp", "p"},
        {"imgr", "r"},
        {"imgrr", "\xCA\xB3"},
        {"imgs", "s"},
        {"imgsh", "\xCA\x83"},
        {"img\xC5\xA1", "\xC5\xA1"},
        {"imgt", "t"},
        {"img\xC4\x8D", "\xC4\x8D"},
        {"imgth", "\xCE\xB8"},
        {"imgu", "\xCA\x8A"},
        {"imgu2", "u"},
        {"imguh", "\xC9\x99"},
        {"imguhu", "\xE1\xB5\x8A"},
        {"imgv", "v"},
        {"imgw", "w"},
        {"imgz", "z"},
        {"imgzh", "\xCA\x92"},
        {"img\xC5\xBE", "\xC5\xBE"},
    };
    for (const auto& s : symbols)
        if (glyph == s.glyph) return s.utf8;
    // Besides the blank glyph, any name missing from the table ends here, so a glyph added to
    // glyphFor needs an entry above to be visible.
    return {};
}

} // namespace qb
