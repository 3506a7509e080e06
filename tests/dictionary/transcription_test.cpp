// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/transcription.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {
using test::cp;

// Follows a transcription from raw text to a row of glyph pictures. convertTranscription brings
// different spellings to one form, and layoutGlyphs turns that form into placed images, whose
// names and widths depend on the notation. Non-ASCII input has to pass through cp first, because
// the engine works on Windows-1250 bytes.
TEST(Transcription, ConversionRules) {
    // UTF-8 here for reading; the engine holds Windows-1250.
    const std::pair<const char*, const char*> cases[] = {
        {"haus", "haus"}, {"hau", "hau"},    {"'teibl", "'teibl"}, {"sh0p", "š0p"},
        {"č", "tš"},      {"kat", "k^t"},    {"kaet", "k@t"},      {"fa:", "fá:"},
        {"fá", "fá:"},    {"fá:", "fá:"},    {"b3d", "b3:d"},      {"b3:d", "b3:d"},
        {"b.:d", "b3:d"}, {"dhis", "ďis"},   {"sí", "sí:"},        {"si:", "sí:"},
        {"sing", "siň"},  {"thiňk", "ťiňk"}, {"thingk", "ťiňk"},   {"tóst", "tq:st"},
        {"boi", "bqi"},   {"so:", "sq:"},    {"gou", "g.u"},       {"u:", "ú:"},
        {"ú", "ú:"},      {"ů", "ú:"},       {"mezh.", "mež."},    {"box", "boks"},
        {"§ai", "'ai"},   {"´ai", "'ai"},    {"bank", "b^ňk"},     {"a.", "a."},
        {"AE", "@"},      {"SH", "š"},       {"A", "^"},           {"", ""},
        {"a", "^"},       {"3", "3:"},       {"i.", "i."},         {"fai.", "fai."},
    };
    // Several spellings must meet in one result: "si:" and "sí" both give "sí:", so a length mark
    // is added only where it is missing. Likewise "thingk" and "thiňk" both end as "ťiňk".
    for (const auto& [raw, converted] : cases)
        EXPECT_EQ(toUtf8(convertTranscription(cp(raw))), converted) << raw;
}

// Keeps the order of the row and skips hidden images, so an expected list needs no entries for
// unused places or for characters that draw nothing.
std::vector<std::string> shownGlyphs(const GlyphRow& row) {
    std::vector<std::string> names;
    for (const auto& g : row.images)
        if (g.shown) names.push_back(g.glyph);
    return names;
}

struct GlyphCase {
    const char* raw;
    Notation notation;
    std::vector<std::string> glyphs;
};

TEST(Transcription, GlyphsInBothNotations) {
    // The same text can differ by notation and by neighbour. "č" becomes "tš", drawn as two glyphs
    // in IPA but as the single imgč in CFA. The "." of "g.u" is imgoh in CFA because a "u"
    // follows, while the last "." of "mež." is imguh.
    const GlyphCase cases[] = {
        {"haus", Notation::Ipa, {"imgh", "imga3", "imgu", "imgs"}},
        {"'teibl", Notation::Ipa, {"imgapostrophe", "imgt", "imge", "imgi", "imgb", "imgl"}},
        {"sh0p", Notation::Ipa, {"imgsh", "imgoh", "imgp"}},
        {"sh0p", Notation::Cfa, {"imgš", "imgoh", "imgp"}},
        {"č", Notation::Ipa, {"imgt", "imgsh"}},
        {"č", Notation::Cfa, {"imgč"}},
        {"kat", Notation::Ipa, {"imgk", "imgA", "imgt"}},
        {"kat", Notation::Cfa, {"imgk", "imga3", "imgt"}},
        {"gou", Notation::Ipa, {"imgg", "imguh", "imgu"}},
        {"gou", Notation::Cfa, {"imgg", "imgoh", "imgu2"}},
        {"b3:d", Notation::Cfa, {"imgb", "imguh", "imglong", "imgd"}},
        {"t,n", Notation::Ipa, {"imgt", "imguhu", "imgn"}},
        {"t,n", Notation::Cfa, {"imgt", "imgn"}},
        {"mezh.", Notation::Cfa, {"imgm", "imge", "imgž", "imguh"}},
        {"ř?", Notation::Ipa, {"imgrr", "imgspc"}},
    };
    for (const auto& c : cases) {
        const GlyphRow row = layoutGlyphs(convertTranscription(cp(c.raw)), c.notation);
        EXPECT_EQ(shownGlyphs(row), c.glyphs)
            << c.raw << (c.notation == Notation::Cfa ? " CFA" : " IPA");
    }
}

