// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/wrap.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <vector>

namespace qb::text {

namespace {

// A piece of the line: a run of blanks or a word, with its width in columns.
struct Piece {
    std::string text;
    int width = 0;
    bool blank = false;
};

// Length of the escape sequence at `at` (ESC [ parameters final-letter).
std::size_t escapeLength(std::string_view line, std::size_t at) {
    std::size_t end = at + 1;
    if (end < line.size() && line[end] == '[') {
        ++end;
        while (end < line.size() && !(line[end] >= '@' && line[end] <= '~'))
            ++end;
        if (end < line.size()) ++end;
    }
    return end - at;
}

std::vector<Piece> pieces(std::string_view line) {
    std::vector<Piece> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const bool blank = c == ' ';
        // A colour escape belongs to the word after it, so that a break
        // never drops it with the blanks.
        if (out.empty() || out.back().blank != blank) out.push_back({{}, 0, blank});
        if (c == 0x1b) {
            const std::size_t n = escapeLength(line, i);
            out.back().text.append(line.substr(i, n));
            i += n;
            continue;
        }
        out.back().text += line[i];
        if ((c & 0xC0) != 0x80) ++out.back().width; // UTF-8 continuation bytes take no column
        ++i;
    }
    return out;
}

// Cuts a word into chunks of at most `width` columns, escapes kept whole.
std::vector<Piece> cut(const Piece& word, int width) {
    std::vector<Piece> out(1);
    std::size_t i = 0;
    const std::string& t = word.text;
    while (i < t.size()) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c == 0x1b) {
            const std::size_t n = escapeLength(t, i);
            out.back().text.append(t, i, n);
            i += n;
            continue;
        }
        const bool starts = (c & 0xC0) != 0x80;
        if (starts && out.back().width == width) out.emplace_back();
        out.back().text += t[i];
        if (starts) ++out.back().width;
        ++i;
    }
    return out;
}

} // namespace

std::string wrapLine(std::string_view line, int width) {
    if (width <= 0) return std::string(line);
    // Several lines: each on its own.
    if (const auto end = line.find('\n'); end != std::string_view::npos)
        return wrapLine(line.substr(0, end), width) + '\n' + wrapLine(line.substr(end + 1), width);
    std::string result;
    std::string current;
    int used = 0;
    std::string pendingBlank; // blanks between words, dropped at a break
    int pendingWidth = 0;
    auto breakLine = [&] {
        result += current;
        result += '\n';
        current.clear();
        used = 0;
    };
    for (const Piece& piece : pieces(line)) {
        if (piece.blank) {
            pendingBlank = piece.text;
            pendingWidth = piece.width;
            continue;
        }
        if (used > 0 && used + pendingWidth + piece.width > width) {
            breakLine();
        } else if (used > 0 || result.empty()) {
            current += pendingBlank;
            used += pendingWidth;
        }
        pendingBlank.clear();
        pendingWidth = 0;
        if (piece.width <= width - used) {
            current += piece.text;
            used += piece.width;
            continue;
        }
        // Longer than a whole line: cut it.
        std::vector<Piece> chunks = cut(piece, width);
        for (std::size_t k = 0; k < chunks.size(); ++k) {
            if (k > 0) breakLine();
            current += chunks[k].text;
            used = chunks[k].width;
        }
    }
    current += pendingBlank; // trailing blanks stay as they were
    result += current;
    return result;
}

int terminalWidth() {
    winsize size{};
    if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

} // namespace qb::text
