// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary data set handed to the game's learner help: the engine
// knows only the WordKnowledge interface, the front-ends fill it from the
// data set (dictionary_words.h).  The terminal and the Qt program both use
// this one adapter.
#include "common/paths.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/dictionary_words.h"
#include "engine/word_knowledge.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace qb {

class DictionaryKnowledge final : public WordKnowledge {
  public:
    explicit DictionaryKnowledge(std::shared_ptr<DictionaryFiles> files)
        : words_(std::move(files)) {}
    bool isEnglishWord(std::string_view word) const override { return words_.isEnglishWord(word); }
    bool isEnglishVerb(std::string_view word) const override { return words_.isEnglishVerb(word); }
    std::vector<std::string> czechToEnglish(std::string_view word) const override {
        return words_.czechToEnglish(word);
    }

  private:
    DictionaryWords words_;
};

// The folder that holds "Dictionary\" for a play folder: the play folder
// itself when it has the data set, else the folder QUILLBROOK_DICT_DIR
// names (the data set a build generated); nothing when neither has one.
inline std::optional<std::filesystem::path> dictionaryRoot(const std::filesystem::path& playRoot) {
    std::error_code error;
    if (auto own = resolvePath(playRoot, "Dictionary\\Eng");
        own && std::filesystem::is_directory(*own, error))
        return playRoot;
    if (const char* env = std::getenv("QUILLBROOK_DICT_DIR"); env && *env) {
        const std::filesystem::path folder(env);
        if (std::filesystem::is_directory(folder / "Eng", error) &&
            folder.filename() == "Dictionary")
            return folder.parent_path();
    }
    return std::nullopt;
}

} // namespace qb
