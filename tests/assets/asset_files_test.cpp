// SPDX-License-Identifier: GPL-3.0-or-later
// The picture files the program and the demo world rely on: every room and
// every alternative picture the scripts choose has its drawing, the resource
// list compiles in every drawing there is, and the two cursor files are
// well-formed Windows cursors.
#include "common/text.h"
#include "dictionary/transcription.h"
#include "model/script_records.h"
#include "model/world_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// These tests compare files in the source tree with what the program's own code asks for, so a
// change on one side alone fails. World records go through the game's table reader and picture
// decoder, become file names in the path helpers and are looked up on disk; alternative pictures
// and the resource list are compared in both directions. Glyph names come from the layout code,
// while drawings and cursors are read as raw bytes by readAll. The three root paths build on each
// other, so they must stay in this order.
const fs::path kSource = QUILLBROOK_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";
const fs::path kWorld = kSource / "world";

// Pads to two digits, 3 to "03", to match the drawings' file names; a longer number keeps its
// digits, 100 to "100".
std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

fs::path roomPicture(int room) {
    return kAssets / "rooms" / ("room_" + twoDigits(room) + ".svg");
}
fs::path alternativePicture(int n) {
    return kAssets / "alt" / ("alt_" + twoDigits(n) + ".svg");
}

// The picture a script line chooses with "ap:", decoded as the game decodes
// it; -1 when the line chooses none.
int chosenPicture(const std::string& line) {
    // "ap:0" gives 0, which is not the -1 of a line without a usable choice. The test of the
    // scripts' pictures skips both with n <= 0.
    const auto picture = qb::decodePicture(line);
    return picture ? picture->variant : -1;
}

TEST(AlternativePictureChoice, FollowsTheBeforeLinePassOrder) {
    struct Case {
        const char* line;
        int picture;
    };
    // The whole number counts, so "ap:12/" is not taken for picture 1. The tag matches in either
    // case, and "ap:x" is no choice rather than picture 0. Where two tags stand in one line, as in
    // the 28 and 2 case, 28 is expected.
    const Case cases[] = {
        {"con:0/ap:12/", 12}, {"con:0/ap:1/", 1},        {"con:0/AP:3/", 3},
        {"con:0/ap:0/", 0},   {"con:0/ap:28/ap:2/", 28}, {"con:0/txt:Hello./", -1},
        {"con:0/ap:x/", -1},  {"con:0/ap:10/", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosenPicture(c.line), c.picture) << c.line;
}

TEST(DemoWorldPictures, EveryRoomHasItsPicture) {
    const auto rooms = qb::readTableFile(kWorld, qb::roomFileRules());
    // With no records the loop below would pass without checking anything.
    ASSERT_FALSE(rooms.empty());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const int room = static_cast<int>(i) + 1; // room n is the n-th record
        // EXPECT rather than ASSERT, so one run names every room that lacks a picture.
        EXPECT_TRUE(fs::exists(roomPicture(room)))
            << "room " << room << " (rooms.dat line " << rooms[i].fileLine << ") has no picture "
            << roomPicture(room).filename();
    }
    // This picture has no room number, so the loop above does not reach it.
    EXPECT_TRUE(fs::exists(kAssets / "rooms" / "dark.svg"));
}

TEST(DemoWorldPictures, EveryAlternativePictureTheScriptsChooseExists) {
    // Filled by the loop over both script files and read by the loop over the folder, so the order
    // of the two loops matters.
    std::set<int> used;
    for (const auto* rules : {&qb::beforeFileRules(), &qb::commandFileRules()}) {
        for (const auto& line : qb::readTableFile(kWorld, *rules)) {
            const int n = chosenPicture(line.text);
            if (n <= 0) continue;
            used.insert(n);
            EXPECT_TRUE(fs::exists(alternativePicture(n)))
                << rules->name << " line " << line.fileLine << " shows alternative picture " << n
                << ", which has no file " << alternativePicture(n).filename();
        }
    }
    // Every drawn alternative picture is also one that a script can show.
    for (const auto& entry : fs::directory_iterator(kAssets / "alt")) {
        const std::string name = entry.path().filename().string();
        // The match keeps iterators into name, which is why name is a variable of its own and not
        // a temporary.
        std::smatch m;
        static const std::regex pattern(R"(alt_(\d\d)\.svg)");
        // A stray file ends the test here, since m[1] would hold no number to convert.
        ASSERT_TRUE(std::regex_match(name, m, pattern)) << "unexpected file " << name;
        const int n = std::stoi(m[1]);
        EXPECT_TRUE(n >= 1 && n <= 28) << name << " is outside ap:1 to ap:28";
        EXPECT_TRUE(used.count(n)) << name << " is never chosen by a script";
    }
}

