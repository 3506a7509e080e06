// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/met_words.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace qb {
namespace fs = std::filesystem;

namespace {

// Cuts first and trims afterwards, so the result may be shorter than the limit but never longer.
// The cast to unsigned keeps accented letters, which are negative in a signed char, from being
// taken for control characters.
std::string oneLine(std::string_view text, std::size_t limit) {
    std::string out(text.substr(0, limit));
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) < 0x20) c = ' ';
    return std::string(trim(out));
}

bool endsSentence(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') return true;
    if (c != '.' && c != '!' && c != '?') return false;
    // A stop at the very end of the text counts, but one inside "3.5" does not, as a digit follows
    // it.
    return i + 1 >= text.size() || text[i + 1] == ' ' || text[i + 1] == '\r' || text[i + 1] == '\n';
}

// Runs of blanks folded into one.
std::string foldBlanks(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

} // namespace

// Widens the selection both ways until endsSentence stops it. In "Go in. Take the lamp. Run." the
// selection [16, 20) grows to [6, 21), which trims to "Take the lamp."
std::string sentenceAround(std::string_view text, std::size_t from, std::size_t to) {
    // from is limited first because the clamp of to needs a lower bound that is not above the
    // text's size.
    from = std::min(from, text.size());
    to = std::clamp(to, from, text.size());
    std::size_t start = from;
    while (start > 0 && !endsSentence(text, start - 1))
        --start;
    std::size_t end = to;
    while (end < text.size() && !endsSentence(text, end))
        ++end;
    if (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end; // its full stop
    if (end - start > maxSentenceBytes) {
        // Around the selection, as much as fits.
        const std::size_t room = maxSentenceBytes - std::min(maxSentenceBytes, to - from);
        start = std::max(start, from > room / 2 ? from - room / 2 : 0);
        end = std::min(end, start + maxSentenceBytes);
    }
    // oneLine runs first, so that line breaks and tabs are already blanks when the runs are
    // folded.
    return foldBlanks(oneLine(text.substr(start, end - start), maxSentenceBytes));
}

// The line is searched for without its outer blanks, so the offsets have to be moved to match.
std::string sentenceInTexts(const std::vector<std::string>& texts, std::string_view line,
                            std::size_t from, std::size_t to) {
    const std::string_view core = trim(line);
    if (!core.empty()) {
        const std::size_t lead = static_cast<std::size_t>(core.data() - line.data());
        // Turns a place in the line into one in the trimmed core. With two leading blanks, place 6
        // becomes 4; a place inside those blanks becomes 0 instead of wrapping below zero.
        const auto within = [&](std::size_t at) { return at > lead ? at - lead : 0; };
        for (const std::string& text : texts) {
            const std::size_t p = text.find(core);
            if (p != std::string::npos)
                return sentenceAround(text, p + within(from), p + within(to));
        }
    }
    return sentenceAround(line, from, to);
}

// Each text field passes through oneLine, so no tab or line break inside a word can upset the
// layout that takeMetWords splits.
bool appendMetWord(const fs::path& root, const MetWord& word) {
    const std::string text = oneLine(word.text, maxMetTextBytes);
    if (text.empty()) return false;
    const auto path = resolvePath(root, metWordsFileName);
    if (!path) return false;
    std::error_code ec;
    const auto size = fs::file_size(*path, ec);
    // When the size cannot be had, as for a file that does not exist yet, the bound is skipped and
    // the append may start the file. The size is checked before the append, so the last line
    // accepted can carry the file a little past the bound.
    if (!ec && size > maxMetFileBytes) return false;
    return appendToFile(*path, std::to_string(word.time) + '\t' + oneLine(word.source, 20) + '\t' +
                                   text + '\t' + oneLine(word.sentence, maxSentenceBytes) + "\r\n");
}

std::vector<MetWord> takeMetWords(const fs::path& root) {
    std::vector<MetWord> out;
    const auto path = resolvePath(root, metWordsFileName);
    if (!path) return out;
    std::error_code ec;
    if (!fs::exists(*path, ec)) return out;
    // Moved aside first, so that a line the game appends meanwhile goes to
    // a new file and is taken next time.
    fs::path taking = *path;
    taking += ".taking";
    fs::rename(*path, taking, ec);
    // The waiting file is left where it was, for a later call.
    if (ec) return out;
    const auto lines = readLines(taking);
    fs::remove(taking, ec);
    if (!lines) return out;
    for (const std::string& line : *lines) {
        MetWord w;
        std::size_t a = line.find('\t');
        if (a == std::string::npos) continue;
        const auto [end, err] = std::from_chars(line.data(), line.data() + a, w.time);
        // The number must fill the whole field up to the tab; "12x" is refused and its line
        // skipped.
        if (err != std::errc() || end != line.data() + a) continue;
        const std::size_t b = line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        const std::size_t c = line.find('\t', b + 1);
        // The sentence may be missing, but time, source and text need their two tabs. In a line
        // with the fields "12", "game", "lamp" and a sentence, the tabs stand at 2, 7 and 12, so
        // the source is four bytes from 3 and the text four bytes from 8.
        w.source = line.substr(a + 1, b - a - 1);
        w.text = line.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
        if (c != std::string::npos) w.sentence = line.substr(c + 1, maxSentenceBytes);
        w.text = oneLine(w.text, maxMetTextBytes);
        if (!w.text.empty()) out.push_back(std::move(w));
    }
    return out;
}

} // namespace qb
