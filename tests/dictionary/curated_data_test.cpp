// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-checked entries of world/Dictionary/curated.txt: well formed,
// pictures present, transcriptions made only of codes that draw a glyph.
#include "dictionary/transcription.h"

#include "common/files.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {
namespace fs = std::filesystem;

// Reads the curated list line by line, cuts each line at its bars into six fields and checks them
// by position: 0, 2 and 3 must hold text, 4 may name a picture, and 5 is converted and then looked
// up glyph by glyph. It works on the source tree's own data, so a bad edit to the list fails here
// with its line number.
const fs::path curatedFolder = fs::path(QUILLBROOK_SOURCE_DIR) / "world" / "Dictionary";

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = line.find('|', start);
        // Without a further bar the count is npos, which takes the rest of the line. Empty fields
        // are kept: "a|b||" gives four fields, the last two empty.
        fields.emplace_back(trim(
            std::string_view(line).substr(start, bar == std::string::npos ? bar : bar - start)));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

TEST(CuratedEntries, WellFormedWithPicturesAndDrawableTranscriptions) {
    const auto lines = readLines(curatedFolder / "curated.txt");
    ASSERT_TRUE(lines);
    int entries = 0;
    for (std::size_t n = 0; n < lines->size(); ++n) {
        const std::string& line = (*lines)[n];
        if (trim(line).empty() || line[0] == '#') continue;
        const std::string where = "curated.txt line " + std::to_string(n + 1);
        const auto fields = splitFields(line);
        // Fatal on purpose: the checks below index up to fields[5], which a shorter line would not
        // have.
        ASSERT_EQ(fields.size(), 6u) << where;
        ++entries;
        EXPECT_FALSE(fields[0].empty()) << where;
        EXPECT_FALSE(fields[2].empty()) << where;
        EXPECT_FALSE(fields[3].empty()) << where << ": no definition";
        EXPECT_EQ(fromUtf8(fields[2]).find('?'), std::string::npos)
            << where << ": not Windows-1250 text";
        if (!fields[4].empty()) {
            EXPECT_TRUE(fs::exists(curatedFolder / "PicBank" / fields[4])) << where;
        }
        const std::string converted = convertTranscription(fromUtf8(fields[5]));
        EXPECT_FALSE(converted.empty()) << where << ": no transcription";
        for (std::size_t i = 0; i < converted.size(); ++i) {
            // The glyph lookup also needs the following code, and the last one gets 0. The casts
            // keep bytes above 0x7F from turning negative.
            const auto next =
                i + 1 < converted.size() ? static_cast<unsigned char>(converted[i + 1]) : 0;
            EXPECT_NE(glyphFor(static_cast<unsigned char>(converted[i]), next, Notation::Ipa),
                      "imgspc")
                << where << ": \"" << fields[5] << "\" has a character without a glyph";
        }
    }
    // Guards against a truncated or emptied list, which would otherwise pass with nothing checked.
    EXPECT_GE(entries, 400);
}

} // namespace
} // namespace qb
