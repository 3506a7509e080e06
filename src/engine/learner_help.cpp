// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/room_description.h"
#include "model/world_files.h"

#include <set>
#include <unordered_map>

namespace qb {
namespace {

constexpr std::string_view kNotUnderstood[] = {
    "I don't understand.",
    "Sorry, I don't understand the command at all.",
    "Sorry, I don't understand that. Maybe if you try different words...",
    "I don't know what you're talking about.",
};

constexpr std::size_t kShortestCorrectedWord = 4;

std::vector<std::string> splitClause(std::string_view clause) {
    std::vector<std::string> words;
    std::string word;
    for (char c : clause) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(lowerCase(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(lowerCase(word));
    // End punctuation belongs to no word.
    while (!words.empty()) {
        std::string& last = words.back();
        while (!last.empty() && (last.back() == '.' || last.back() == '?' || last.back() == '!'))
            last.pop_back();
        if (!last.empty()) break;
        words.pop_back();
    }
    return words;
}

std::string joinWords(const std::vector<std::string>& words, std::size_t from = 0,
                      std::size_t to = std::string::npos) {
    std::string out;
    to = std::min(to, words.size());
    for (std::size_t i = from; i < to; ++i) {
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

// The words of the vocabulary and of the verb table, each with what it
// means: words that are spellings of one line share the meaning.
class Vocabulary {
  public:
    Vocabulary(const World& world, const Lexicon& lexicon) {
        // A word means its plain line: "+lamp" means "lantern".
        std::string head;
        for (const std::string& raw : lexicon.wordLines()) {
            const std::string entry = lowerCase(trim(raw));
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

    bool knows(const std::string& word) const { return meanings_.count(word) > 0; }

    // The one correction of a single letter, or nothing when there is none
    // or when the corrections are different words (spellings of one word,
    // "glove" and "gloves", count as one).
    std::optional<std::string> correct(const std::string& word) const {
        std::set<std::string> found;
        auto tryWord = [&](const std::string& candidate) {
            if (meanings_.count(candidate)) found.insert(candidate);
        };
        const std::string letters = "abcdefghijklmnopqrstuvwxyz'";
        for (std::size_t i = 0; i < word.size(); ++i) {
            tryWord(word.substr(0, i) + word.substr(i + 1)); // extra letter
            for (char c : letters)                           // changed letter
                if (c != word[i]) tryWord(word.substr(0, i) + c + word.substr(i + 1));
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
        std::set<std::string> shared = meanings_.at(*found.begin());
        for (const std::string& candidate : found) {
            std::set<std::string> both;
            for (const std::string& meaning : meanings_.at(candidate))
                if (shared.count(meaning)) both.insert(meaning);
            shared = std::move(both);
        }
        if (shared.empty()) return std::nullopt;
        std::string best;
        for (const std::string& candidate : found)
            if (best.empty() || candidate.size() < best.size()) best = candidate;
        return best;
    }

  private:
    void add(const std::string& word, const std::string& meaning) {
        meanings_[word].insert(meaning);
    }
    std::unordered_map<std::string, std::set<std::string>> meanings_;
};

bool isDeterminer(const Lexicon& lexicon, const std::string& word) {
    return equalsNoCase(lexicon.exactClass(word), kClassDeterminer);
}

// The items that answer to `noun` ("nou=noun" in the record).
bool answersTo(const std::string& record, const std::string& noun) {
    const std::string lowered = lowerCase(record);
    const std::string tag = "nou=" + noun;
    for (std::size_t at = lowered.find(tag); at != std::string::npos;
         at = lowered.find(tag, at + 1)) {
        const std::size_t end = at + tag.size();
        const bool opens = at > 0 && (lowered[at - 1] == '/' || lowered[at - 1] == ':');
        const bool closes = end == lowered.size() || lowered[end] == '/' || lowered[end] == ':';
        if (opens && closes) return true;
    }
    return false;
}

// The first item within reach (here, carried or worn) that answers to the
// noun, or 0.
int itemInReach(const World& world, const std::string& noun) {
    const GameState& s = world.state;
    const int count = std::min<int>(s.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    for (int item = kFirstInventoryItem; item <= count; ++item) {
        const int at = s.itemLocation[item];
        if (at != s.currentRoom && at != kCarried && at != kWorn) continue;
        if (answersTo(world.itemRecords[item], noun)) return item;
    }
    return 0;
}

// A noun phrase as the help reads it back: "the" in front of a bare noun
// whose item is named with it ("the eagle", but "Joe").
std::string readBack(const World& world, const Lexicon& lexicon,
                     const std::vector<std::string>& words) {
    if (words.empty() || isDeterminer(lexicon, words.front())) return joinWords(words);
    const int item = itemInReach(world, words.back());
    if (item > 0 && startsWithNoCase(world.item(item).names.definiteName, "the "))
        return "the " + joinWords(words);
    return joinWords(words);
}

// 1. One wrong letter in the unknown words.
std::optional<NearMiss> correctLetters(const std::vector<std::string>& words,
                                       const Vocabulary& vocabulary) {
    std::vector<std::string> corrected = words;
    bool changed = false;
    for (std::string& word : corrected) {
        if (word.size() < kShortestCorrectedWord || vocabulary.knows(word)) continue;
        bool letters = true;
        for (char c : word)
            letters = letters && ((c >= 'a' && c <= 'z') || c == '\'');
        if (!letters) continue;
        auto correction = vocabulary.correct(word);
        if (!correction) return std::nullopt; // no single correction: leave the clause alone
        word = *correction;
        changed = true;
    }
    if (!changed) return std::nullopt;
    const std::string clause = joinWords(corrected);
    return NearMiss{clause, clause};
}

// 2. A plural after "and" that the vocabulary knows in the singular.
std::optional<NearMiss> singularAfterAnd(const std::vector<std::string>& words,
                                         const Vocabulary& vocabulary, const Lexicon& lexicon) {
    std::vector<std::string> changed = words;
    bool found = false;
    for (std::string& word : changed) {
        if (vocabulary.knows(word) || word.size() < 3 || word.back() != 's') continue;
        std::vector<std::string> singulars;
        if (endsWithNoCase(word, "ies")) singulars.push_back(word.substr(0, word.size() - 3) + "y");
        if (endsWithNoCase(word, "es")) singulars.push_back(word.substr(0, word.size() - 2));
        singulars.push_back(word.substr(0, word.size() - 1));
        for (const std::string& singular : singulars) {
            if (lexicon.canonicalForm(singular, kClassNoun)) {
                word = singular;
                found = true;
                break;
            }
        }
    }
    if (!found) return std::nullopt;
    const std::string clause = joinWords(changed);
    return NearMiss{clause, clause};
}

// 3. "give PERSON THING" -> "give THING to PERSON".
std::optional<NearMiss> personFirst(const std::vector<std::string>& words, const World& world,
                                    const Lexicon& lexicon) {
    if (words.size() < 3) return std::nullopt;
    const std::string& verb = words[0];
    if (verb != "give" && verb != "show" && verb != "offer" && verb != "hand") return std::nullopt;
    for (const std::string& word : words)
        if (word == "to") return std::nullopt;
    std::size_t at = 1;
    while (at < words.size() && isDeterminer(lexicon, words[at]))
        ++at;
    if (at + 1 >= words.size()) return std::nullopt;
    const int person = itemInReach(world, words[at]);
    if (person == 0 || world.state.itemLocation[person] != world.state.currentRoom ||
        !(hasMarker(world.itemRecords[person], "psn:m") ||
          hasMarker(world.itemRecords[person], "psn:f")))
        return std::nullopt;
    const std::vector<std::string> personWords(words.begin() + 1, words.begin() + at + 1);
    const std::vector<std::string> thingWords(words.begin() + at + 1, words.end());
    NearMiss miss;
    miss.clause = verb + " " + joinWords(thingWords) + " to " + joinWords(personWords);
    miss.shown = verb + " " + readBack(world, lexicon, thingWords) + " to " +
                 readBack(world, lexicon, personWords);
    return miss;
}

// 4. "take THING from PLACE" -> "take THING".
std::optional<NearMiss> takeWithoutPlace(const std::vector<std::string>& words, const World& world,
                                         const Lexicon& lexicon) {
    if (words.size() < 4) return std::nullopt;
    const std::string& verb = words[0];
    if (verb != "take" && verb != "get" && verb != "grab") return std::nullopt;
    for (std::size_t at = 2; at + 1 < words.size(); ++at) {
        const bool from = words[at] == "from" || words[at] == "off";
        const bool outOf = words[at] == "out" && words[at + 1] == "of" && at + 2 < words.size();
        if (!from && !outOf) continue;
        const std::vector<std::string> thing(words.begin() + 1, words.begin() + at);
        NearMiss miss;
        miss.clause = verb + " " + joinWords(thing);
        miss.shown = verb + " " + readBack(world, lexicon, thing);
        return miss;
    }
    return std::nullopt;
}

// 5. An answer without a verb: "the password is red coyote", "it is red
// coyote" -> "say red coyote".
std::optional<NearMiss> answerWithoutVerb(const std::vector<std::string>& words,
                                          const Lexicon& lexicon) {
    std::size_t at = 0;
    if (at < words.size() && isDeterminer(lexicon, words[at])) ++at;
    const bool named = at < words.size() && (words[at] == "password" || words[at] == "answer");
    if (named) {
        ++at;
    } else if (at == 0 && words.size() > 1 && words[0] == "it") {
        ++at;
        if (words[at] != "is") return std::nullopt;
    } else if (at == 0 && !words.empty() && words[0] == "it's") {
        ++at;
    } else {
        return std::nullopt;
    }
    if (at < words.size() && words[at] == "is") ++at;
    if (at >= words.size()) return std::nullopt;
    const std::string clause = "say " + joinWords(words, at);
    return NearMiss{clause, clause};
}

} // namespace

bool isNotUnderstoodReply(std::string_view reply) {
    reply = trim(reply);
    for (std::string_view text : kNotUnderstood)
        if (reply == text) return true;
    return false;
}

bool clauseNotUnderstood(const ParserState& parsed, std::string_view reply, bool scripted) {
    if (parsed.verbNumber == kVerbFragment && parsed.commandCode == "103") return true;
    if (!scripted && parsed.verbNumber == kVerbUnknown) return true;
    return isNotUnderstoodReply(reply);
}

std::vector<NearMiss> nearMisses(std::string_view clause, bool afterConjunction, const World& world,
                                 const Lexicon& lexicon) {
    std::vector<NearMiss> found;
    // Spoken words are the player's own: a clause with quotes is left alone.
    const std::string spaced = " " + std::string(clause);
    for (std::string_view quote : {" \"", " '", " \xB4", " /", " >"})
        if (spaced.find(quote) != std::string::npos) return found;
    // The clause ends at the first conjunction or comma.
    std::vector<std::string> words;
    for (std::string& word : splitClause(clause)) {
        const std::size_t comma = word.find(',');
        if (comma != std::string::npos) word.resize(comma);
        if (equalsNoCase(lexicon.exactClass(word), kClassConjunction)) break;
        if (!word.empty()) words.push_back(std::move(word));
        if (comma != std::string::npos) break;
    }
    if (words.empty()) return found;
    const Vocabulary vocabulary(world, lexicon);
    const std::string original = joinWords(words);
    auto add = [&found, &original](std::optional<NearMiss> miss) {
        if (miss && miss->clause != original) found.push_back(std::move(*miss));
    };
    add(correctLetters(words, vocabulary));
    if (afterConjunction) add(singularAfterAnd(words, vocabulary, lexicon));
    add(personFirst(words, world, lexicon));
    add(takeWithoutPlace(words, world, lexicon));
    add(answerWithoutVerb(words, lexicon));
    return found;
}

std::string understoodNote(std::string_view shown) {
    return " (I understood: " + std::string(shown) + ")";
}

} // namespace qb
