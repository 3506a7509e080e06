// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the player met: every text selected in the game (the transcript,
// the room description, the story screens) and every word looked up in the
// dictionary screen or added to its lesson is appended, with the sentence it
// came from, to "Quillbrook\data\metwords.dat" (Windows-1250, CR LF, one
// line a word: time, source, text, sentence, separated by tabs).  The
// vocabulary manager takes the lines into the learner's word list and
// empties the file; until it runs, they wait there.  The file is bounded: a
// line is not appended to a file that has grown past maxFileBytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

inline constexpr std::string_view metWordsFileName = "Quillbrook\\data\\metwords.dat";

struct MetWord {
    std::int64_t time = 0; // seconds since 1970 (UTC)
    std::string source;    // "game", "dictionary", "lesson"
    std::string text;      // the selected text or the word looked up
    std::string sentence;  // the sentence around it (may be empty)
    bool operator==(const MetWord&) const = default;
};

inline constexpr std::size_t maxMetTextBytes = 200;
inline constexpr std::size_t maxSentenceBytes = 400;
inline constexpr std::uintmax_t maxMetFileBytes = 256 * 1024;

// The sentence of `text` that holds the bytes [from, to): from the end of
// the sentence before (".", "!" or "?" followed by a blank, or a line
// break) to the end of its own, trimmed, on one line.  Longer than maxSentenceBytes, it is cut
// to that much around the selection.
std::string sentenceAround(std::string_view text, std::size_t from, std::size_t to);

// The sentence around a selection [from, to) of one line of a box whose
// lines are cut from longer texts (the game's replies): found in the first
// of `texts` that holds the line, else in the line itself.
std::string sentenceInTexts(const std::vector<std::string>& texts, std::string_view line,
                            std::size_t from, std::size_t to);

// Appends a met word (tabs and line breaks become blanks, the text and the
// sentence are cut to their bounds).  False when nothing was written (an
// empty text, a full file, a file that cannot be written).
bool appendMetWord(const std::filesystem::path& root, const MetWord& word);

// Reads the waiting words and empties the file.
std::vector<MetWord> takeMetWords(const std::filesystem::path& root);

} // namespace qb
