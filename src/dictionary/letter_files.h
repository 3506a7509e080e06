// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary's letter files: "Dictionary\Eng\" + first character +
// ".dat" (seven-line records) and "Dictionary\Cze\" + first character +
// ".dat" (four-line records), Windows-1250 text.
//
// On a case-sensitive file system a data set names each file with its
// letter in lower case, in UTF-8 ("h.dat", "č.dat"); the file is accepted
// whatever the case of its name.  The first character only ever names a file
// inside its folder: a slash, a backslash, a dot, a colon or a control
// character finds nothing.
//
// Parsed files are kept in memory and read again when their size or time
// changes, so a scan costs a look-up in an index instead of reading the
// whole file; the matches and their order are those of a full scan.
#include "dictionary/dict_entry.h"

#include "common/files.h"
#include <cstdint>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb {

enum class DictLanguage { English, Czech };

// The name of the letter file a word is looked for in ("Dictionary\Eng\a.dat"),
// or nothing when its first character cannot name a file.
std::optional<std::string> letterFileName(DictLanguage language, std::string_view word);

// The letter file a word is looked for in, or nothing when its first
// character cannot name a file or no such file exists.
std::optional<std::filesystem::path> findLetterFile(const std::filesystem::path& root,
                                                    DictLanguage language, std::string_view word);

// The records of a letter file.  A record is seven lines (English) or four
// (Czech); a last record cut short by the end of the file is not read.
struct LetterFile {
    std::vector<DictEntry> records;
    // Headword folded to lower case -> record numbers in file order.
    std::unordered_map<std::string, std::vector<std::uint32_t>> byHeadword;
};

LetterFile parseLetterFile(std::string_view bytes, DictLanguage language);

class LetterFileCache {
  public:
    // Every record of the file whose headword equals `word` without regard
    // to case, in file order.  A file that cannot be read gives nothing.
    std::vector<const DictEntry*> matches(const std::filesystem::path& file, DictLanguage language,
                                          std::string_view word);
    const LetterFile* load(const std::filesystem::path& file, DictLanguage language);
    // The same for a file whose stamp the caller has just taken.
    std::vector<const DictEntry*> matches(const std::filesystem::path& file, const FileStamp& stamp,
                                          DictLanguage language, std::string_view word);
    const LetterFile* load(const std::filesystem::path& file, const FileStamp& stamp,
                           DictLanguage language);

  private:
    struct Cached {
        FileStamp stamp;
        LetterFile content;
    };
    std::map<std::pair<std::filesystem::path, DictLanguage>, Cached> files_;
};

} // namespace qb
