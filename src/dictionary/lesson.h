// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vocabulary lesson that "Add to Lesson" fills: up to 999 words kept
// while the dictionary screen is open, loaded from and written to
// "Tutorix\Lessons\My Quillbrook Vcb.txt" (Windows-1250, CR LF).
#include "dictionary/dict_entry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

inline constexpr std::string_view lessonFileName = "Tutorix\\Lessons\\My Quillbrook Vcb.txt";

struct LessonWord {
    std::string english;
    std::string grammarNote;
    std::string definition;
    std::string czech;
    std::string pictureFile;
    std::string soundField;

    bool operator==(const LessonWord&) const = default;
};

class LessonList {
  public:
    static constexpr int capacity = 999;

    // Loading the lesson list: empty when there is no lesson file; at most
    // 999 words are read.
    void load(const std::filesystem::path& root);

    // "Add to Lesson": the displayed entry, by the Czech column when the
    // "Czech-English" option is selected, else by the English column.  Does
    // nothing when the list is full.
    void add(const DictEntry& entry, bool czechOption);

    // Whether "Add to Lesson" is enabled for an entry shown in the English
    // or the Czech layout: not when the list holds it already, not when the
    // list is full.
    bool canAdd(const DictEntry& entry, bool czechLayout) const;

    // Writes the file when words were added since loading.  Returns whether
    // it was written; a missing folder or a write error writes nothing and
    // says nothing (the additions are lost, as the user was never told
    // otherwise).  The file is replaced atomically.
    bool writeIfGrown(const std::filesystem::path& root) const;

    // The file's text for the current list.
    std::string fileText() const;

    const std::vector<LessonWord>& words() const { return words_; }
    int count() const { return static_cast<int>(words_.size()); }
    int countAtLoad() const { return countAtLoad_; }

  private:
    std::vector<LessonWord> words_;
    int countAtLoad_ = 0;
};

} // namespace qb
