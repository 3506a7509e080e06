// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/letter_files.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

namespace qb {
namespace fs = std::filesystem;

// Finds the letter file for a word, cuts its text into fixed-size records indexed by folded
// headword, and keeps the parsed result in a cache. The overloads without a stamp take one and
// pass it on; matches goes through load, then the index. The pointers handed out lead into the
// cache, so they depend on the entry they came from staying unchanged.
std::optional<std::string> letterFileName(DictLanguage language, std::string_view word) {
    if (word.empty()) return std::nullopt;
    const unsigned char first = static_cast<unsigned char>(word[0]);
    // Tested as unsigned, so a Windows-1250 letter such as "č" (0xE8) passes; as a negative signed
    // char it would fail "first < 32".
    if (first < 32 || first == 127 || first == '/' || first == '\\' || first == '.' || first == ':')
        return std::nullopt;
    std::string name =
        language == DictLanguage::English ? "Dictionary\\Eng\\" : "Dictionary\\Cze\\";
    name.push_back(static_cast<char>(first));
    name += ".dat";
    return name;
}

std::optional<fs::path> findLetterFile(const fs::path& root, DictLanguage language,
                                       std::string_view word) {
    const auto name = letterFileName(language, word);
    if (!name) return std::nullopt;
    auto path = resolvePath(root, *name);
    if (!path) return std::nullopt;
    std::error_code ec;
    // A folder of that name is refused, and the error_code form makes a failed check give false
    // instead of throwing.
    if (!fs::is_regular_file(*path, ec)) return std::nullopt;
    return path;
}

LetterFile parseLetterFile(std::string_view bytes, DictLanguage language) {
    const std::vector<std::string> lines = splitLines(bytes);
    const std::size_t size = language == DictLanguage::English ? 7 : 4;
    LetterFile file;
    file.records.reserve(lines.size() / size);
    // Only whole records pass: 16 English lines give records at 0 and 7, and the last two lines
    // are dropped.
    for (std::size_t i = 0; i + size <= lines.size(); i += size) {
        DictEntry e;
        e.headword = lines[i];
        // The seventh English line and the fourth Czech line are not stored, but the step still
        // counts them.
        if (language == DictLanguage::English) {
            e.grammarNote = lines[i + 1];
            e.translation = lines[i + 2];
            e.definition = lines[i + 3];
            e.pictureFile = lines[i + 4];
            e.soundField = lines[i + 5];
        } else {
            e.translation = lines[i + 1];
            e.soundField = lines[i + 2];
        }
        // The record's number is the size before the push below, so this must come first.
        file.byHeadword[lowerCase(e.headword)].push_back(
            static_cast<std::uint32_t>(file.records.size()));
        file.records.push_back(std::move(e));
    }
    return file;
}

const LetterFile* LetterFileCache::load(const fs::path& file, DictLanguage language) {
    const auto stamp = regularFileStamp(file);
    if (!stamp) return nullptr;
    return load(file, *stamp, language);
}

// The result stays valid until this file is loaded again in the same language with another stamp;
// adding other files does not move map entries.
const LetterFile* LetterFileCache::load(const fs::path& file, const FileStamp& stamp,
                                        DictLanguage language) {
    // The language is part of the key because it decides how the same bytes are cut.
    const auto key = std::make_pair(file, language);
    auto it = files_.find(key);
    if (it != files_.end() && it->second.stamp == stamp) return &it->second.content;
    auto bytes = readFileBytes(file);
    if (!bytes) {
        // The old copy no longer matches the stamp, so it goes, and pointers into it end here.
        if (it != files_.end()) files_.erase(it);
        return nullptr;
    }
    Cached cached{stamp, parseLetterFile(*bytes, language)};
    auto [pos, inserted] = files_.insert_or_assign(key, std::move(cached));
    (void)inserted;
    return &pos->second.content;
}

std::vector<const DictEntry*> LetterFileCache::matches(const fs::path& file, DictLanguage language,
                                                       std::string_view word) {
    const auto stamp = regularFileStamp(file);
    if (!stamp) return {};
    return matches(file, *stamp, language, word);
}

// The pointers share the lifetime of the loaded file, so use them before a later load can replace
// it.
std::vector<const DictEntry*> LetterFileCache::matches(const fs::path& file, const FileStamp& stamp,
                                                       DictLanguage language,
                                                       std::string_view word) {
    std::vector<const DictEntry*> result;
    const LetterFile* content = load(file, stamp, language);
    if (!content) return result;
    auto it = content->byHeadword.find(lowerCase(word));
    if (it == content->byHeadword.end()) return result;
    result.reserve(it->second.size());
    for (auto index : it->second)
        result.push_back(&content->records[index]);
    return result;
}

} // namespace qb
