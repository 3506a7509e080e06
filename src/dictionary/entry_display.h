// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules behind the display of one entry that do not need a screen: the
// sound field, the recording a base name resolves to, the irregular-forms
// marker of the grammar note, and the size and place of the picture.
#include "dictionary/dict_entry.h"
#include "dictionary/transcription.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// "house.am.wav|haus": the recording runs up to and including the first
// ".wav", the transcription is everything after the first "|".  Either part
// may be empty.
struct SoundField {
    std::string recording;
    std::string transcription;
};
SoundField splitSoundField(std::string_view soundField);

// The base name of an entry's recording: the recording part, or the
// headword when that is empty, "-" or "<none>".
std::string recordingBaseName(const SoundField& field, std::string_view headword);

// resolveSoundFile: drops ".wav", then ".am", then ".br" from the base name
// (each once, in that order) and returns the first of base + ".am.wav",
// base + ".wav", base + ".br.wav" that exists in "Dictionary\SndBank\"
// (names compared without regard to case); empty when none does.  A base
// name holding a path separator finds nothing: recordings live in the bank
// itself.
std::string resolveSoundFile(const std::filesystem::path& root, std::string_view baseName);

// The base name the loudspeaker replays: the held sound file name, cut
// before " |" when it holds one.
std::string replayBaseName(std::string_view heldSoundName);

// The real path of a file of the sound bank or the picture bank, or nothing
// when it does not exist there.
std::optional<std::filesystem::path> soundBankFile(const std::filesystem::path& root,
                                                   std::string_view name);
std::optional<std::filesystem::path> pictureBankFile(const std::filesystem::path& root,
                                                     std::string_view pictureFile);

// The irregular forms of a grammar note "v *irr:went, gone*" ("went, gone"),
// or empty text.  A marker without its closing "*" runs to the end of the
// note.
std::string irregularFormsOf(std::string_view grammarNote);

// True when a picture field names a picture ("", "-" and "<none>" do not).
bool namesPicture(std::string_view pictureFile);

// The picture in twips: scaled down to fit 2055 x 2055 (height first, then
// width), and its place inside the picture area once it is shown.  A
// dimension that is not below 2055 keeps the previous position along it
// (at first left 0, top 120).
struct PicturePlace {
    int width = 0;
    int height = 0;
    std::optional<int> left; // set only when the width is below 2055
    std::optional<int> top;  // set only when the height is below 2055
};
PicturePlace placePicture(int naturalWidthTwips, int naturalHeightTwips);

// Everything the screen shows for one entry: showEnglishEntry and
// showCzechEntry without the widgets.  Sizes and places are in twips.
struct EntryView {
    std::string headword;                           // lblEng
    std::string grammarNote;                        // lblGrm (held, not shown)
    std::string irregularForms;                     // lblIrreg (English layout only)
    std::string translation;                        // lblCze
    std::string definition;                         // txtDef
    std::string recording;                          // lblRec
    std::string transcription;                      // lblTsc before conversion
    std::string soundFile;                          // lblSnd: the recording that plays, or empty
    std::optional<std::filesystem::path> soundPath; // its real path
    bool showLoudspeaker = false;                   // imgSnd, or imgSndCz in the Czech layout
    std::optional<GlyphRow> glyphs;                 // English layout with a transcription
    int glyphRowLeft = 0;                           // frmPrn: ends 20 twips before the loudspeaker
    std::string pictureFile;                        // lblPic
    std::optional<std::filesystem::path> picturePath; // shown when set
    int definitionWidth = 4455;                       // 2415 beside a picture
    bool coverTranslation = false;                    // lblHideCz over the translation
};

inline constexpr int loudspeakerLeft = 4560;

EntryView viewEnglishEntry(const std::filesystem::path& root, const DictEntry& entry,
                           Notation notation);
EntryView viewCzechEntry(const std::filesystem::path& root, const DictEntry& entry);

} // namespace qb