TEST(Transcription, PositionsAndRowSize) {
    const GlyphRow row = layoutGlyphs(convertTranscription("haus"), Notation::Ipa);
    // Stops the test here on a wrong size, since the code below indexes the images up to 19.
    ASSERT_EQ(row.images.size(), 20u);
    // h 9, a 9, u 9, s 8 pixels; 15 twips a pixel; the row starts at 20.
    EXPECT_EQ(row.images[0].left, 20);
    EXPECT_EQ(row.images[1].left, 20 + 135);
    EXPECT_EQ(row.images[2].left, 20 + 270);
    EXPECT_EQ(row.images[3].left, 20 + 405);
    // The width ends at the right edge of the last glyph, 545 twips, with no margin added after
    // it.
    EXPECT_EQ(row.width, 20 + 405 + 120);
    EXPECT_EQ(row.height, 13 * 15 + 40);
    for (std::size_t i = 4; i < 20; ++i)
        EXPECT_FALSE(row.images[i].shown) << i;

    // CFA: the "š" of "tš" and a "," take no room.
    const GlyphRow cfa = layoutGlyphs(convertTranscription(cp("čin")), Notation::Cfa);
    // The hidden image keeps its name and its index, so "i" is still image 2 although it starts
    // right after the 9 pixels of imgč, at 155.
    EXPECT_EQ(cfa.images[1].glyph, "imgš");
    EXPECT_FALSE(cfa.images[1].shown);
    EXPECT_EQ(cfa.images[2].left, 20 + 9 * 15);
    EXPECT_EQ(cfa.width, 20 + (9 + 4 + 9) * 15); // imgč, imgii, imgn
}

TEST(Transcription, OnlyNineteenGlyphsAreDrawn) {
    const std::string converted = convertTranscription("bbbbbbbbbbbbbbbbbbbbbbbbb"); // 25
    // Makes sure the conversion has not shortened the text, so the limit below comes from the
    // layout.
    ASSERT_EQ(converted.size(), 25u);
    const GlyphRow row = layoutGlyphs(converted, Notation::Ipa);
    EXPECT_EQ(shownGlyphs(row).size(), 19u);
    EXPECT_FALSE(row.images[19].shown);
    // Characters beyond the limit add no width: 19 glyphs of 135 twips after the starting 20 give
    // 2585.
    EXPECT_EQ(row.width, 20 + 19 * 9 * 15);
}

TEST(Transcription, EveryGlyphHasAnAsset) {
    // Each glyph either notation can draw has its picture among the assets.
    const std::filesystem::path assets =
        std::filesystem::path(QUILLBROOK_SOURCE_DIR) / "assets" / "glyphs";
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end.
    for (int code = 1; code < 256; ++code) {
        // A following "u" changes "." and a following š, 0x9A in Windows-1250, changes "t" in CFA;
        // 0 stands for neither.
        for (int next : {0, int('u'), 0x9A}) {
            for (auto notation : {Notation::Ipa, Notation::Cfa}) {
                const std::string glyph = glyphFor(static_cast<unsigned char>(code),
                                                   static_cast<unsigned char>(next), notation);
                EXPECT_TRUE(std::filesystem::exists(assets / (glyphAssetStem(glyph) + ".svg")))
                    << glyph;
            }
        }
    }
}

TEST(Transcription, GlyphWidths) {
    // Widths are in pixels, which the layout multiplies by 15, so a changed width here also moves
    // every later glyph in a row.
    const std::pair<const char*, int> cases[] = {
        {"imglong", 4}, {"imgspc", 4}, {"imgi", 5}, {"imgapostrophe", 6}, {"imgrr", 7},
        {"imgsh", 7},   {"imgš", 8},   {"imgž", 8}, {"imguhu", 8},        {"imgw", 13},
        {"imgae", 14},  {"imgm", 14},  {"imgč", 9}, {"imgA", 9},          {"imgzh", 9},
    };
    for (const auto& [glyph, width] : cases)
        EXPECT_EQ(glyphWidthPixels(glyph), width) << glyph;
}

} // namespace
} // namespace qb
