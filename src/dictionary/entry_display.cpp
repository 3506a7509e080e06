// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/entry_display.h"

#include "common/paths.h"
#include "common/text.h"

namespace qb {
namespace fs = std::filesystem;

// The two parts are searched for independently. "-|haus" has no ".wav", so its recording stays
// empty and its transcription is "haus".
SoundField splitSoundField(std::string_view soundField) {
    SoundField result;
    const std::size_t wav = findNoCase(soundField, ".wav");
    if (wav != std::string_view::npos)
        result.recording = std::string(soundField.substr(0, wav + 4));
    const std::size_t bar = soundField.find('|');
    if (bar != std::string_view::npos)
        result.transcription = std::string(soundField.substr(bar + 1));
    return result;
}

std::string recordingBaseName(const SoundField& field, std::string_view headword) {
    if (field.recording.empty() || field.recording == "-" || field.recording == "<none>")
        return std::string(headword);
    return field.recording;
}

namespace {

// Shared by both banks. The folder argument must end with its separator, because the name is
// appended directly.
std::optional<fs::path> bankFile(const fs::path& root, std::string_view folder,
                                 std::string_view name) {
    // A separator could lead the name out of the bank folder, so such names are refused before a
    // path is built.
    if (name.empty() || name.find('\\') != std::string_view::npos ||
        name.find('/') != std::string_view::npos)
        return std::nullopt;
    auto path = resolvePath(root, std::string(folder) + std::string(name));
    // With the error code, a failing file check counts as "not there" and throws nothing.
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

} // namespace

std::optional<fs::path> soundBankFile(const fs::path& root, std::string_view name) {
    return bankFile(root, "Dictionary\\SndBank\\", name);
}

std::optional<fs::path> pictureBankFile(const fs::path& root, std::string_view pictureFile) {
    if (!namesPicture(pictureFile)) return std::nullopt;
    return bankFile(root, "Dictionary\\PicBank\\", pictureFile);
}

std::string resolveSoundFile(const fs::path& root, std::string_view baseName) {
    std::string base(baseName);
    // The order matters: "house.am.wav" loses ".wav" first, and only then does ".am" stand at the
    // end to be removed, leaving "house".
    if (endsWithNoCase(base, ".wav")) base.resize(base.size() - 4);
    if (endsWithNoCase(base, ".am")) base.resize(base.size() - 3);
    if (endsWithNoCase(base, ".br")) base.resize(base.size() - 3);
    // The order is the preference. Since the endings were dropped, a base name of "house.br.wav"
    // also tries "house.am.wav" first.
    for (const char* ending : {".am.wav", ".wav", ".br.wav"}) {
        const std::string name = base + ending;
        if (soundBankFile(root, name)) return name;
    }
    return {};
}

std::string replayBaseName(std::string_view heldSoundName) {
    // Without " |" the cut is npos, and substr then takes the whole name.
    const std::size_t cut = heldSoundName.find(" |");
    return std::string(heldSoundName.substr(0, cut));
}

std::string irregularFormsOf(std::string_view grammarNote) {
    const std::size_t marker = findNoCase(grammarNote, "*irr:");
    if (marker == std::string_view::npos) return {};
    // Skips the 5 characters of "*irr:", so the search for the closing "*" can't hit the marker's
    // own star.
    const std::size_t start = marker + 5;
    const std::size_t end = grammarNote.find('*', start);
    return std::string(grammarNote.substr(
        start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

bool namesPicture(std::string_view pictureFile) {
    return !pictureFile.empty() && pictureFile != "-" && pictureFile != "<none>";
}

PicturePlace placePicture(int naturalWidthTwips, int naturalHeightTwips) {
    constexpr int area = 2055;
    PicturePlace box;
    // The products below are formed in long long, since a large picture size times 2055 could
    // overflow an int.
    long long w = naturalWidthTwips, h = naturalHeightTwips;
    // 6000 x 3000 first becomes 4110 x 2055, then the width step makes it 2055 x 1027, with
    // fractions cut off. Neither step enlarges, so the second can't undo the first, and small
    // pictures keep their size.
    if (h > area) {
        w = w * area / h;
        h = area;
    }
    if (w > area) {
        h = h * area / w;
        w = area;
    }
    box.width = static_cast<int>(w);
    box.height = static_cast<int>(h);
    // Centres the picture along a dimension with room to spare: a height of 1027 gives top 120 +
    // 1028 / 2 = 634.
    if (box.width < area) box.left = 120 + (area - box.width) / 2;
    if (box.height < area) box.top = 120 + (area - box.height) / 2;
    return box;
}

namespace {

// The part common to both layouts. The sound file is already resolved here, and an entry without a
// recording gets the one named after its headword, if the bank has it.
EntryView viewEntry(const fs::path& root, const DictEntry& entry) {
    EntryView v;
    v.headword = entry.headword;
    v.grammarNote = entry.grammarNote;
    v.translation = entry.translation;
    v.definition = entry.definition;
    const SoundField field = splitSoundField(entry.soundField);
    v.recording = field.recording;
    v.transcription = field.transcription;
    v.soundFile = resolveSoundFile(root, recordingBaseName(field, entry.headword));
    v.pictureFile = entry.pictureFile;
    return v;
}

} // namespace

EntryView viewEnglishEntry(const fs::path& root, const DictEntry& entry, Notation notation) {
    EntryView v = viewEntry(root, entry);
    v.irregularForms = irregularFormsOf(entry.grammarNote);
    // resolveSoundFile returns either a name ending in ".wav" or empty text, so this asks whether
    // a recording was found.
    if (containsNoCase(v.soundFile, ".wav")) {
        v.showLoudspeaker = true;
        v.soundPath = soundBankFile(root, v.soundFile);
    } else {
        v.soundFile.clear();
    }
    if (!v.transcription.empty()) {
        v.glyphs = layoutGlyphs(convertTranscription(v.transcription), notation);
        // Places the row by its right edge, which ends at 4540: a row 1000 wide starts at 3540.
        v.glyphRowLeft = loudspeakerLeft - v.glyphs->width - 20;
    }
    v.picturePath = pictureBankFile(root, entry.pictureFile);
    // The definition narrows only when the picture file really exists, not merely because the
    // entry names one.
    v.definitionWidth = v.picturePath ? 2415 : 4455;
    v.coverTranslation = true;
    return v;
}

// Irregular forms, glyphs, picture path and translation cover keep their defaults here, even if
// the entry has data for them.
EntryView viewCzechEntry(const fs::path& root, const DictEntry& entry) {
    EntryView v = viewEntry(root, entry);
    if (!v.soundFile.empty()) {
        v.showLoudspeaker = true;
        v.soundPath = soundBankFile(root, v.soundFile);
    }
    return v;
}

} // namespace qb
