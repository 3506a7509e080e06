// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/word_list.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/text.h"

#include <algorithm>
#include <charconv>

namespace qb::words {
namespace fs = std::filesystem;

namespace {

const std::string header = "Quillbrook words";
constexpr long maxStep = 1'000'000'000L;

// A field of the file: no tab, no line break.
std::string fieldText(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return parts;
        start = tab + 1;
    }
}

std::optional<long> number(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void WordList::load(const fs::path& root) {
    words_.clear();
    step_ = 0;
    auto path = resolvePath(root, wordListFileName);
    if (!path) return;
    auto lines = readLines(*path);
    if (!lines || lines->empty() || (*lines)[0] != header) return;
    if (lines->size() > 1) step_ = std::clamp(number((*lines)[1]).value_or(0), 0L, maxStep);
    for (std::size_t i = 2; i < lines->size() && words_.size() < capacity; ++i) {
        const auto f = splitTabs((*lines)[i]);
        if (f.size() != 7 || f[0].empty()) continue;
        LearnerWord w{std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]),
                      std::string(f[4])};
        w.box = static_cast<int>(std::clamp(number(f[5]).value_or(1), 1L, long{boxes}));
        w.due = std::clamp(number(f[6]).value_or(0), 0L, maxStep);
        if (!find(w)) words_.push_back(std::move(w));
    }
}

std::string wordListText(const std::vector<LearnerWord>& words, long step) {
    std::vector<std::string> lines{header, std::to_string(step)};
    for (const auto& w : words) {
        lines.push_back(fieldText(w.english) + '\t' + fieldText(w.czech) + '\t' +
                        fieldText(w.grammarNote) + '\t' + fieldText(w.definition) + '\t' +
                        fieldText(w.soundField) + '\t' + std::to_string(w.box) + '\t' +
                        std::to_string(w.due));
    }
    return joinLines(lines);
}

void WordList::save(const fs::path& root) const {
    writeFileAtomic(systemPath(root, wordListFileName), wordListText(words_, step_));
}

LearnerWord WordList::fromEntry(const DictEntry& e, bool czechEntry) {
    LearnerWord w;
    if (czechEntry) {
        w.english = fieldText(e.translation);
        w.czech = fieldText(e.headword);
    } else {
        w.english = fieldText(e.headword);
        w.czech = fieldText(e.translation);
        w.grammarNote = fieldText(e.grammarNote);
        w.definition = fieldText(e.definition);
    }
    w.soundField = fieldText(e.soundField);
    return w;
}

std::optional<std::size_t> WordList::find(const LearnerWord& word) const {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const auto& w = words_[i];
        if (equalsNoCase(w.english, word.english) && equalsNoCase(w.czech, word.czech) &&
            equalsNoCase(w.definition, word.definition))
            return i;
    }
    return std::nullopt;
}

bool WordList::add(LearnerWord word) {
    if (static_cast<int>(words_.size()) >= capacity || word.english.empty() || find(word))
        return false;
    word.box = 1;
    word.due = step_;
    words_.push_back(std::move(word));
    return true;
}

void WordList::remove(std::size_t index) {
    if (index < words_.size()) words_.erase(words_.begin() + static_cast<long>(index));
}

std::optional<std::size_t> WordList::nextCard() const {
    if (words_.empty()) return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < words_.size(); ++i) {
        const auto& a = words_[i];
        const auto& b = words_[best];
        if (a.due < b.due || (a.due == b.due && a.box < b.box)) best = i;
    }
    return best;
}

void WordList::answer(std::size_t index, bool known) {
    if (index >= words_.size()) return;
    step_ = std::min(step_ + 1, maxStep);
    auto& w = words_[index];
    if (known) {
        w.box = std::min(w.box + 1, boxes);
        w.due = std::min(step_ + (1L << w.box), maxStep);
    } else {
        w.box = 1;
        w.due = std::min(step_ + 2, maxStep);
    }
}

} // namespace qb::words
