// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the learner help knows: the world's vocabulary, its verb table
// and its other words (scenery), each with what it means (spellings of one
// line share their meaning), the corrector built on them, and what the
// front-end knows of English and Czech words (word_knowledge.h).  Built
// once per game; the world's tables do not change while it runs.
#include "engine/word_corrector.h"
#include "engine/word_knowledge.h"
#include "language/lexicon.h"
#include "model/world.h"

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qb::help {

class HelpVocabulary {
  public:
    HelpVocabulary(const World& world, const Lexicon& lexicon, const WordKnowledge& knowledge);

    bool knows(const std::string& word) const { return meanings_.count(word) > 0; }
    bool isVerb(const std::string& word) const { return verbs_.count(word) > 0; }
    // A word of a plain line ("suitcase"), not a variant of one ("+case").
    bool isHeadWord(const std::string& word) const {
        auto at = meanings_.find(word);
        return at != meanings_.end() && at->second.count(word) > 0;
    }
    // Two spellings of one word ("glove", "gloves"; "lamp", "lantern").
    bool sameMeaning(const std::string& a, const std::string& b) const;
    // A real English word the world does not know ("room"): never turned
    // into a different word of the world.
    bool isEnglish(const std::string& word) const {
        return helpWords_.count(word) > 0 || isVerbForm(word) || knowledge_.isEnglishWord(word);
    }
    // A past or -ing form of a verb of the world ("opened", "took", "going").
    bool isVerbForm(const std::string& word) const;
    const WordKnowledge& knowledge() const { return knowledge_; }

    // The nearest word of the vocabulary to an unknown word, sure or only a
    // suggestion (word_corrector.h); nothing for a word the vocabulary knows,
    // a real English word, or a word with other signs than letters.
    std::optional<WordCorrector::Result> correct(const std::string& word,
                                                 bool clauseStart = false) const;
    // Forgets the corrections worked out so far: a word is measured once a
    // line however many readings ask for it.
    void forgetCorrections() const { corrections_.clear(); }

    // The nearest word of the vocabulary even to a real English word
    // ("salon" saloon, for a Czech word the help reads).
    std::optional<WordCorrector::Result> nearestWord(const std::string& word,
                                                     bool clauseStart = false) const {
        return corrector_->correct(word, clauseStart);
    }

  private:
    void add(const std::string& word, const std::string& meaning, bool verb);
    const WordKnowledge& knowledge_;
    std::unordered_map<std::string, std::set<std::string>> meanings_;
    std::unordered_set<std::string> verbs_;
    std::unordered_set<std::string> helpWords_; // the words of the help's own phrases
    std::optional<WordCorrector> corrector_;
    mutable std::unordered_map<std::string, std::optional<WordCorrector::Result>> corrections_;
};

} // namespace qb::help
