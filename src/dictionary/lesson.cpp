// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/lesson.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

namespace qb {
namespace fs = std::filesystem;

namespace {

// "My Quillbrook Vocab/inf:Slovíčka uložená ve hře Quillbrook"
const std::string lessonTitle = "My Quillbrook Vocab/inf:Slov\xED\xE8ka ulo\x9E"
                                "en\xE1 ve h\xF8"
                                "e Quillbrook";

} // namespace

// Reads the layout that fileText writes: two heading lines, then seven lines a word.
void LessonList::load(const fs::path& root) {
    // Cleared before the early returns, so a load that finds no file leaves an empty list and a
    // zero count, and the first word added then counts as growth.
    words_.clear();
    countAtLoad_ = 0;
    auto path = resolvePath(root, "Tutorix\\lessons\\My Quillbrook Vcb.txt");
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return;
    auto lines = readLines(*path);
    if (!lines) return;
    std::size_t i = 2; // the title and the "3" line
    // Past the last line this gives empty strings, so a last word cut short still enters the list,
    // with its missing fields empty.
    auto next = [&]() { return i < lines->size() ? (*lines)[i++] : std::string(); };
    while (i < lines->size() && static_cast<int>(words_.size()) < capacity) {
        LessonWord w;
        w.english = next();
        w.grammarNote = next();
        w.definition = next();
        w.czech = next();
        w.pictureFile = next();
        w.soundField = next();
        // The line is skipped whatever it holds; without this call each later word would be read
        // one line off.
        next(); // separator
        words_.push_back(std::move(w));
    }
    // The mark that writeIfGrown compares with; add leaves it alone.
    countAtLoad_ = count();
}

void LessonList::add(const DictEntry& e, bool czechOption) {
    if (count() >= capacity) return;
    LessonWord w;
    if (czechOption) {
        // A Czech entry has its Czech word as headword, so headword and translation change places
        // here. The values follow the order of the fields in LessonWord and must be changed
        // together with it.
        w = {e.translation, "", "", e.headword, "<none>", e.soundField};
    } else {
        w = {e.headword, e.grammarNote, e.definition, e.translation, e.pictureFile, e.soundField};
    }
    words_.push_back(std::move(w));
}

// The comparison mirrors the way add stores an entry in each layout. Czech entries are stored
// without a definition, so only the word pair counts there; in the English layout two entries that
// differ only in definition are separate words.
bool LessonList::canAdd(const DictEntry& e, bool czechLayout) const {
    if (count() >= capacity) return false;
    for (const auto& w : words_) {
        if (czechLayout) {
            if (equalsNoCase(w.czech, e.headword) && equalsNoCase(w.english, e.translation))
                return false;
        } else if (equalsNoCase(w.english, e.headword) && equalsNoCase(w.czech, e.translation) &&
                   equalsNoCase(w.definition, e.definition)) {
            return false;
        }
    }
    return true;
}

std::string LessonList::fileText() const {
    std::vector<std::string> lines{lessonTitle, "3"};
    for (const auto& w : words_) {
        // Same order as the reads in load, with "---" as the seventh line. A list of one word
        // gives nine lines.
        lines.insert(lines.end(), {w.english, w.grammarNote, w.definition, w.czech, w.pictureFile,
                                   w.soundField, "---"});
    }
    return joinLines(lines);
}

bool LessonList::writeIfGrown(const fs::path& root) const {
    // Comparing counts is enough because add can only lengthen the list between loads.
    if (count() <= countAtLoad_) return false;
    auto path = resolvePath(root, lessonFileName);
    std::error_code ec;
    if (!path || !fs::is_directory(path->parent_path(), ec)) return false;
    try {
        writeFileAtomic(*path, fileText());
    } catch (const DataError&) {
        return false;
    }
    return true;
}

} // namespace qb
