// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_vocabulary.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "model/world_files.h"

#include <algorithm>

namespace qb::help {

// Collects the words the game understands, each with the set of plain words it stands for, and
// finds the single known word a misspelling most likely meant. The constructor fills the table
// through add, which also tracks the longest word. correct uses that length to turn away hopeless
// input, then correctOneLetter builds every one-slip neighbour and looks it up. The stored
// meanings decide whether several hits count as one answer.
HelpVocabulary::HelpVocabulary(const World& world, const Lexicon& lexicon) {
    // A word means its plain line: "+lamp" means "lantern".
    std::string head;
    for (const std::string& raw : lexicon.wordLines()) {
        const std::string entry = lowerCase(trim(raw));
        // A "*" line leaves head alone, so a "+" line after it still belongs to the plain line
        // before it.
        if (entry.empty() || entry[0] == '*') continue;
        const bool variant = entry[0] == '+';
        const std::string word = variant ? entry.substr(1) : entry;
        if (!variant) head = word;
        add(word, head);
    }
    for (const std::string& raw : world.verbTable) {
        const std::string entry = lowerCase(trim(raw));
        if (entry.empty() || entry[0] == '*') continue;
        const bool variant = entry[0] == '+';
        std::string phrase = variant ? entry.substr(1) : entry;
        // Set for phrases of several words too: after "look at", the line "+examine" is stored as
        // meaning "look at", though "look at" itself is not stored.
        if (!variant) head = phrase;
        const std::size_t space = phrase.find(' ');
        // Only one-word phrases: a particle belongs to the next word.
        if (space == std::string::npos) add(phrase, head);
    }
    auto path = resolvePath(world.root, files::kOtherWords);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (bytes) {
        FieldReader reader(std::move(*bytes), files::kOtherWords);
        while (!reader.atEnd()) {
            std::string field = lowerCase(trim(reader.readText()));
            if (!field.empty()) add(field, field);
        }
    }
}

std::optional<std::string> HelpVocabulary::correct(const std::string& word) const {
    // One edit changes the length by at most one, so this limit loses no correction; it only
    // bounds the candidates built for a long word.
    if (word.size() > longest_ + 2) return std::nullopt;
    return correctOneLetter(word);
}

std::optional<std::string> HelpVocabulary::correctOneLetter(const std::string& word) const {
    std::set<std::string> found;
    auto tryWord = [&](const std::string& candidate) {
        if (meanings_.count(candidate)) found.insert(candidate);
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxyz'";
    for (std::size_t i = 0; i < word.size(); ++i) {
        tryWord(word.substr(0, i) + word.substr(i + 1)); // extra letter
        for (char c : letters)                           // changed letter
            if (c != word[i]) tryWord(word.substr(0, i) + c + word.substr(i + 1));
        // Swapping equal letters would give back the typed word, which must not count as its own
        // correction.
        if (i + 1 < word.size() && word[i] != word[i + 1]) { // swapped letters
            std::string swapped = word;
            std::swap(swapped[i], swapped[i + 1]);
            tryWord(swapped);
        }
    }
    for (std::size_t i = 0; i <= word.size(); ++i) // missing letter
        for (char c : letters)
            tryWord(word.substr(0, i) + c + word.substr(i));
    if (found.empty()) return std::nullopt;
    // Keep only the meanings common to all hits. "glovs" reaches "glove" and "gloves"; if both
    // mean "glove", that meaning survives. Two unrelated hits leave the set empty, and nothing is
    // returned.
    std::set<std::string> shared = meanings_.at(*found.begin());
    for (const std::string& candidate : found) {
        std::set<std::string> both;
        for (const std::string& meaning : meanings_.at(candidate))
            if (shared.count(meaning)) both.insert(meaning);
        shared = std::move(both);
    }
    if (shared.empty()) return std::nullopt;
    std::string best;
    // The shortest hit wins, here "glove"; among equal lengths the alphabetically first stays, as
    // the set is sorted and the test is strict.
    for (const std::string& candidate : found)
        if (best.empty() || candidate.size() < best.size()) best = candidate;
    return best;
}

void HelpVocabulary::add(const std::string& word, const std::string& meaning) {
    meanings_[word].insert(meaning);
    longest_ = std::max(longest_, word.size());
}

} // namespace qb::help
