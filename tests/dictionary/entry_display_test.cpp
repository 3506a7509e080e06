// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_display.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace qb {
namespace {
using test::fixtureRoot;

// Checks how the raw fields of a dictionary entry become what is shown and played. Each SoundCase
// goes through splitSoundField, recordingBaseName and resolveSoundFile in turn, the result of one
// feeding the next. The middle tests take irregular forms, picture files and picture placement one
// at a time. The EntryView tests then check the same parts put together for an English and a Czech
// entry.
struct SoundCase {
    const char* field;
    // Stands in as the base name when the field names no recording.
    const char* headword;
    const char* recording;
    const char* transcription;
    const char* base;
    const char* resolved; // in the fixture's sound bank
};

// Only the first bar splits the field, so "go.br.wav|gou|x" keeps "gou|x" as its transcription.
TEST(SoundField, RecordingTranscriptionAndTheFileThatPlays) {
    const SoundCase cases[] = {
        {"house.am.wav|haus", "house", "house.am.wav", "haus", "house.am.wav", "house.am.wav"},
        {"|hau", "how", "", "hau", "how", "how.wav"},  // .am missing: plain .wav before .br
        {"-|hau", "how", "", "hau", "how", "how.wav"}, // no ".wav": no recording part
        {"<none>", "table", "", "", "table", "table.br.wav"},
        {"shop.wav|sh0p", "shop", "shop.wav", "sh0p", "shop.wav",
         "shop.am.wav"}, // Shop.AM.WAV on disk
        {"HOUSE.WAV", "x", "HOUSE.WAV", "", "HOUSE.WAV", "HOUSE.am.wav"},
        {"go.br.wav|gou|x", "go", "go.br.wav", "gou|x", "go.br.wav", "go.br.wav"},
        {"", "cat", "", "", "cat", ""},
        {"missing.am.wav", "cat", "missing.am.wav", "", "missing.am.wav", ""},
        {"..\\house.am.wav", "house", "..\\house.am.wav", "", "..\\house.am.wav", ""},
    };
    for (const auto& c : cases) {
        const SoundField f = splitSoundField(c.field);
        EXPECT_EQ(f.recording, c.recording) << c.field;
        EXPECT_EQ(f.transcription, c.transcription) << c.field;
        const std::string base = recordingBaseName(f, c.headword);
        EXPECT_EQ(base, c.base) << c.field;
        // The base just computed is passed on, not the expected one. The result follows the
        // spelling of the base and not that of the disk: "HOUSE.WAV" gives "HOUSE.am.wav".
        EXPECT_EQ(resolveSoundFile(fixtureRoot(), base), c.resolved) << c.field;
    }
}

// The cut needs a blank directly before the bar; "a|b" has none and stays whole.
TEST(SoundField, ReplayCutsBeforeBlankBar) {
    EXPECT_EQ(replayBaseName("house.am.wav |haus"), "house.am.wav");
    EXPECT_EQ(replayBaseName("house.am.wav"), "house.am.wav");
    EXPECT_EQ(replayBaseName("a|b"), "a|b");
}

// The forms are the text between "*irr:" in any case and the next asterisk; what follows that
// asterisk is dropped.
TEST(EntryDisplay, IrregularFormsMarker) {
    const std::pair<const char*, const char*> cases[] = {
        {"v *irr:went, gone*", "went, gone"},
        {"V *IRR:flew, flown* more", "flew, flown"},
        {"n", ""},
        {"v *irr:ran, run", "ran, run"}, // no closing mark: to the end
        {"*irr:*", ""},
    };
    for (const auto& [note, forms] : cases)
        EXPECT_EQ(irregularFormsOf(note), forms) << note;
}

// Names match in any case, but a name with a path in it finds nothing. The fixture's Eng folder
// does hold h.dat, so the last two names fail because of the path and not because the file is
// absent.
TEST(EntryDisplay, PictureBank) {
    EXPECT_TRUE(pictureBankFile(fixtureRoot(), "house.png"));
    EXPECT_TRUE(pictureBankFile(fixtureRoot(), "HOUSE.PNG"));
    for (const char* name : {"", "-", "<none>", "missing.png", "..\\Eng\\h.dat", "../Eng/h.dat"})
        EXPECT_FALSE(pictureBankFile(fixtureRoot(), name)) << name;
}

// A side longer than 2055 is brought down to 2055 and the other shrinks in proportion, rounded
// down: 6000 x 3000 becomes 2055 x 1027. Smaller pictures are not enlarged.
TEST(EntryDisplay, PictureScaledIntoTheAreaAndCentred) {
    struct Case {
        int w, h, width, height;
        // Empty when that side fills all 2055 units. Otherwise the expected offset is (2295 -
        // side) / 2 rounded down: a height of 500 gives 897, and a side of 1920 gives 187.
        std::optional<int> left, top;
    };
    const Case cases[] = {
        {4110, 1000, 2055, 500, std::nullopt, 897},
        {1000, 4110, 500, 2055, 897, std::nullopt},
        {1920, 1920, 1920, 1920, 187, 187},
        {2055, 2055, 2055, 2055, std::nullopt, std::nullopt},
        {6000, 3000, 2055, 1027, std::nullopt, 634},
        {3000, 2500, 2055, 1712, std::nullopt, 291}, // height first: 2466 x 2055, then width
    };
    for (const auto& c : cases) {
        const PicturePlace box = placePicture(c.w, c.h);
        EXPECT_EQ(box.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(box.left, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(box.top, c.top) << c.w << "x" << c.h;
    }
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// The first entry has every part present, the second lacks each optional one, so both outcomes of
// the layout are covered.
TEST(EntryView, EnglishLayout) {
    const DictEntry house{"house",      "n *irr:houses*", "d\xF9m",
                          "a building", "house.png",      "house.am.wav|haus"};
    const EntryView v = viewEnglishEntry(test::fixtureRoot(), house, Notation::Ipa);
    EXPECT_EQ(v.irregularForms, "houses");
    EXPECT_EQ(v.soundFile, "house.am.wav");
    ASSERT_TRUE(v.soundPath);
    EXPECT_TRUE(std::filesystem::exists(*v.soundPath));
    EXPECT_TRUE(v.showLoudspeaker);
    ASSERT_TRUE(v.glyphs);
    // The row is right-aligned and ends at 4540 whatever its width: a row 500 wide starts at 4040.
    EXPECT_EQ(v.glyphRowLeft, 4560 - v.glyphs->width - 20);
    EXPECT_TRUE(v.picturePath);
    // The definition gets the narrow column because a picture is shown; without one it widens to
    // 4455, as checked below.
    EXPECT_EQ(v.definitionWidth, 2415);
    EXPECT_TRUE(v.coverTranslation);

    // The picture is not in the bank, the recording is not in the sound bank, and the field has no
    // bar and so no transcription.
    const DictEntry bare{"cat", "n", "ko\x9Aka", "an animal", "missing.png", "dog.wav"};
    const EntryView w = viewEnglishEntry(test::fixtureRoot(), bare, Notation::Ipa);
    EXPECT_FALSE(w.showLoudspeaker);
    EXPECT_TRUE(w.soundFile.empty());
    EXPECT_FALSE(w.glyphs);
    EXPECT_FALSE(w.picturePath);
    EXPECT_EQ(w.definitionWidth, 4455);
    // The name written in the field is kept even though no playable file was found for it.
    EXPECT_EQ(w.recording, "dog.wav");
}

// Here the headword is Czech and the translation English, while the recording is that of the
// English word.
TEST(EntryView, CzechLayoutHasNoGlyphsNorPicture) {
    const DictEntry dum{"d\xF9m", "", "house", "", "", "house.am.wav|haus"};
    const EntryView v = viewCzechEntry(test::fixtureRoot(), dum);
    EXPECT_TRUE(v.showLoudspeaker);
    EXPECT_EQ(v.soundFile, "house.am.wav");
    EXPECT_FALSE(v.glyphs);
    EXPECT_FALSE(v.picturePath);
    EXPECT_FALSE(v.coverTranslation);
    EXPECT_TRUE(v.irregularForms.empty());

    // The literal is split because "a" is a hex digit and would otherwise be read as part of the
    // escape before it.
    const DictEntry tea{"\xE8"
                        "aj",
                        "",
                        "tea",
                        "",
                        "",
                        "|t\xED"};
    // A transcription alone does not bring up the loudspeaker.
    EXPECT_FALSE(viewCzechEntry(test::fixtureRoot(), tea).showLoudspeaker);
}

} // namespace
} // namespace qb