std::string readAll(const fs::path& p) {
    // Binary mode keeps the bytes as they are on disk, which the cursor offsets need. A missing
    // file gives an empty string and no error, so callers check for emptiness or size first.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ResourceList, ListsExactlyTheDrawingsThatExist) {
    const std::string qrc = readAll(kAssets / "assets.qrc");
    ASSERT_FALSE(qrc.empty());
    std::set<std::string> listed;
    // Matches only a bare file tag; an entry with attributes, such as an alias, would not be
    // counted as listed.
    static const std::regex fileTag(R"(<file>([^<]+)</file>)");
    for (std::sregex_iterator it(qrc.begin(), qrc.end(), fileTag), end; it != end; ++it)
        listed.insert((*it)[1].str());
    std::set<std::string> present;
    // Names are made relative to the assets folder with forward slashes on every platform, as in
    // "rooms/room_01.svg", so that they compare equal to the entries of the list.
    for (const auto& entry : fs::recursive_directory_iterator(kAssets))
        if (entry.path().extension() == ".svg")
            present.insert(fs::relative(entry.path(), kAssets).generic_string());
    for (const auto& name : present)
        EXPECT_TRUE(listed.count(name)) << name << " is not in assets.qrc";
    for (const auto& name : listed)
        EXPECT_TRUE(present.count(name)) << "assets.qrc lists missing " << name;
}

// ---------------------------------------------------------------- glyphs

// The file of a glyph picture: its name without "img", the Czech letters of
// "imgč", "imgš" and "imgž" spelt in ASCII.
fs::path glyphFile(std::string name) {
    // Drops "img"; a name shorter than three characters would throw. What is left of "imgč" is the
    // two UTF-8 bytes C4 8D, which the table turns into "c_caron".
    name = name.substr(3);
    const std::pair<const char*, const char*> czech[] = {
        {"\xC4\x8D", "c_caron"}, {"\xC5\xA1", "s_caron"}, {"\xC5\xBE", "z_caron"}};
    for (const auto& [utf8, ascii] : czech)
        if (name == utf8) name = ascii;
    return kAssets / "glyphs" / (name + ".svg");
}

// Searches inside the opening svg tag only. The blank required before the attribute keeps
// "stroke-width" from passing as "width". Gives -1 when the attribute is absent or is not plain
// digits, as in "12px", and that fails the comparison with the expected size.
int svgSize(const std::string& svg, const char* attribute) {
    std::smatch m;
    const std::regex pattern(std::string("<svg[^>]*\\s") + attribute + "=\"(\\d+)\"");
    return std::regex_search(svg, m, pattern) ? std::stoi(m[1]) : -1;
}

TEST(TranscriptionGlyphs, EveryGlyphTheLayoutUsesIsDrawnAtItsWidth) {
    std::set<std::string> names;
    // The glyph may depend on the byte that follows, so each code is tried with these four
    // followers and in both notations: 255 * 4 * 2 = 2040 calls, with equal names merged by the
    // set.
    const unsigned char nexts[] = {0, ' ', 'u', 0x9A /* š */};
    for (int code = 1; code < 256; ++code)
        for (unsigned char next : nexts)
            for (auto notation : {qb::Notation::Ipa, qb::Notation::Cfa})
                names.insert(qb::glyphFor(static_cast<unsigned char>(code), next, notation));
    // A lower bound, so that a layout that returned only a few names could not pass by leaving
    // little to check.
    EXPECT_GE(names.size(), 44u);
    for (const auto& name : names) {
        const fs::path file = glyphFile(name);
        const std::string svg = readAll(file);
        ASSERT_FALSE(svg.empty()) << name << ": no picture " << file.filename();
        EXPECT_EQ(svgSize(svg, "width"), qb::glyphWidthPixels(name)) << file.filename();
        EXPECT_EQ(svgSize(svg, "height"), qb::glyphHeightPixels) << file.filename();
    }
}

