// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/lexicon.h"

#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>
#include <climits>

namespace qb {
namespace {

constexpr const char* kEndLine = "*end";

bool isHeader(std::string_view line) {
    return !line.empty() && line[0] == '*';
}
bool isVariant(std::string_view line) {
    return !line.empty() && line[0] == '+';
}

// Adds a section name to a class being built: the first name is the class,
// every further one makes it "?" + the old class + the name.
void addClass(std::string& wordClass, const std::string& section) {
    if (wordClass.empty())
        wordClass = section;
    else
        wordClass = "?" + wordClass + section;
}

// The group number of a verb-table header: the leading number from its
// sixth character on.
long long groupNumber(std::string_view header) {
    return header.size() > 5 ? parseNumber(header.substr(5)) : 0;
}

} // namespace

Lexicon::Lexicon(const std::vector<std::string>& wordTable,
                 const std::vector<std::string>& verbTable) {
    // The scans run from the first line to the end line "*end" included,
    // which reads as one more section header.
    wordLines_ = wordTable;
    wordLines_.emplace_back(kEndLine);

    sectionNames_.emplace_back();
    int section = 0;
    // The nearest plain line of the section (its header at first), per line.
    std::string nearestPlain;
    bool inFirstPrep = false;
    bool firstPrepSeen = false;
    int prepCount = 0;
    for (const std::string& line : wordLines_) {
        if (isHeader(line)) {
            sectionNames_.push_back(line);
            section = static_cast<int>(sectionNames_.size()) - 1;
            nearestPlain = line;
            if (inFirstPrep) inFirstPrep = false;
        }
        const std::string lowered = lowerCase(line);
        words_.push_back({lowered, section});
        const std::string key = isVariant(lowered) ? lowered.substr(1) : lowered;
        const std::string& sectionName = sectionNames_[section];

        // Exact look-up: every line, its "+" removed, adds its section.
        addClass(exactClasses_[key], sectionName);

        // Canonical forms: the first line of a section's name that matches.
        if (!isVariant(line)) nearestPlain = line;
        canonical_[lowerCase(sectionName)].try_emplace(key, nearestPlain);

        // Prepositions: only the first "*prep" section counts.
        if (inFirstPrep && !isHeader(line)) {
            if (!isVariant(line)) ++prepCount;
            prepositions_.try_emplace(key, prepCount);
        }
        if (!firstPrepSeen && equalsNoCase(line, "*prep")) {
            firstPrepSeen = true;
            inFirstPrep = true;
        }
    }

    byLowered_.resize(words_.size());
    for (std::size_t i = 0; i < words_.size(); ++i)
        byLowered_[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(
        byLowered_.begin(), byLowered_.end(),
        [this](std::uint32_t a, std::uint32_t b) { return words_[a].lowered < words_[b].lowered; });

    // The verb table, scanned the same way: a header sets the group and
    // restarts the count, a verb line raises it and becomes the head.  The
    // first line equal to a phrase decides; a phrase met while the count is
    // 0 (a header, a variant before the group's first verb) has no number.
    std::vector<std::string> verbLines = verbTable;
    verbLines.emplace_back(kEndLine);
    long long group = 0;
    int count = 0;
    std::string head;
    for (const std::string& line : verbLines) {
        if (isHeader(line)) {
            group = groupNumber(line);
            count = 0;
        } else if (!isVariant(line)) {
            ++count;
            head = line;
        }
        const std::string lowered = lowerCase(line);
        const std::string key = isVariant(lowered) ? lowered.substr(1) : lowered;
        if (verbs_.count(key)) continue;
        if (count == 0) {
            verbs_.emplace(key, std::nullopt);
        } else {
            long long number = 100 * group + count;
            if (number > INT_MAX) number = INT_MAX;
            if (number < INT_MIN) number = INT_MIN;
            verbs_.emplace(key, VerbMatch{static_cast<int>(number), head});
        }
    }
}

std::string Lexicon::exactClass(std::string_view word) const {
    auto it = exactClasses_.find(lowerCase(word));
    return it == exactClasses_.end() ? std::string() : it->second;
}

void Lexicon::linesBeginningWith(const std::string& lowered,
                                 std::vector<std::uint32_t>& out) const {
    out.clear();
    auto at = std::lower_bound(
        byLowered_.begin(), byLowered_.end(), lowered,
        [this](std::uint32_t line, const std::string& key) { return words_[line].lowered < key; });
    for (; at != byLowered_.end() && words_[*at].lowered.starts_with(lowered); ++at)
        out.push_back(*at);
    std::sort(out.begin(), out.end());
}

std::optional<std::string> Lexicon::prefixClass(std::string_view prefix) const {
    const std::string lowered = lowerCase(prefix);
    std::optional<std::string> result;
    std::vector<std::uint32_t> lines;
    linesBeginningWith(lowered, lines);
    for (const std::uint32_t i : lines) {
        if (!result) result.emplace();
        addClass(*result, sectionNames_[words_[i].section]);
    }
    return result;
}

std::string Lexicon::expandAbbreviation(std::string_view word, std::string_view wordClass) const {
    std::string current(word);
    std::string lowered = lowerCase(current);
    // The vocabulary as its file holds it: up to, not including, "*end".
    // A line that matches makes the prefix longer, so every line that can
    // match begins with the word as typed.
    const std::size_t lines = wordLines_.empty() ? 0 : wordLines_.size() - 1;
    std::vector<std::uint32_t> candidates;
    linesBeginningWith(lowered, candidates);
    for (const std::uint32_t i : candidates) {
        if (i >= lines) break;
        const WordLine& line = words_[i];
        if (!line.lowered.starts_with(lowered)) continue;
        if (!equalsNoCase(sectionNames_[line.section], wordClass)) continue;
        current = wordLines_[i];
        lowered = line.lowered;
    }
    return current;
}

std::optional<std::string> Lexicon::canonicalForm(std::string_view word,
                                                  std::string_view section) const {
    auto sectionIt = canonical_.find(lowerCase(section));
    if (sectionIt == canonical_.end()) return std::nullopt;
    auto it = sectionIt->second.find(lowerCase(word));
    if (it == sectionIt->second.end()) return std::nullopt;
    return it->second;
}

int Lexicon::prepositionNumber(std::string_view word) const {
    auto it = prepositions_.find(lowerCase(word));
    return it == prepositions_.end() ? 0 : it->second;
}

std::optional<Lexicon::VerbMatch> Lexicon::lookUpVerb(std::string_view phrase) const {
    auto it = verbs_.find(lowerCase(phrase));
    return it == verbs_.end() ? std::nullopt : it->second;
}

} // namespace qb
