// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data set's words as the game's learner help asks for them: is a word
// real English (a headword, or a form its grammar class allows: "gloves",
// "taking", "went"; never "glovs"), and what is a Czech word, with or
// without its accents, in English.  The letter files are read as they are
// first needed and kept (dictionary_files.h); without a data set every
// word is unknown.  Windows-1250, any letter case.
#include "dictionary/dictionary_files.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb {

class DictionaryWords {
  public:
    explicit DictionaryWords(std::shared_ptr<DictionaryFiles> files) : files_(std::move(files)) {}

    bool isEnglishWord(std::string_view word) const { return isWordOf(word, ""); }
    // A headword with a verb record, or a form of one ("took", "tanks" is
    // none: a noun's plural).
    bool isEnglishVerb(std::string_view word) const { return isWordOf(word, "v"); }
    // The English of the Czech records for `word`, in file order, without
    // repeats: the records spelt as typed first, then those that differ
    // from it only in accents.
    std::vector<std::string> czechToEnglish(std::string_view word) const;

  private:
    // `onlyClass`: a word of that grammar class or a form of one; empty: any.
    bool isWordOf(std::string_view word, std::string_view onlyClass) const;
    bool isHeadword(const std::string& word, std::string_view classes) const;
    // Czech headwords without accents -> their English, for the files of
    // one plain first letter ("c": c.dat and č.dat), built when first asked.
    using FoldedIndex = std::unordered_map<std::string, std::vector<std::string>>;
    const FoldedIndex& foldedIndex(char first) const;
    // English headwords in lower case -> the grammar classes of their
    // records (" n v"; " ?" for a record without one), for the file of one
    // first letter, copied when first asked: a word's forms are looked up
    // without reading the file's time again for each.
    using EnglishIndex = std::unordered_map<std::string, std::string>;
    const EnglishIndex& englishIndex(char first) const;
    mutable std::map<char, EnglishIndex> english_;
    std::shared_ptr<DictionaryFiles> files_;
    mutable std::map<char, FoldedIndex> folded_;
};

} // namespace qb
