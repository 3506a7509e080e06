// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/lookup_help.h"

#include "common/text.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace qb {

namespace {

// Windows-1250 letters with accents -> the plain lower-case letter.
constexpr std::array<unsigned char, 256> makeAccentTable() {
    std::array<unsigned char, 256> t{};
    // Each byte first stands for itself, so digits, punctuation and bytes not listed below pass
    // through unchanged; the next two loops overwrite only the letters.
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 'A' + 'a');
    constexpr std::pair<unsigned char, char> accented[] = {
        {0x8a, 's'}, {0x8c, 's'}, {0x8d, 't'}, {0x8e, 'z'}, {0x8f, 'z'}, {0x9a, 's'}, {0x9c, 's'},
        {0x9d, 't'}, {0x9e, 'z'}, {0x9f, 'z'}, {0xa5, 'a'}, {0xaa, 's'}, {0xaf, 'z'}, {0xb9, 'a'},
        {0xba, 's'}, {0xbc, 'l'}, {0xbe, 'l'}, {0xbf, 'z'}, {0xc0, 'r'}, {0xc1, 'a'}, {0xc2, 'a'},
        {0xc3, 'a'}, {0xc4, 'a'}, {0xc5, 'l'}, {0xc6, 'c'}, {0xc7, 'c'}, {0xc8, 'c'}, {0xc9, 'e'},
        {0xca, 'e'}, {0xcb, 'e'}, {0xcc, 'e'}, {0xcd, 'i'}, {0xce, 'i'}, {0xcf, 'd'}, {0xd1, 'n'},
        {0xd2, 'n'}, {0xd3, 'o'}, {0xd4, 'o'}, {0xd5, 'o'}, {0xd6, 'o'}, {0xd8, 'r'}, {0xd9, 'u'},
        {0xda, 'u'}, {0xdb, 'u'}, {0xdc, 'u'}, {0xdd, 'y'}, {0xde, 't'}, {0xe0, 'r'}, {0xe1, 'a'},
        {0xe2, 'a'}, {0xe3, 'a'}, {0xe4, 'a'}, {0xe5, 'l'}, {0xe6, 'c'}, {0xe7, 'c'}, {0xe8, 'c'},
        {0xe9, 'e'}, {0xea, 'e'}, {0xeb, 'e'}, {0xec, 'e'}, {0xed, 'i'}, {0xee, 'i'}, {0xef, 'd'},
        {0xf1, 'n'}, {0xf2, 'n'}, {0xf3, 'o'}, {0xf4, 'o'}, {0xf5, 'o'}, {0xf6, 'o'}, {0xf8, 'r'},
        {0xf9, 'u'}, {0xfa, 'u'}, {0xfb, 'u'}, {0xfc, 'u'}, {0xfd, 'y'}, {0xfe, 't'},
    };
    for (auto [c, plain] : accented)
        t[c] = static_cast<unsigned char>(plain);
    return t;
}
constexpr auto accentTable = makeAccentTable();

// The lower-case letters that fold to `plain`, the plain one first.
std::vector<unsigned char> lowerCaseForms(unsigned char plain) {
    std::vector<unsigned char> forms{plain};
    for (int c = 0x80; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        // The table folds both 0xC8 and 0xE8 to 'c'. Keeping only bytes that foldCase leaves alone
        // drops the upper-case forms, so the same letter is not probed twice.
        if (accentTable[b] == plain && foldCase(b) == b) forms.push_back(b);
    }
    return forms;
}

// Letters tried when an edit puts in or replaces one.
constexpr std::string_view editLetters = "abcdefghijklmnopqrstuvwxyz-' ";

} // namespace

// Replaces byte for byte, so the length does not change; scanCzechWithoutAccents relies on that
// when it compares sizes first.
std::string foldAccents(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(accentTable[static_cast<unsigned char>(c)]);
    return out;
}

// The loops below only make candidates; offer decides which are real headwords. The order of the
// loops is therefore the order of the suggestions, and with a small limit the later kinds of edit
// may not be reached.
std::vector<std::string> suggestHeadwords(DictionaryFiles& files, std::string_view word,
                                          std::size_t limit) {
    std::vector<std::string> found;
    const std::string w = lowerCase(word);
    if (w.empty() || limit == 0) return found;
    // Starting with the word itself stops edits that change nothing, such as swapping two equal
    // letters or replacing a letter by the same one.
    std::set<std::string> seen{w};
    // Remembers the file for each first character during this call, null included, so a missing
    // file is asked for once and not for each candidate.
    std::map<unsigned char, const LetterFile*> letterFiles;
    auto offer = [&](const std::string& candidate) {
        // A candidate is marked as seen even when it turns out to have no entry, so it is looked
        // up once at most. When the list is full, the remaining calls return here at once.
        if (found.size() >= limit || candidate.empty() || !seen.insert(candidate).second) return;
        const auto first = static_cast<unsigned char>(candidate[0]);
        auto it = letterFiles.find(first);
        if (it == letterFiles.end())
            it = letterFiles.emplace(first, files.letterFile(DictLanguage::English, candidate))
                     .first;
        if (!it->second) return;
        auto hit = it->second->byHeadword.find(candidate);
        if (hit == it->second->byHeadword.end() || hit->second.empty()) return;
        // The candidate is in lower case; the first record under it supplies the spelling to show.
        found.push_back(it->second->records[hit->second.front()].headword);
    };
    // For "housse", leaving out either "s" gives "house", and the second one is stopped by seen. A
    // word of one letter gives an empty candidate, which offer refuses.
    for (std::size_t i = 0; i < w.size(); ++i)
        offer(w.substr(0, i) + w.substr(i + 1));
    // Written as i + 1 < size so that the last letter is not swapped with a byte past the end.
    // "teh" gives "eth", then "the".
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        std::string s = w;
        std::swap(s[i], s[i + 1]);
        offer(s);
    }
    for (std::size_t i = 0; i < w.size(); ++i)
        for (char c : editLetters) {
            std::string s = w;
            s[i] = c;
            offer(s);
        }
    // Runs up to and including the size, so that a letter can also go after the last one: five
    // letters have six places, each tried with the 29 characters of editLetters.
    for (std::size_t i = 0; i <= w.size(); ++i)
        for (char c : editLetters)
            offer(w.substr(0, i) + c + w.substr(i));
    return found;
}

// The index in byHeadword keeps the accents and cannot answer this, so the records of each
// candidate file are compared one by one.
std::vector<const DictEntry*> scanCzechWithoutAccents(DictionaryFiles& files,
                                                      std::string_view word) {
    std::vector<const DictEntry*> found;
    if (word.empty()) return found;
    const std::string key = foldAccents(lowerCase(word));
    for (unsigned char first : lowerCaseForms(static_cast<unsigned char>(key[0]))) {
        // The probe differs from the key only in its first letter and serves to pick the file; the
        // records are compared with the key.
        std::string probe = key;
        probe[0] = static_cast<char>(first);
        const LetterFile* file = files.letterFile(DictLanguage::Czech, probe);
        if (!file) continue;
        // The size test comes first because it is cheap and spares most records the folding, which
        // makes a new string.
        for (const DictEntry& e : file->records)
            if (e.headword.size() == key.size() && foldAccents(e.headword) == key)
                found.push_back(&e);
    }
    return found;
}

} // namespace qb
