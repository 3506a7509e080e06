// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/word_forms.h"

#include "common/text.h"

#include <initializer_list>

namespace qb {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The caller cuts a fixed number of characters after a match, so the suffixes in one list must all
// have the same length.
bool endsWithAny(std::string_view w, std::initializer_list<std::string_view> suffixes) {
    for (auto s : suffixes)
        if (endsWithNoCase(w, s)) return true;
    return false;
}

// Drops one more character when the last two are the same letter
// ("runn" -> "run", "sleep" stays: only a doubled last letter counts).
std::string undouble(std::string rest) {
    const std::size_t n = rest.size();
    if (n < 2) return rest;
    const auto last = static_cast<unsigned char>(rest[n - 1]);
    // Bytes from 0x80 up count as letters too, while doubled digits or punctuation are left alone.
    const bool letter = last >= 0x80 || isAsciiLetter(static_cast<char>(last));
    if (letter && foldCase(last) == foldCase(static_cast<unsigned char>(rest[n - 2])))
        rest.pop_back();
    return rest;
}

} // namespace

std::string cleanEnglishSearch(std::string_view word) {
    std::string w(word);
    // The size test comes first, so back() is not called on an empty word.
    while (w.size() > 1 && !isAsciiLetter(w.back()))
        w.pop_back();
    return w;
}

std::string wordStem(std::string_view word) {
    const std::string w(word);
    const std::size_t L = w.size();
    auto withY = [&](std::size_t cut) {
        std::string stem = w.substr(0, L - cut);
        stem.push_back('y');
        return stem;
    };
    // The length limits leave at least two characters before the suffix, so "ring" and "bed" stay
    // whole. Longer endings come first: "flies" must not reach the "es" rule, nor "happiest" the
    // "est" rule.
    if (L >= 5 && endsWithAny(w, {"ies", "ier", "ied", "ily"})) return withY(3);
    if (L >= 6 && endsWithNoCase(w, "iest")) return withY(4);
    if (L >= 5 && endsWithAny(w, {"ing", "est"})) return undouble(w.substr(0, L - 3));
    if (L >= 4 && endsWithAny(w, {"ed", "er"})) return undouble(w.substr(0, L - 2));
    // Nothing is undoubled from here on, so "classes" gives "class".
    if (L >= 4 && endsWithAny(w, {"es", "'s", "ly"})) return w.substr(0, L - 2);
    if (L >= 4 && endsWithNoCase(w, "s")) return w.substr(0, L - 1);
    return w;
}

} // namespace qb
