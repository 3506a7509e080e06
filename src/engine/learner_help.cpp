// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help.h"

#include "common/text.h"
#include "engine/czech_reading.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_readings.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/learner_help_words.h"

#include <set>

namespace qb {

using namespace help;

namespace {
bool respeltFreeWords(std::vector<std::string>& words, const HelpVocabulary& vocabulary);
}

// A line is read a sentence at a time here, and only here: the first
// sentence with its readings, the rest of the line handed on as the clauses
// that follow.
std::vector<NearMiss> nearMisses(std::string_view clause, const ClauseContext& context,
                                 const World& world, const Lexicon& lexicon,
                                 const help::HelpVocabulary& vocabulary) {
    std::vector<NearMiss> found;
    clause = withinRulesCaps(clause);
    // Spoken words are the player's own: a clause with quotes is left alone.
    const std::string spaced = " " + std::string(clause);
    for (std::string_view quote : {" \"", " '", " \xB4", " /", " >"})
        if (spaced.find(quote) != std::string::npos) return found;

    // Several sentences: the first one alone, then the rest of the line.
    std::optional<std::string> rest;
    const std::size_t end = context.bySentence ? firstSentenceEnd(clause) : std::string_view::npos;
    if (end != std::string_view::npos) {
        const std::string first(clause.substr(0, end));
        const std::vector<std::string> firstWords = clauseWords(first, lexicon);
        // Only when the first sentence is not cut short by a conjunction anyway.
        if (!firstWords.empty() && joinWords(firstWords) == joinWords(splitClause(first))) {
            rest = std::string(trim(clause.substr(end + 1)));
            clause = clause.substr(0, end);
        }
    }

    const std::vector<std::string> words = clauseWords(clause, lexicon);
    if (words.empty()) return found;
    std::vector<NearMiss> readings;
    if (rest) readings.push_back({std::string(trim(clause)), "", {}}); // the sentence as it stands
    // The short forms written out ("thx", "whats") come first, then the words
    // as typed, then "I take the rope" without "I"; each as it stands and
    // with the readings above.
    std::vector<std::vector<std::string>> variants;
    // With short forms the words as typed are no reading of their own: "u"
    // in "i will help u" is "you", not the way up.
    // Without the talk around it ("ok open the suitcase lol") likewise: "lol"
    // is no slip of "look".
    std::vector<std::string> base = words;
    if (auto written = shortFormsWritten(words)) base = *written;
    // "u ok": a whole sentence of its own before the talk words go ("ok").
    const std::vector<std::string> withTalk = base;
    if (auto bare = withoutChat(base)) base = *bare;
    if (base != withTalk)
        sentenceMeaning({withTalk, context, world, lexicon, vocabulary}, readings);
    // "thats creepy omg look at the stone": a remark in front of a command.
    if (auto bare = withoutRemarkBefore(base, lexicon)) base = *bare;
    // "look i found the eagle", "look what i found": "look" calls for
    // attention, it is no command.
    if (base.size() > 2 && base[0] == "look" &&
        (base[1] == "i" || base[1] == "we" || base[1] == "what" || base[1] == "here"))
        base.erase(base.begin());
    variants.push_back(base);
    // "hi mrs parker how much is the rope": what is said after the greeting
    // and the name.
    if (auto said = withoutGreetingAndName(base, world, lexicon)) variants.push_back(*said);
    // "give apple gard": the slips corrected, and every reading of the
    // corrected words too ("give the apple to the guard").
    if (auto corrected = spellingCorrected(base, vocabulary, world, lexicon))
        variants.push_back(*corrected);
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (variants[k].size() > 1 && variants[k][0] == "i")
            variants.emplace_back(variants[k].begin() + 1, variants[k].end());
    // "please look on my map": the command inside a polite frame, so that
    // the readings see it as it stands.
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (auto bare = withoutFrameBeforeVerb(variants[k])) variants.push_back(*bare);
    // "took the eagle", "am going back to the village": in the present.
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (auto present = presentTense(variants[k], lexicon)) variants.push_back(*present);
    // "wear the hat because of the sun": without the reason after it, before
    // the words with it ("I will go to the store because it is noon" is no
    // question about noon); the barest first, so that the echo reads "wear
    // the hat".
    std::vector<std::vector<std::string>> bare;
    for (std::size_t k = variants.size(); k-- > 0;)
        if (auto without = withoutTrailingAdjunct(variants[k], lexicon))
            bare.push_back(std::move(*without));
    variants.insert(variants.begin(), bare.begin(), bare.end());
    for (const auto& variant : variants) {
        const std::string clause = joinWords(variant);
        // A whole sentence with a meaning of its own comes before the words
        // as they stand, which the rules may read otherwise ("joe what is
        // new" examines Joe).
        sentenceMeaning({variant, context, world, lexicon, vocabulary}, readings);
        readings.push_back({clause, clause, {}});
        readingsOf({variant, context, world, lexicon, vocabulary}, readings);
    }

    const std::string original = joinWords(words);
    std::set<std::string> tried;
    for (NearMiss& miss : readings) {
        // "red kojot" after the guard's question: what is said is spelt as
        // the game spells it, as after a typed "say".
        if (miss.clause.rfind("say ", 0) == 0) {
            std::vector<std::string> said = splitClause(miss.clause);
            if (respeltFreeWords(said, vocabulary)) miss.clause = miss.shown = joinWords(said);
        }
        if ((!rest && miss.clause == original) || !tried.insert(miss.clause).second) continue;
        miss.rest = rest;
        found.push_back(std::move(miss));
    }
    return found;
}

namespace {

const std::set<std::string> kAskingVerbs = {"ask", "tell", "question"};
const std::set<std::string> kSayingVerbs = {"say", "answer", "reply", "whisper", "shout"};

// A word the rules would take as it stands, spelt as the vocabulary spells
// it when the corrector is sure.
bool respelt(std::string& word, const HelpVocabulary& vocabulary) {
    if (word.size() < kShortestCorrectedWord) return false;
    // Spoken words and topics name things: a verb is no correction of them
    // ("say blue fox" is not "fix").
    auto correction = vocabulary.correct(word);
    if (!correction || !correction->sure || vocabulary.isVerb(correction->word)) return false;
    word = correction->word;
    return true;
}

// "ask joe abut sherif" -> "ask joe about sheriff"; "say red koyote" ->
// "say red coyote".
bool respeltFreeWords(std::vector<std::string>& words, const HelpVocabulary& vocabulary) {
    bool changed = false;
    if (words.size() >= 2 && kSayingVerbs.count(words[0])) {
        for (std::size_t at = 1; at < words.size(); ++at)
            changed = respelt(words[at], vocabulary) || changed;
        return changed;
    }
    if (words.size() < 3 || !kAskingVerbs.count(words[0])) return false;
    // "about" a few words in: its slips are real words too ("abut").
    for (std::size_t at = 1; at + 1 < words.size() && at <= 4; ++at) {
        std::string& word = words[at];
        if (word != "about") {
            if (vocabulary.knows(word) || word.size() < 3 ||
                WordCorrector::distance(word, "about", 1.0) > 1.0)
                continue;
            word = "about";
            changed = true;
        }
        for (std::size_t topic = at + 1; topic < words.size(); ++topic)
            changed = respelt(words[topic], vocabulary) || changed;
        return changed;
    }
    return false;
}

} // namespace

EarlyReading readBeforeRules(std::string_view clause, const World& world, const Lexicon& lexicon,
                             const help::HelpVocabulary& vocabulary) {
    EarlyReading early;
    clause = withinRulesCaps(clause);
    const std::string spaced = " " + std::string(clause);
    for (std::string_view quote : {" \"", " '", " \xB4", " /", " >"})
        if (spaced.find(quote) != std::string::npos) return early;
    const std::vector<std::string> all = splitClause(clause);
    if (all.empty()) return early;
    // Czech in any clause: "take the hat and jdi na sever".
    if (auto czech = readCzech(all, vocabulary, world, lexicon)) {
        if (!czech->unknownWord.empty()) {
            // "lúk": an English word typed with a Czech accent is a slip,
            // not Czech.
            const auto slip = vocabulary.correct(czech->unknownWord, czech->unknownWord == all[0]);
            if (slip && slip->sure) return early;
            early.unknownCzech = czech->unknownWord;
            return early;
        }
        early.clause = czech->english;
        early.shown = czech->english;
        early.echo = joinWords(all) + inEnglishNote(czech->english);
        return early;
    }
    std::vector<std::string> words = clauseWords(clause, lexicon);
    if (words.size() != all.size()) return early; // more clauses: each is read on its own
    if (!respeltFreeWords(words, vocabulary)) return early;
    early.clause = joinWords(words);
    early.shown = early.clause;
    early.echo = joinWords(all) + understoodNote(early.clause);
    return early;
}

std::string understoodNote(std::string_view shown) {
    return " (I understood: " + std::string(shown) + ")";
}

} // namespace qb
