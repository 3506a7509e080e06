// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary data set below a working directory, with its parsed files
// kept in memory.  One object can serve every opening of the dictionary
// screen (each opening starts a fresh history, not a fresh cache).
#include "dictionary/dict_entry.h"
#include "dictionary/irregular_forms.h"
#include "dictionary/letter_files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

inline constexpr std::string_view irregularFormsFile = "Dictionary\\irreg.dat";
inline constexpr std::string_view irregularVerbsFile = "Dictionary\\irregverbs.dat";

class DictionaryFiles {
  public:
    explicit DictionaryFiles(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // scanLetterFile: every record of the word's letter file whose headword
    // equals the word without regard to case, in file order.
    std::vector<const DictEntry*> scan(DictLanguage language, std::string_view word);

    // The parsed letter file a word is looked for in, or nullptr when there
    // is none.
    const LetterFile* letterFile(DictLanguage language, std::string_view word);

    // findIrregularBase in one of the two irregular-forms files.
    IrregularLookup irregularBase(std::string_view fileName, std::string_view word);

  private:
    struct Found {
        std::filesystem::path path;
        FileStamp stamp;
    };
    // The regular file a name inside the root names, with its stamp, from
    // one look at the file once the name has been resolved: a resolved name
    // is remembered while its file is there.
    std::optional<Found> find(const std::string& name);

    std::filesystem::path root_;
    std::map<std::string, std::filesystem::path, std::less<>> resolved_;
    LetterFileCache letters_;
    IrregularFormsCache irregular_;
};

} // namespace qb
