// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/dictionary_words.h"

#include "common/text.h"
#include "dictionary/lookup_help.h"

#include <algorithm>

namespace qb {
namespace {

// The grammar class of a record: the first word of its grammar note ("v"
// of "v *irr:tabbed, tabbing*"); empty when the note says none.
std::string grammarClass(const std::string& note) {
    const std::string trimmed(trim(note));
    const std::size_t end = trimmed.find_first_of(" \t*");
    return lowerCase(trimmed.substr(0, end));
}

bool endsWith(const std::string& word, std::string_view end) {
    return word.size() > end.size() + 1 &&
           word.compare(word.size() - end.size(), end.size(), end) == 0;
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// "city", "carry": a base whose y changes before an ending.
bool consonantAndY(const std::string& base) {
    const std::size_t n = base.size();
    return n >= 2 && base[n - 1] == 'y' && !isVowel(base[n - 2]);
}

std::string cut(const std::string& word, std::size_t letters) {
    return word.substr(0, word.size() - letters);
}

} // namespace

// `classes`: the grammar classes that may have the form looked for, as
// "n v"; a record without a class allows any.
bool DictionaryWords::isHeadword(const std::string& word, std::string_view classes) const {
    if (word.empty()) return false;
    const EnglishIndex& index = englishIndex(word[0]);
    const auto at = index.find(word);
    if (at == index.end()) return false;
    // A record without a class allows any form only where no record of the
    // word names one ("you" is a pronoun: its classless record is more of
    // its Czech, and "yous" no word).
    const bool classless = at->second.find_first_not_of(" ?") == std::string::npos;
    if (classes.empty() || classless) return true;
    // " n v" holds " n": a class of the word is one the form needs.
    const std::string& known = at->second;
    for (std::size_t start = 0; start < classes.size();) {
        std::size_t end = classes.find(' ', start);
        if (end == std::string_view::npos) end = classes.size();
        const std::string wanted = " " + std::string(classes.substr(start, end - start));
        for (std::size_t found = known.find(wanted); found != std::string::npos;
             found = known.find(wanted, found + 1)) {
            const std::size_t after = found + wanted.size();
            if (after == known.size() || known[after] == ' ') return true;
        }
        start = end + 1;
    }
    return false;
}

const DictionaryWords::EnglishIndex& DictionaryWords::englishIndex(char first) const {
    auto [at, made] = english_.try_emplace(first);
    if (!made) return at->second;
    const LetterFile* file = files_->letterFile(DictLanguage::English, std::string(1, first));
    if (!file) return at->second;
    for (const DictEntry& entry : file->records) {
        const std::string c = grammarClass(entry.grammarNote);
        at->second[lowerCase(entry.headword)] += " " + (c.empty() ? std::string("?") : c);
    }
    return at->second;
}

bool DictionaryWords::isWordOf(std::string_view typed, std::string_view onlyClass) const {
    const std::string word = lowerCase(trim(typed));
    if (word.empty()) return false;
    if (isHeadword(word, onlyClass)) return true;
    // The irregular forms are taken for any class ("felt" may be a verb).
    for (std::string_view file : {irregularFormsFile, irregularVerbsFile})
        if (files_->irregularBase(file, word).base) return true;
    // Regular forms, each from a base of a class that has it.
    struct Form {
        std::string_view ending;
        std::size_t cut;
        std::string_view add;
        std::string_view classes;
    };
    static constexpr Form kForms[] = {
        {"s", 1, "", "n v"},   {"es", 2, "", "n v"},   {"ies", 3, "y", "n v"},
        {"'s", 2, "", "n"},    {"ed", 2, "", "v"},     {"ed", 1, "", "v"},
        {"ied", 3, "y", "v"},  {"ing", 3, "", "v"},    {"ing", 3, "e", "v"},
        {"er", 2, "", "adj"},  {"er", 1, "", "adj"},   {"ier", 3, "y", "adj"},
        {"est", 3, "", "adj"}, {"est", 2, "", "adj"},  {"iest", 4, "y", "adj"},
        {"ly", 2, "", "adj"},  {"ily", 3, "y", "adj"},
    };
    for (const Form& form : kForms) {
        if (!endsWith(word, form.ending)) continue;
        if (!onlyClass.empty() && form.classes.find(onlyClass) == std::string_view::npos) continue;
        const std::string_view classes = onlyClass.empty() ? form.classes : onlyClass;
        std::string base = cut(word, form.cut) + std::string(form.add);
        // "-es" only after the letters that take it ("boxes", "goes"; never "glowes").
        const bool hissing = endsWith(base, "s") || endsWith(base, "x") || endsWith(base, "z") ||
                             endsWith(base, "ch") || endsWith(base, "sh");
        if (form.ending == "es" && !hissing && !endsWith(base, "o")) continue;
        // ... and "-s" never after them ("glasss"), nor after a consonant
        // and y ("citys").
        if (form.ending == "s" && (hissing || consonantAndY(base))) continue;
        // An e that ends the base is not written twice ("feeed", "freeer"),
        // nor kept before -ing but in "seeing", "hoeing", "dyeing"; a
        // consonant and y become "ie" before -ed ("carryed").
        if (form.add.empty() && form.ending.front() == 'e' && form.cut == form.ending.size() &&
            base.back() == 'e')
            continue;
        if (form.ending == "ing" && form.add.empty() && base.back() == 'e' &&
            !(base.size() >= 2 && (base[base.size() - 2] == 'e' || base[base.size() - 2] == 'o' ||
                                   base[base.size() - 2] == 'y')))
            continue;
        if (form.ending == "ed" && form.cut == 2 && consonantAndY(base)) continue;
        if (isHeadword(base, classes)) return true;
        // "stopped", "running": the doubled last letter of the base.
        const bool doubling = form.add.empty() && form.cut >= 2 && base.size() >= 3 &&
                              base[base.size() - 1] == base[base.size() - 2];
        if (doubling && isHeadword(cut(base, 1), classes)) return true;
    }
    return false;
}

std::vector<std::string> DictionaryWords::czechToEnglish(std::string_view typed) const {
    const std::string word = lowerCase(trim(typed));
    std::vector<std::string> out;
    if (word.empty()) return out;
    auto take = [&out](const std::vector<const DictEntry*>& entries) {
        for (const DictEntry* entry : entries) {
            const std::string english(trim(entry->translation));
            if (!english.empty() && std::find(out.begin(), out.end(), english) == out.end())
                out.push_back(english);
        }
    };
    // Spelt as typed first, then the words that differ only in their accents
    // ("serif" is a typeface in Czech too, "šerif" the sheriff).
    take(files_->scan(DictLanguage::Czech, word));
    const std::string key = foldAccents(word);
    const FoldedIndex& index = foldedIndex(key[0]);
    if (auto at = index.find(key); at != index.end())
        for (const std::string& english : at->second)
            if (std::find(out.begin(), out.end(), english) == out.end()) out.push_back(english);
    return out;
}

const DictionaryWords::FoldedIndex& DictionaryWords::foldedIndex(char first) const {
    auto [at, made] = folded_.try_emplace(first);
    if (!made) return at->second;
    // The Czech letters that lose their accent to `first`.
    static const std::map<char, std::string_view> kAccented = {
        {'a', "\xe1"},     {'c', "\xe8"}, {'d', "\xef"}, {'e', "\xe9\xec"}, {'i', "\xed"},
        {'n', "\xf2"},     {'o', "\xf3"}, {'r', "\xf8"}, {'s', "\x9a"},     {'t', "\x9d"},
        {'u', "\xfa\xf9"}, {'y', "\xfd"}, {'z', "\x9e"},
    };
    std::string firsts(1, first);
    if (auto accented = kAccented.find(first); accented != kAccented.end())
        firsts += accented->second;
    for (char letter : firsts) {
        const LetterFile* file = files_->letterFile(DictLanguage::Czech, std::string(1, letter));
        if (!file) continue;
        for (const DictEntry& entry : file->records) {
            std::vector<std::string>& english = at->second[foldAccents(entry.headword)];
            const std::string translation(trim(entry.translation));
            if (!translation.empty() &&
                std::find(english.begin(), english.end(), translation) == english.end())
                english.push_back(translation);
        }
    }
    return at->second;
}

} // namespace qb
