// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the learner help knows: the world's vocabulary, its verb table
// and its other words (scenery), each with what it means (spellings of one
// line share their meaning), the corrector built on them, and what the
// front-end knows of English and Czech words (word_knowledge.h).  Built
// once per world and word knowledge; the world's tables do not change while
// it runs.
#include "engine/word_corrector.h"
#include "engine/word_knowledge.h"
#include "language/lexicon.h"
#include "model/world.h"

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qb::help {

// The tables of the vocabulary: built once from a world's word, verb and
// other-words tables and a word knowledge, never changed after.
struct HelpWords {
    HelpWords(const World& world, const Lexicon& lexicon, const WordKnowledge& knowledge);

    const WordKnowledge& knowledge;
    std::unordered_map<std::string, std::set<std::string>> meanings;
    std::unordered_set<std::string> verbs;
    std::unordered_set<std::string> helpWords;   // the words of the help's own phrases
    std::unordered_set<std::string> verbPhrases; // phrases of two words ("look at")
    std::optional<WordCorrector> corrector;

    // The corrections worked out so far for the games that read these
    // tables (a correction depends on nothing else); forgotten all at once
    // when kRemembered words are reached.
    std::optional<std::optional<WordCorrector::Result>> remembered(const std::string& key) const;
    void remember(const std::string& key, const std::optional<WordCorrector::Result>& result) const;
    static constexpr std::size_t kRemembered = 4096;

  private:
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, std::optional<WordCorrector::Result>> corrections_;
};

class HelpVocabulary {
  public:
    // Builds its own tables; `knowledge` must outlive the vocabulary.
    HelpVocabulary(const World& world, const Lexicon& lexicon, const WordKnowledge& knowledge);
    // Reads tables built once for the world (HelpWordsShelf).
    explicit HelpVocabulary(std::shared_ptr<const HelpWords> words);

    bool knows(const std::string& word) const { return words_->meanings.count(word) > 0; }
    bool isVerb(const std::string& word) const { return words_->verbs.count(word) > 0; }
    // A word of a plain line ("suitcase"), not a variant of one ("+case").
    bool isHeadWord(const std::string& word) const {
        auto at = words_->meanings.find(word);
        return at != words_->meanings.end() && at->second.count(word) > 0;
    }
    // Two spellings of one word ("glove", "gloves"; "lamp", "lantern").
    bool sameMeaning(const std::string& a, const std::string& b) const;
    // A real English word the world does not know ("room"): never turned
    // into a different word of the world.
    bool isEnglish(const std::string& word) const {
        return words_->helpWords.count(word) > 0 || isVerbForm(word) ||
               knowledge().isEnglishWord(word);
    }
    // A past or -ing form of a verb of the world ("opened", "took", "going").
    bool isVerbForm(const std::string& word) const;
    const WordKnowledge& knowledge() const { return words_->knowledge; }

    // The nearest word of the vocabulary to an unknown word, sure or only a
    // suggestion (word_corrector.h); nothing for a word the vocabulary knows,
    // a real English word (but one that is no verb and begins the clause,
    // a sound-spelling of one verb of the world: "tank you"), or a word
    // with other signs than letters.
    std::optional<WordCorrector::Result> correct(const std::string& word,
                                                 bool clauseStart = false) const;
    // The word at `at` of a clause corrected as `correct` does, two words
    // near alike decided by the word after: "wer hat" wear, "wer is ..."
    // where, "lok at" look (the world has "look at", not "lock at").
    std::optional<WordCorrector::Result> correctInClause(const std::vector<std::string>& words,
                                                         std::size_t at) const;
    // Forgets the corrections worked out so far: a word is measured once a
    // line however many readings ask for it.
    void forgetCorrections() const { corrections_.clear(); }

    // The nearest word of the vocabulary even to a real English word
    // ("salon" saloon, for a Czech word the help reads).
    std::optional<WordCorrector::Result> nearestWord(const std::string& word,
                                                     bool clauseStart = false) const {
        return words_->corrector->correct(word, clauseStart);
    }

  private:
    std::optional<WordCorrector::Result> soundSlipOfAVerb(const std::string& word) const;
    std::shared_ptr<const HelpWords> words_;
    // This game's own: games that share the tables keep their corrections apart.
    mutable std::unordered_map<std::string, std::optional<WordCorrector::Result>> corrections_;
};

// The help's tables of one world built once and handed to every game of it
// (a program that starts many games of one world), as the games share the
// world's Lexicon.  Tables are handed out only for the same Lexicon object,
// the same verb table and other words, and the same word knowledge object;
// anything else gets tables of its own, kept for the next game that asks.
class HelpWordsShelf {
  public:
    // `knowledge` may be null: the help then knows the world's words alone.
    std::shared_ptr<const HelpWords> words(const World& world,
                                           const std::shared_ptr<const Lexicon>& lexicon,
                                           const std::shared_ptr<const WordKnowledge>& knowledge);

  private:
    struct Shelved {
        std::shared_ptr<const Lexicon> lexicon;
        std::shared_ptr<const WordKnowledge> knowledge;
        std::vector<std::string> verbTable;
        std::vector<std::string> otherWords;
        std::shared_ptr<const HelpWords> words;
    };
    std::mutex mutex_;
    std::vector<Shelved> shelved_;
};

// The knowledge of a game that was given none.
const WordKnowledge& noWordKnowledge();

} // namespace qb::help