// ---------------------------------------------------------------- cursors

std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
    return v;
}

class CursorFile : public ::testing::TestWithParam<std::string> {};

TEST_P(CursorFile, IsOneThirtyTwoPixelCursorWithAHotSpotOnTheShape) {
    const std::string b = readAll(kWorld / "Quillbrook" / "gfx" / "icons" / GetParam());
    // 6 bytes of directory, 16 of the one entry and 40 of the bitmap header. It must stop the test
    // on failure, because b[6] and b[7] are read below without a range check.
    ASSERT_GE(b.size(), 22u + 40u) << GetParam();
    // directory: reserved 0, type 2 (cursor), one image
    EXPECT_EQ(le(b, 0, 2), 0u);
    EXPECT_EQ(le(b, 2, 2), 2u);
    ASSERT_EQ(le(b, 4, 2), 1u);
    // entry: 32 x 32, hot spot, size and offset of the image
    const unsigned w = static_cast<unsigned char>(b[6]), h = static_cast<unsigned char>(b[7]);
    ASSERT_EQ(w, 32u);
    ASSERT_EQ(h, 32u);
    // In a cursor these two fields hold the hot spot; in an icon the same bytes mean planes and
    // bit count.
    const unsigned hx = le(b, 10, 2), hy = le(b, 12, 2);
    ASSERT_LT(hx, w);
    ASSERT_LT(hy, h);
    const std::uint32_t bytes = le(b, 14, 4), offset = le(b, 18, 4);
    // The image has to end exactly where the file does, with no bytes left over.
    ASSERT_EQ(offset + bytes, b.size());
    // image: BITMAPINFOHEADER, 32 bits per pixel, height doubled for the mask
    ASSERT_EQ(le(b, offset, 4), 40u);
    EXPECT_EQ(le(b, offset + 4, 4), w);
    EXPECT_EQ(le(b, offset + 8, 4), 2 * h);
    EXPECT_EQ(le(b, offset + 12, 2), 1u);
    ASSERT_EQ(le(b, offset + 14, 2), 32u);
    // One mask row is 32 pixels of one bit, or 4 bytes, already the multiple of four that bitmap
    // rows need, so there is no padding.
    const std::size_t pixels = offset + 40, maskStride = 4;
    // 40 + 32 * 32 * 4 + 4 * 32 = 4264 bytes. With this size proved, the unchecked indexing in the
    // two lambdas stays inside the file.
    ASSERT_EQ(bytes, 40 + w * h * 4 + maskStride * h);
    const std::size_t mask = pixels + w * h * 4;
    // Rows are stored bottom first and alpha is the last of a pixel's four bytes: x = 5, y = 0 is
    // at (31 * 32 + 5) * 4 + 3 = 3991 from the start of the pixels.
    auto alpha = [&](unsigned x, unsigned y) { // y counted from the top
        return static_cast<unsigned char>(b[pixels + ((h - 1 - y) * w + x) * 4 + 3]);
    };
    // The highest bit of a byte is the leftmost pixel: x = 10 is in byte 1, shifted right by 7 - 2
    // = 5.
    auto maskBit = [&](unsigned x, unsigned y) {
        return (static_cast<unsigned char>(b[mask + (h - 1 - y) * maskStride + x / 8]) >>
                (7 - x % 8)) &
               1;
    };
    int opaque = 0, maskMismatches = 0;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            // Alpha is split at the middle, 128, because the mask has only on and off. A mask bit
            // of 1 stands for a transparent pixel.
            const bool transparent = alpha(x, y) < 128;
            opaque += !transparent;
            maskMismatches += maskBit(x, y) != (transparent ? 1 : 0);
        }
    EXPECT_EQ(maskMismatches, 0) << "pixels where the AND mask disagrees with the alpha";
    EXPECT_GT(opaque, 100);
    EXPECT_GE(alpha(hx, hy), 128) << "the hot spot is not on the drawn shape";
}

INSTANTIATE_TEST_SUITE_P(DemoWorld, CursorFile,
                         ::testing::Values(std::string("point.cur"), std::string("nodrop1.cur")),
                         [](const auto& info) {
                             // Test names may not hold a dot, so "point.cur" becomes "point".
                             return info.param.substr(0, info.param.find('.'));
                         });

} // namespace
