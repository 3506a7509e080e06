// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/text.h"

#include <array>

namespace qb {
namespace {
#include "common/cp1250_tables.inc"

// Reverse map from code point to byte, built once.  Only the non-ASCII
// characters of the code page need a search.
struct ReverseMap {
    // One slot for each byte from 128 to 255, so filling the map can't run past the end. Only the
    // first count entries are filled.
    std::array<std::pair<char16_t, unsigned char>, 128> entries{};
    int count = 0;
    ReverseMap() {
        for (int b = 128; b < 256; ++b)
            if (kUnicode[b] != 0) entries[count++] = {kUnicode[b], static_cast<unsigned char>(b)};
    }
    // A linear search that returns the byte as an int, which leaves -1 free to mean "not in the
    // code page". ASCII is not entered in the map, so callers handle it themselves.
    int find(char32_t cp) const {
        for (int i = 0; i < count; ++i)
            if (entries[i].first == cp) return entries[i].second;
        return -1;
    }
};

const ReverseMap& reverseMap() {
    static const ReverseMap map;
    return map;
}

std::array<unsigned char, 256> makeUpper() {
    std::array<unsigned char, 256> upper{};
    for (int b = 0; b < 256; ++b)
        upper[b] = static_cast<unsigned char>(b);
    // Inverts the lower-case table on top of the identity map: a byte that folds to another one is
    // the capital of that other. For 'A' (65), which folds to 97, upper[97] becomes 65. Bytes that
    // no capital folds to keep their own value.
    for (int b = 0; b < 256; ++b)
        if (kLower[b] != b) upper[kLower[b]] = static_cast<unsigned char>(b);
    return upper;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string toUtf8(std::string_view cp1250) {
    std::string out;
    // Only an estimate, with a quarter extra for accented letters; the string still grows if the
    // text needs more.
    out.reserve(cp1250.size() + cp1250.size() / 4);
    // The bytes are read as unsigned char because the value indexes the table; a signed char would
    // be negative from 128 up.
    for (unsigned char b : cp1250) {
        char32_t cp = b < 128 ? b : kUnicode[b];
        // Zero in the table marks an unused byte. The test on b keeps a real NUL byte as it is.
        if (b >= 128 && cp == 0) cp = '?';
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Two bytes hold 5 and 6 bits. For "č", code point 0x10D, these are 0xC0 | 4 = 0xC4
            // and 0x80 | 0x0D = 0x8D.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes hold 4, 6 and 6 bits: the euro sign, 0x20AC, becomes E2 82 AC. The code
            // page has no character above 0xFFFF, so a four-byte form is not needed.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // The leading byte gives the sequence length. A continuation byte standing alone, or a
        // byte from 0xF8 up, gets 0 and counts as broken.
        int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        char32_t cp = length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
        // Checked before the loop reads on, so a sequence cut off by the end of the text is never
        // read past it.
        bool valid = length != 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            unsigned char c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only one byte is skipped, so decoding picks up again at the very next one. A text ending
        // in E2 82 therefore yields two question marks.
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        // A well-formed sequence is consumed whole even when the code page lacks its character, so
        // it costs a single "?".
        int byte = reverseMap().find(cp);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        i += length;
    }
    return out;
}

unsigned char foldCase(unsigned char c) {
    return kLower[c];
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(kLower[static_cast<unsigned char>(c)]);
    return out;
}

std::string upperCase(std::string_view text) {
    // Built on the first call and shared by later ones.
    static const std::array<unsigned char, 256> upper = makeUpper();
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // Folding maps byte to byte and never changes a length, so texts of different sizes can't be
    // equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (kLower[static_cast<unsigned char>(a[i])] != kLower[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test must come first: with a longer suffix the unsigned subtraction below would
    // wrap around.
    return text.size() >= suffix.size() &&
           equalsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t from) {
    if (from > text.size()) return std::string::npos;
    // Must precede the read of needle[0] below, which needs at least one character.
    if (needle.empty()) return from;
    if (needle.size() > text.size()) return std::string::npos;
    const unsigned char first = kLower[static_cast<unsigned char>(needle[0])];
    // The sum is compared, not a difference, so nothing can wrap below zero. With 5 characters of
    // text and a needle of 3, the last start tried is 2.
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
        if (kLower[static_cast<unsigned char>(text[i])] != first) continue;
        if (equalsNoCase(text.substr(i, needle.size()), needle)) return i;
    }
    return std::string::npos;
}

bool containsNoCase(std::string_view text, std::string_view needle) {
    return findNoCase(text, needle) != std::string::npos;
}

// Like the other trims, this returns a view into the caller's text, valid only as long as that
// text lives.
std::string_view trimLeft(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.substr(i);
}

std::string_view trimRight(std::string_view text) {
    std::size_t n = text.size();
    // n is tested first, so a text of nothing but blanks ends as an empty view without reading
    // before its start.
    while (n > 0 && isBlank(text[n - 1]))
        --n;
    return text.substr(0, n);
}

std::string_view trim(std::string_view text) {
    return trimRight(trimLeft(text));
}

} // namespace qb
