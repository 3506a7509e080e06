// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/sentences.h"

#include "common/text.h"
#include "language/normaliser.h"

#include <cctype>

namespace qb {
namespace {

// Titles written with a full stop that a sentence goes on after.
constexpr std::string_view kTitles[] = {"mr", "mrs", "ms",   "dr",  "st",   "mt",
                                        "jr", "sr",  "col",  "gen", "capt", "sgt",
                                        "lt", "rev", "prof", "no",  "vs",   "etc"};

bool isEndMark(char c) {
    return c == '.' || c == '!' || c == '?';
}

// Bytes from 0x80 up count as letters, so text in non-ASCII characters is not dropped. The cast is
// needed because isalnum is undefined for negative values.
bool hasLetterOrDigit(std::string_view text) {
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// The full stop at `at` closes a title or a word with a full stop inside it.
bool shortenedWord(std::string_view line, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t')
        --start;
    // The full stop at `at` is left out, so "Mr." is compared as "mr", while "e.g." still shows
    // its inner stop.
    const std::string_view word = line.substr(start, at - start);
    if (word.find('.') != std::string_view::npos) return true; // "e.g."
    const std::string lowered = lowerCase(word);
    for (std::string_view title : kTitles)
        if (lowered == title) return true;
    return false;
}

} // namespace

// Splits after end marks that a blank follows: "Go north. Take lamp!" gives "Go north." and "Take
// lamp!". Marks stay with their sentence.
std::vector<std::string> splitSentences(std::string_view line) {
    const auto speech = findDirectSpeech(line);
    const std::size_t quoteFrom = speech ? speech->space : std::string_view::npos;
    const std::size_t quoteTo = speech ? speech->closing : std::string_view::npos;

    std::vector<std::string> sentences;
    auto keep = [&sentences](std::string_view piece) {
        piece = trim(piece);
        // Pieces made of marks or blanks alone, such as "...", are dropped.
        if (hasLetterOrDigit(piece)) sentences.emplace_back(piece);
    };
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (!isEndMark(line[at])) continue;
        // Marks inside direct speech do not split. If the quote is never closed, this holds to the
        // end of the line.
        if (speech && at > quoteFrom && (quoteTo == std::string_view::npos || at <= quoteTo))
            continue;
        std::size_t end = at; // the run of marks
        while (end + 1 < line.size() && isEndMark(line[end + 1]))
            ++end;
        const bool blankAfter =
            end + 1 < line.size() && (line[end + 1] == ' ' || line[end + 1] == '\t');
        // Only a single full stop can belong to a shortened word; "etc..." before a blank still
        // ends the sentence.
        const bool lone = end == at && line[at] == '.';
        if (!blankAfter || (lone && shortenedWord(line, at))) {
            // Continues after the whole run, so its marks are not tested one by one.
            at = end;
            continue;
        }
        keep(line.substr(start, end + 1 - start));
        start = end + 1;
        at = end;
    }
    // The last sentence comes through here even when it has an end mark, because no blank follows
    // that mark.
    keep(line.substr(start));
    return sentences;
}

} // namespace qb
