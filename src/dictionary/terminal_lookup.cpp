// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/terminal_lookup.h"

#include "common/text.h"
#include "dictionary/entry_display.h"
#include "dictionary/transcription.h"

namespace qb {

// Converts the transcription first, then turns it byte by byte into symbols.
std::string transcriptionAsIpa(std::string_view soundField) {
    const SoundField parts = splitSoundField(soundField);
    if (parts.transcription.empty()) return {};
    const std::string converted = convertTranscription(parts.transcription);
    std::string out;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        // glyphFor is given the following byte as well, or 0 after the last one. The loop still
        // moves on by one byte, whatever the following byte was.
        const auto next =
            i + 1 < converted.size() ? static_cast<unsigned char>(converted[i + 1]) : 0;
        const std::string glyph =
            glyphFor(static_cast<unsigned char>(converted[i]), next, Notation::Ipa);
        // The glyph name "imgspc" stands for a blank and is written as one, without asking
        // glyphSymbol.
        out += glyph == "imgspc" ? std::string(" ") : glyphSymbol(glyph);
    }
    return out;
}

// Chooses the direction, runs the search and prints the matches that the lookup then holds in its
// slots. Text from the entries goes through toUtf8 piece by piece.
std::string terminalLookup(DictionaryLookup& lookup, std::string_view line) {
    std::string word(trim(line));
    if (word.empty()) return {};
    DictDirection direction = DictDirection::English;
    // The blank is part of the prefix and the line is already trimmed, so "cz" alone is searched
    // as an English word.
    if (startsWithNoCase(word, "cz ")) {
        direction = DictDirection::CzechEnglish;
        word = std::string(trim(std::string_view(word).substr(3)));
        if (word.empty()) return {};
    }
    std::string searched = word;
    const SearchOutcome outcome = lookup.search(searched, direction);
    std::string out;
    if (outcome == SearchOutcome::EnglishNoMatch || outcome == SearchOutcome::CzechNoMatch ||
        outcome == SearchOutcome::Nothing) {
        out = toUtf8(searched) + ": no match found (v\xC3\xBDraz nenalezen)\n";
        return out;
    }
    // Slots are counted from 1, so the loop includes matchCount and the slot number is also the
    // number printed.
    for (int i = 1; i <= lookup.matchCount(); ++i) {
        const DictEntry& e = lookup.slot(i);
        out += std::to_string(i) + ". " + toUtf8(e.headword);
        const std::string ipa = transcriptionAsIpa(e.soundField);
        // The transcription is UTF-8 already and must not go through toUtf8 again.
        if (!ipa.empty()) out += "  /" + ipa + "/";
        if (!e.grammarNote.empty()) {
            std::string note = e.grammarNote;
            const std::size_t marker = findNoCase(note, "*irr:");
            // The note is shown only up to the marker: "v *irr: went" gives "(v)", and a note that
            // begins with the marker gives no brackets. The forms get their own line below, taken
            // from the uncut note.
            if (marker != std::string::npos) note = std::string(trim(note.substr(0, marker)));
            if (!note.empty()) out += "  (" + toUtf8(note) + ")";
        }
        out += "\n   " + toUtf8(e.translation) + "\n";
        if (!e.definition.empty()) out += "   " + toUtf8(e.definition) + "\n";
        const std::string forms = irregularFormsOf(e.grammarNote);
        if (!forms.empty()) out += "   irregular: " + toUtf8(forms) + "\n";
    }
    return out;
}

} // namespace qb
