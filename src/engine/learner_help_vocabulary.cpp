// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_vocabulary.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/czech_reading.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_words.h"
#include "model/world_files.h"

#include <algorithm>

namespace qb::help {

HelpVocabulary::HelpVocabulary(const World& world, const Lexicon& lexicon,
                               const WordKnowledge& knowledge)
    : knowledge_(knowledge) {
    // A word means its plain line: "+lamp" means "lantern".
    std::string head;
    bool verbs = false;
    for (const std::string& raw : lexicon.wordLines()) {
        const std::string entry = lowerCase(trim(raw));
        if (entry.empty()) continue;
        if (entry[0] == '*') {
            verbs = startsWithNoCase(entry, "*vb");
            continue;
        }
        const bool variant = entry[0] == '+';
        const std::string word = variant ? entry.substr(1) : entry;
        if (!variant) head = word;
        add(word, head, verbs);
    }
    for (const std::string& raw : world.verbTable) {
        const std::string entry = lowerCase(trim(raw));
        if (entry.empty() || entry[0] == '*') continue;
        const bool variant = entry[0] == '+';
        std::string phrase = variant ? entry.substr(1) : entry;
        if (!variant) head = phrase;
        const std::size_t space = phrase.find(' ');
        // Only one-word phrases: a particle belongs to the next word.
        if (space == std::string::npos) add(phrase, head, true);
    }
    auto path = resolvePath(world.root, files::kOtherWords);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (bytes) {
        FieldReader reader(std::move(*bytes), files::kOtherWords);
        while (!reader.atEnd()) {
            std::string field = lowerCase(trim(reader.readText()));
            if (!field.empty()) add(field, field, false);
        }
    }
    // The help's own phrases are English it reads ("why is ...", "can I
    // have ...") even without a dictionary.
    auto addHelpWords = [this](const std::string& phrase) {
        for (const std::string& word : splitClause(phrase))
            helpWords_.insert(word);
    };
    for (const auto* set : {&kQuestionWords, &kPlaceWords, &kPointerWords, &kAskingAboutFrames,
                            &kWaysIn, &kMovingVerbs, &kGivingVerbs})
        for (const std::string& phrase : *set)
            addHelpWords(phrase);
    for (const PoliteFrame& frame : kPoliteFrames)
        for (const std::string& word : frame.words)
            addHelpWords(word);
    for (const auto& [shortForm, written] : kShortForms) {
        addHelpWords(shortForm);
        addHelpWords(written);
    }
    std::vector<WordCorrector::Candidate> candidates;
    for (const auto& [word, meanings] : meanings_)
        candidates.push_back({word, meanings, isVerb(word)});
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    corrector_.emplace(std::move(candidates));
}

std::optional<WordCorrector::Result> HelpVocabulary::correct(const std::string& word,
                                                             bool clauseStart) const {
    if (knows(word)) return std::nullopt;
    for (char c : word) {
        const char plain = plainLetter(static_cast<unsigned char>(c));
        if ((plain < 'a' || plain > 'z') && c != '\'') return std::nullopt;
    }
    const std::string key = clauseStart ? word + " 1" : word;
    if (auto known = corrections_.find(key); known != corrections_.end()) return known->second;
    std::optional<WordCorrector::Result> result;
    if (!isEnglish(word)) result = corrector_->correct(word, clauseStart);
    corrections_.emplace(key, result);
    return result;
}

bool HelpVocabulary::isVerbForm(const std::string& word) const {
    if (kPastForms.count(word)) return true;
    auto fromStem = [this](const std::string& stem) {
        const std::size_t n = stem.size();
        return n >= 2 && (isVerb(stem) || isVerb(stem + "e") ||
                          (n >= 3 && stem[n - 1] == stem[n - 2] && isVerb(stem.substr(0, n - 1))));
    };
    if (word.size() > 4 && endsWithNoCase(word, "ing"))
        return fromStem(word.substr(0, word.size() - 3));
    if (word.size() > 3 && endsWithNoCase(word, "ied"))
        return isVerb(word.substr(0, word.size() - 3) + "y");
    if (word.size() > 3 && endsWithNoCase(word, "ed"))
        return fromStem(word.substr(0, word.size() - 2));
    return false;
}

bool HelpVocabulary::sameMeaning(const std::string& a, const std::string& b) const {
    const auto first = meanings_.find(a), second = meanings_.find(b);
    if (first == meanings_.end() || second == meanings_.end()) return false;
    for (const std::string& meaning : first->second)
        if (second->second.count(meaning)) return true;
    return false;
}

void HelpVocabulary::add(const std::string& word, const std::string& meaning, bool verb) {
    meanings_[word].insert(meaning);
    if (verb) verbs_.insert(word);
}

} // namespace qb::help
