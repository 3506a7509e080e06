// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_vocabulary.h"

#include "common/text.h"
#include "engine/czech_reading.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_words.h"

#include <algorithm>

namespace qb::help {

namespace {

// Turns a world's word lines, verb table and other words into lookup tables, and finds the known
// word a misspelt one stands for. The HelpWords constructor gathers the meanings first and builds
// the corrector from them last. HelpVocabulary reads those tables through a shared pointer: a
// correction is looked for in its own cache, then in the locked store beside the tables, and only
// then measured. The word after it can settle a correction left unsure. HelpWordsShelf hands the
// same tables to games whose world and knowledge match.
void add(HelpWords& words, const std::string& word, const std::string& meaning, bool verb) {
    words.meanings[word].insert(meaning);
    if (verb) words.verbs.insert(word);
}

} // namespace

HelpWords::HelpWords(const World& world, const Lexicon& lexicon, const WordKnowledge& knowledge)
    : knowledge(knowledge) {
    // A word means its plain line: "+lamp" means "lantern".
    std::string head;
    bool verbSection = false;
    for (const std::string& raw : lexicon.wordLines()) {
        const std::string entry = lowerCase(trim(raw));
        if (entry.empty()) continue;
        if (entry[0] == '*') {
            verbSection = startsWithNoCase(entry, "*vb");
            continue;
        }
        const bool variant = entry[0] == '+';
        const std::string word = variant ? entry.substr(1) : entry;
        if (!variant) head = word;
        // A plain line is its own meaning and a "+" line takes the last plain one: "lantern" then
        // "+lamp" gives both the meaning "lantern".
        add(*this, word, head, verbSection);
    }
    for (const std::string& raw : world.verbTable) {
        const std::string entry = lowerCase(trim(raw));
        if (entry.empty() || entry[0] == '*') continue;
        const bool variant = entry[0] == '+';
        std::string phrase = variant ? entry.substr(1) : entry;
        // The head may be a phrase of several words, so a one-word variant below "look at" gets
        // "look at" as its meaning.
        if (!variant) head = phrase;
        const std::size_t space = phrase.find(' ');
        // Only one-word phrases: a particle belongs to the next word.
        if (space == std::string::npos)
            add(*this, phrase, head, true);
        else if (phrase.find(' ', space + 1) == std::string::npos)
            verbPhrases.insert(phrase);
    }
    for (const std::string& raw : world.otherWords) {
        const std::string field = lowerCase(trim(raw));
        if (!field.empty()) add(*this, field, field, false);
    }
    // The help's own phrases are English it reads ("why is ...", "can I
    // have ...") even without a dictionary.
    auto addHelpWords = [this](const std::string& phrase) {
        // These words go into helpWords and not into meanings: isEnglish then shields them from
        // correction, yet they are no candidates themselves.
        for (const std::string& word : splitClause(phrase))
            helpWords.insert(word);
    };
    for (const auto* set : {&kQuestionWords, &kPlaceWords, &kPointerWords, &kAskingAboutFrames,
                            &kWaysIn, &kMovingVerbs, &kGivingVerbs, &kChatWords})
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
    for (const auto& [word, meaning] : meanings)
        candidates.push_back({word, meaning, verbs.count(word) > 0});
    // An unordered map has no fixed order, so sorting gives the corrector the same candidate order
    // for the same words.
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    corrector.emplace(std::move(candidates));
}

HelpVocabulary::HelpVocabulary(const World& world, const Lexicon& lexicon,
                               const WordKnowledge& knowledge)
    : words_(std::make_shared<const HelpWords>(world, lexicon, knowledge)) {}

HelpVocabulary::HelpVocabulary(std::shared_ptr<const HelpWords> words) : words_(std::move(words)) {}

std::optional<WordCorrector::Result> HelpVocabulary::correct(const std::string& word,
                                                             bool clauseStart) const {
    if (knows(word)) return std::nullopt;
    for (char c : word) {
        const char plain = plainLetter(static_cast<unsigned char>(c));
        if ((plain < 'a' || plain > 'z') && c != '\'') return std::nullopt;
    }
    // The same spelling can have another answer at the start of a clause, so the two cases are
    // cached under different keys.
    const std::string key = clauseStart ? word + " 1" : word;
    if (auto known = corrections_.find(key); known != corrections_.end()) return known->second;
    std::optional<WordCorrector::Result> result;
    // The outer optional says whether the word was worked out before, the inner one whether a
    // correction was found.
    if (auto shared = words_->remembered(key)) {
        result = std::move(*shared);
    } else {
        if (!isEnglish(word))
            result = words_->corrector->correct(word, clauseStart);
        else if (clauseStart)
            result = soundSlipOfAVerb(word);
        // An empty result is stored too, so a hopeless word is not measured again. The lock is not
        // held while measuring: two games may both work out one word, and the first entry stays.
        words_->remember(key, result);
    }
    corrections_.emplace(key, result);
    return result;
}

namespace {

// Words a question begins with, and the verbs that follow them.
const std::unordered_set<std::string> kAskingWords = {"where", "what", "who",
                                                      "how",   "why",  "which"};
// ... and the persons a learner's question goes on with ("wer i am").
const std::unordered_set<std::string> kAskedVerbs = {"is",   "are", "am",  "was", "were", "do",
                                                     "does", "did", "can", "'s",  "i",    "you",
                                                     "we",   "he",  "she", "they"};

} // namespace

std::optional<WordCorrector::Result>
HelpVocabulary::correctInClause(const std::vector<std::string>& words, std::size_t at) const {
    auto result = correct(words[at], at == 0);
    // The word after is asked only when two candidates compete; otherwise the answer of correct
    // stands.
    if (!result || result->sure || result->next.empty() || at + 1 >= words.size()) return result;
    const std::string& after = words[at + 1];
    const std::string& a = result->word;
    const std::string& b = result->next;
    std::optional<std::string> chosen;
    // A question word wants a verb after it; a verb of the world a thing.
    if (at == 0 && kAskingWords.count(a) != kAskingWords.count(b)) {
        const std::string& asking = kAskingWords.count(a) ? a : b;
        const std::string& other = kAskingWords.count(a) ? b : a;
        if (kAskedVerbs.count(after))
            chosen = asking;
        else if (isVerb(other) && knows(after) && !isVerb(after))
            chosen = other;
    }
    // Only one of them goes with the particle after it.
    const bool aPhrase = words_->verbPhrases.count(a + " " + after) > 0;
    const bool bPhrase = words_->verbPhrases.count(b + " " + after) > 0;
    // If both candidates or neither form a known phrase with the next word, nothing is decided and
    // the result stays unsure.
    if (!chosen && aPhrase != bPhrase) chosen = aPhrase ? a : b;
    if (!chosen) return result;
    // Word and cost are swapped together so that each cost stays with its own word.
    if (*chosen == b) {
        std::swap(result->word, result->next);
        std::swap(result->cost, result->nextCost);
    }
    result->sure = true;
    return result;
}

// A real English word that begins a clause but is no verb ("tank you",
// "reed the note", "goo north") is read as the world's verb it spells as a
// Czech speaker would, when that is the only near one: no command begins
// with a tank.
std::optional<WordCorrector::Result>
HelpVocabulary::soundSlipOfAVerb(const std::string& word) const {
    constexpr double kSoundSlip = 0.4;
    // A word that already makes sense as a verb or in the help's own phrases is left as typed.
    if (words_->helpWords.count(word) || isVerbForm(word) || knowledge().isEnglishVerb(word))
        return std::nullopt;
    // Only words that near are looked at: a nearest word farther away would
    // be no sound-spelling anyway.
    auto nearest =
        words_->corrector->correct(word, true, kSoundSlip + WordCorrector::kClearMargin + 1e-6);
    // The search limit above reaches past kSoundSlip, so the cost is checked again here; the tiny
    // addition absorbs floating-point rounding.
    if (!nearest || !nearest->sure || !isVerb(nearest->word) || nearest->cost > kSoundSlip + 1e-9)
        return std::nullopt;
    return nearest;
}

bool HelpVocabulary::isVerbForm(const std::string& word) const {
    // An irregular past form counts whether or not the world has its verb.
    if (kPastForms.count(word)) return true;
    // Undoes regular spelling changes: "clos" finds "close" by adding "e", and "dropp" finds
    // "drop" by losing its doubled letter.
    auto fromStem = [this](const std::string& stem) {
        const std::size_t n = stem.size();
        return n >= 2 && (isVerb(stem) || isVerb(stem + "e") ||
                          (n >= 3 && stem[n - 1] == stem[n - 2] && isVerb(stem.substr(0, n - 1))));
    };
    if (word.size() > 4 && endsWithNoCase(word, "ing"))
        return fromStem(word.substr(0, word.size() - 3));
    // Must come before the "ed" test, which "tried" would also pass: here it becomes "tr" plus
    // "y", there it would give "tri".
    if (word.size() > 3 && endsWithNoCase(word, "ied"))
        return isVerb(word.substr(0, word.size() - 3) + "y");
    if (word.size() > 3 && endsWithNoCase(word, "ed"))
        return fromStem(word.substr(0, word.size() - 2));
    return false;
}

bool HelpVocabulary::sameMeaning(const std::string& a, const std::string& b) const {
    const auto& meanings = words_->meanings;
    const auto first = meanings.find(a), second = meanings.find(b);
    // A word without an entry shares no meaning, not even with itself.
    if (first == meanings.end() || second == meanings.end()) return false;
    for (const std::string& meaning : first->second)
        if (second->second.count(meaning)) return true;
    return false;
}

std::optional<std::optional<WordCorrector::Result>>
HelpWords::remembered(const std::string& key) const {
    // The result is copied out under the lock, because another game may clear the map right after.
    const std::lock_guard<std::mutex> lock(mutex_);
    auto at = corrections_.find(key);
    if (at == corrections_.end()) return std::nullopt;
    return at->second;
}

void HelpWords::remember(const std::string& key,
                         const std::optional<WordCorrector::Result>& result) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (corrections_.size() >= kRemembered) corrections_.clear();
    corrections_.emplace(key, result);
}

std::shared_ptr<const HelpWords>
HelpWordsShelf::words(const World& world, const std::shared_ptr<const Lexicon>& lexicon,
                      const std::shared_ptr<const WordKnowledge>& knowledge) {
    // The lock is held through the building as well, so games asking at the same time for one
    // world wait and share a single set of tables.
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const Shelved& shelved : shelved_)
        if (shelved.lexicon == lexicon && shelved.knowledge == knowledge &&
            shelved.verbTable == world.verbTable && shelved.otherWords == world.otherWords)
            return shelved.words;
    auto words = std::make_shared<const HelpWords>(world, *lexicon,
                                                   knowledge ? *knowledge : noWordKnowledge());
    // The entry keeps the knowledge alive, to which HelpWords holds only a reference. Holding both
    // pointers also means a new object cannot turn up at an old address and match by mistake.
    shelved_.push_back({lexicon, knowledge, world.verbTable, world.otherWords, words});
    return words;
}

const WordKnowledge& noWordKnowledge() {
    // Static because tables built without knowledge keep a reference to it.
    static const NoWordKnowledge none;
    return none;
}

} // namespace qb::help
