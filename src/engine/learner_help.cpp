// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help.h"

#include "common/files.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/room_description.h"
#include "model/world_files.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace qb {
namespace {

constexpr std::size_t kShortestCorrectedWord = 4;

// The words of a clause, lower case, at most the rules' kMaxWords.
std::vector<std::string> splitClause(std::string_view clause) {
    std::vector<std::string> words;
    std::string word;
    for (char c : clause) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(lowerCase(word));
            word.clear();
            if (words.size() == static_cast<std::size_t>(kMaxWords)) break;
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty() && words.size() < static_cast<std::size_t>(kMaxWords))
        words.push_back(lowerCase(word));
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
    // "glove" and "gloves", count as one).  A word longer than any word of
    // the vocabulary by more than two letters has none: it is not tried.
    std::optional<std::string> correct(const std::string& word) const {
        if (word.size() > longest_ + 2) return std::nullopt;
        return correctOneLetter(word);
    }

  private:

    std::optional<std::string> correctOneLetter(const std::string& word) const {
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

    void add(const std::string& word, const std::string& meaning) {
        meanings_[word].insert(meaning);
        longest_ = std::max(longest_, word.size());
    }
    std::unordered_map<std::string, std::set<std::string>> meanings_;
    std::size_t longest_ = 0;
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

// The people in the current room; with a marker ("psn:f", "psn:m") only
// the women or only the men.
std::vector<int> peopleHere(const World& world, const char* marker = nullptr) {
    const GameState& s = world.state;
    const int count = std::min<int>(s.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    std::vector<int> people;
    for (int item = kFirstInventoryItem; item <= count; ++item) {
        if (s.itemLocation[item] != s.currentRoom) continue;
        const std::string& record = world.itemRecords[item];
        if (marker ? hasMarker(record, marker)
                   : hasMarker(record, "psn:m") || hasMarker(record, "psn:f"))
            people.push_back(item);
    }
    return people;
}

bool somebodyHere(const World& world) {
    return !peopleHere(world).empty();
}

// The person in the current room that `noun` names, or 0.
int personNamed(const World& world, const std::string& noun) {
    const int item = itemInReach(world, noun);
    if (item == 0 || world.state.itemLocation[item] != world.state.currentRoom) return 0;
    const std::string& record = world.itemRecords[item];
    return hasMarker(record, "psn:m") || hasMarker(record, "psn:f") ? item : 0;
}

// Verbs of moving, and the directions the help reads after them.
const std::set<std::string> kMovingVerbs = {"go", "walk", "run", "travel", "head", "ride", "come"};
const std::vector<std::string> kDirections = {"north",     "south",    "east",      "west",
                                              "up",        "down",     "northeast", "northwest",
                                              "southeast", "southwest"};

bool isDirection(const std::string& word) {
    return std::find(kDirections.begin(), kDirections.end(), word) != kDirections.end();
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

// One wrong letter in the unknown words.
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
    return NearMiss{clause, clause, {}};
}

// A plural after "and" that the vocabulary knows in the singular.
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
    return NearMiss{clause, clause, {}};
}

// "give PERSON THING" -> "give THING to PERSON".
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
    if (personNamed(world, words[at]) == 0) return std::nullopt;
    const std::vector<std::string> personWords(words.begin() + 1, words.begin() + at + 1);
    const std::vector<std::string> thingWords(words.begin() + at + 1, words.end());
    NearMiss miss;
    miss.clause = verb + " " + joinWords(thingWords) + " to " + joinWords(personWords);
    miss.shown = verb + " " + readBack(world, lexicon, thingWords) + " to " +
                 readBack(world, lexicon, personWords);
    return miss;
}

// "take THING from PLACE" -> "take THING".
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

// An answer without a verb: "the password is red coyote", "it is red
// coyote" -> "say red coyote".  "It is ..." is an answer only where somebody
// is there to hear it.
std::optional<NearMiss> answerWithoutVerb(const std::vector<std::string>& words, const World& world,
                                          const Lexicon& lexicon) {
    std::size_t at = 0;
    if (at < words.size() && isDeterminer(lexicon, words[at])) ++at;
    const bool named = at < words.size() && (words[at] == "password" || words[at] == "answer");
    if (named) {
        ++at;
    } else if (!somebodyHere(world)) {
        return std::nullopt; // "it's dark": nobody asked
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
    return NearMiss{clause, clause, {}};
}

// True when `typed` is `word` with one letter changed, missing or extra, or
// two neighbouring letters swapped.
bool oneSlipApart(const std::string& typed, const std::string& word) {
    if (typed == word) return false;
    const std::size_t n = typed.size(), m = word.size();
    if (n == m) {
        std::size_t first = 0;
        while (typed[first] == word[first])
            ++first;
        if (typed.compare(first + 1, std::string::npos, word, first + 1) == 0) return true;
        return first + 1 < n && typed[first] == word[first + 1] &&
               typed[first + 1] == word[first] &&
               typed.compare(first + 2, std::string::npos, word, first + 2) == 0;
    }
    const std::string& longer = n > m ? typed : word;
    const std::string& shorter = n > m ? word : typed;
    if (longer.size() != shorter.size() + 1) return false;
    for (std::size_t skip = 0; skip < longer.size(); ++skip)
        if (longer.compare(0, skip, shorter, 0, skip) == 0 &&
            longer.compare(skip + 1, std::string::npos, shorter, skip) == 0)
            return true;
    return false;
}

// A way to go in more words than the rules take, or with a slip in the
// direction: "go to the south", "go east to the desert", "I want to go to
// the west", "go wset", "up" -> "go south", "go east", "go west", "go west",
// "go up".  A slip that could be two directions is read as the one that
// keeps the typed first letter ("est": east, not west).
std::optional<NearMiss> directionAlone(const std::vector<std::string>& words,
                                       const Vocabulary& vocabulary) {
    auto go = [](const std::string& direction) {
        const std::string clause = "go " + direction;
        return NearMiss{clause, clause, {}};
    };
    if (words.size() == 1 && words[0] == "out") return go("out");
    // The words that may name the way: a lone word ("up", "est"), or the
    // words after a verb of moving.
    std::size_t from = 0;
    if (words.size() > 1) {
        while (from < words.size() && !kMovingVerbs.count(words[from]))
            ++from;
        if (from + 1 >= words.size()) return std::nullopt;
        ++from;
    }
    for (std::size_t at = from; at < words.size(); ++at) {
        std::vector<std::string> meant;
        for (const std::string& direction : kDirections)
            if (words[at] == direction ||
                (words[at].size() >= 3 && !vocabulary.knows(words[at]) &&
                 oneSlipApart(words[at], direction))) // "town" is no slip of "down"
                meant.push_back(direction);
        if (meant.size() > 1) {
            // A slip seldom touches the first letter: "est" is east, not west.
            std::vector<std::string> sameStart;
            for (const std::string& direction : meant)
                if (direction[0] == words[at][0]) sameStart.push_back(direction);
            if (sameStart.size() != 1) return std::nullopt;
            return go(sameStart.front());
        }
        if (meant.size() == 1) return go(meant.front());
    }
    return std::nullopt;
}

// The first noun an item answers to ("nou=chief" -> "chief").
std::string firstNoun(const std::string& record) {
    const std::string lowered = lowerCase(record);
    for (std::size_t at = lowered.find("nou="); at != std::string::npos;
         at = lowered.find("nou=", at + 1)) {
        if (at == 0 || (lowered[at - 1] != '/' && lowered[at - 1] != ':')) continue;
        const std::size_t from = at + 4;
        const std::size_t end = lowered.find_first_of("/:", from);
        return lowered.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
    return {};
}

// A person addressed by name before what is said to them ("Joe, where is
// the mine?" leaves the clause "Joe") -> "talk to Joe".
std::optional<NearMiss> personAddressed(const std::vector<std::string>& words, const World& world,
                                        const Lexicon& lexicon) {
    std::size_t at = 0;
    while (at < words.size() && isDeterminer(lexicon, words[at]))
        ++at;
    if (at + 1 != words.size()) return std::nullopt;
    if (personNamed(world, words[at]) == 0) return std::nullopt;
    NearMiss miss;
    miss.clause = "talk to " + joinWords(words);
    miss.shown = "talk to " + readBack(world, lexicon, words);
    return miss;
}

// "her" / "him" for the one woman / man here: the rules read a pronoun
// as a thing of the command before.  The words with the person's noun.
std::optional<std::vector<std::string>> personForPronoun(const std::vector<std::string>& words,
                                                         const World& world) {
    std::vector<std::string> changed = words;
    bool found = false;
    for (std::string& word : changed) {
        if (word != "her" && word != "him") continue;
        const std::vector<int> people = peopleHere(world, word == "her" ? "psn:f" : "psn:m");
        if (people.size() != 1) return std::nullopt; // none, or which one is meant?
        const std::string noun = firstNoun(world.itemRecords[people.front()]);
        if (noun.empty()) return std::nullopt;
        word = noun;
        found = true;
    }
    if (!found) return std::nullopt;
    return changed;
}

// A polite frame around a command.  A frame before a verb is left out
// ("I would like to buy the rope" -> "buy the rope"); a frame that asks for
// a thing asks the rules' way ("can I have the matches" -> "want the
// matches").
std::optional<NearMiss> withoutPoliteFrame(const std::vector<std::string>& words) {
    struct Frame {
        std::vector<std::string> words;
        bool asksForAThing;
    };
    // Longer frames first: "can i have" before "can i".
    static const std::vector<Frame> kFrames = {
        {{"i", "would", "like", "to", "have"}, true},
        {{"i'd", "like", "to", "have"}, true},
        {{"can", "i", "have"}, true},
        {{"could", "i", "have"}, true},
        {{"may", "i", "have"}, true},
        {{"can", "i", "get"}, true},
        {{"i", "would", "like", "to"}, false},
        {{"i'd", "like", "to"}, false},
        {{"i", "am", "going", "to"}, false},
        {{"i'm", "going", "to"}, false},
        {{"i", "would", "like"}, true},
        {{"i'd", "like"}, true},
        {{"i", "want", "to"}, false},
        {{"i", "need", "to"}, false},
        {{"i", "have", "to"}, false},
        {{"i", "try", "to"}, false},
        {{"i", "must"}, false},
        {{"i", "will"}, false},
        {{"i'll"}, false},
        {{"let", "me"}, false},
        {{"can", "i"}, false},
        {{"could", "i"}, false},
        {{"may", "i"}, false},
        {{"can", "you"}, false},
        {{"could", "you"}, false},
        {{"try", "to"}, false},
        {{"please"}, false},
    };
    for (const Frame& frame : kFrames) {
        const std::size_t n = frame.words.size();
        if (words.size() <= n || !std::equal(frame.words.begin(), frame.words.end(), words.begin()))
            continue;
        const std::string rest = joinWords(words, n);
        const std::string clause = frame.asksForAThing ? "want " + rest : rest;
        return NearMiss{clause, clause, {}};
    }
    return std::nullopt;
}

// "go back to PLACE" -> "go to PLACE"; "drink THING from PLACE" ->
// "drink from PLACE".
std::optional<NearMiss> placeSaidTwice(const std::vector<std::string>& words) {
    if (words.size() >= 4 && kMovingVerbs.count(words[0]) && words[1] == "back" &&
        words[2] == "to") {
        const std::string clause = words[0] + " to " + joinWords(words, 3);
        return NearMiss{clause, clause, {}};
    }
    if (words.size() >= 4 && (words[0] == "drink" || words[0] == "sip")) {
        for (std::size_t at = 2; at + 1 < words.size(); ++at) {
            if (words[at] != "from") continue;
            const std::string clause = words[0] + " from " + joinWords(words, at + 1);
            return NearMiss{clause, clause, {}};
        }
    }
    return std::nullopt;
}

// The words of a thing as the player may name it: its record (names,
// nouns, adjectives) and the name of the room it is in ("the church rope").
std::set<std::string> wordsOfThing(const World& world, int item) {
    std::set<std::string> words;
    auto addWords = [&words](std::string_view text) {
        std::string word;
        for (char c : lowerCase(text)) {
            if ((c >= 'a' && c <= 'z') || c == '\'' || static_cast<unsigned char>(c) >= 0x80) {
                word.push_back(c);
            } else {
                if (!word.empty()) words.insert(word);
                word.clear();
            }
        }
        if (!word.empty()) words.insert(word);
    };
    if (item <= 0 || item >= static_cast<int>(world.itemRecords.size())) return words;
    addWords(world.itemRecords[item]);
    const int room = world.state.itemLocation[item];
    if (room >= 1 && room <= static_cast<int>(world.roomRecords.size()))
        addWords(fieldValue(world.roomRecords[room - 1], "nme:").value_or(""));
    return words;
}

// The answer to a question the game asked about a thing, completing the
// command that asked:
//   "Which rope do you mean?" - "the bell rope", "bell", "the rope of the
//   bell", "church rope" -> "ring the bell rope";
//   "What do you want me to drink?" - "water" -> "drink water".
// The answer is a noun phrase alone (no verb).  Of the things the game
// named, the one whose words hold every word of the answer is read; when
// none or several do, the answer as typed.
std::vector<NearMiss> answerToTheGame(const std::vector<std::string>& words,
                                      const ClauseRecord* asked, const World& world,
                                      const Lexicon& lexicon) {
    std::vector<NearMiss> out;
    if (!asked || words.empty()) return out;
    for (const std::string& word : words)
        if (equalsNoCase(lexicon.exactClass(word), kClassVerb)) return out;
    auto reading = [&out](const std::string& clause) { out.push_back({clause, clause, {}}); };
    if (asked->outcome != ClauseOutcome::Ambiguous) {
        reading(lowerCase(asked->verb) + " " + joinWords(words));
        return out;
    }
    // "rope" of "Which rope": the words the question already had.
    const std::vector<std::string> head = splitClause(asked->word);
    std::vector<std::string> said;
    for (const std::string& word : words) {
        if (isDeterminer(lexicon, word) || word == "of" || word == "one" || word == "ones") continue;
        if (std::find(head.begin(), head.end(), word) != head.end()) continue;
        said.push_back(word);
    }
    if (said.empty()) return out;
    const std::string answer = joinWords(said) + " " + joinWords(head);
    // The command that asked, with the answer where the thing stood.
    auto completed = [&](const std::string& phrase) {
        std::vector<std::string> sentence = splitClause(asked->sentence);
        for (std::size_t at = sentence.size(); at-- > 0;) {
            if (at + head.size() > sentence.size() ||
                !std::equal(head.begin(), head.end(), sentence.begin() + static_cast<long>(at)))
                continue;
            std::vector<std::string> with(sentence.begin(), sentence.begin() + static_cast<long>(at));
            with.push_back(phrase);
            with.insert(with.end(), sentence.begin() + static_cast<long>(at + head.size()),
                        sentence.end());
            return joinWords(with);
        }
        return lowerCase(asked->verb) + " " + phrase;
    };
    std::vector<int> fitting;
    for (int item : asked->candidates) {
        const std::set<std::string> known = wordsOfThing(world, item);
        if (std::all_of(said.begin(), said.end(), [&](const auto& w) { return known.count(w); }))
            fitting.push_back(item);
    }
    if (fitting.size() == 1) {
        // The thing by its own words: an adjective of its record that the
        // rules know, before the noun ("bell rope" for "church rope").
        const std::string record = lowerCase(world.itemRecords[fitting.front()]);
        for (std::size_t at = record.find("adj="); at != std::string::npos;
             at = record.find("adj=", at + 1)) {
            const std::size_t end = record.find_first_of("/:", at + 4);
            const std::string adjective = record.substr(at + 4, end - at - 4);
            if (!adjective.empty()) reading(completed(adjective + " " + joinWords(head)));
        }
    }
    reading(completed(answer));
    return out;
}

// A tool named after the command ("paddle to the island with the
// canoe") -> the command without it.
std::optional<NearMiss> withoutTool(const std::vector<std::string>& words) {
    for (std::size_t at = 2; at + 1 < words.size(); ++at) {
        if (words[at] != "with") continue;
        const std::string clause = joinWords(words, 0, at);
        return NearMiss{clause, clause, {}};
    }
    return std::nullopt;
}

// Short forms, with or without the apostrophe: "whats in the box",
// "where's the sheriff" -> "what is in the box", "where is the sheriff".
std::optional<std::vector<std::string>> shortFormsWritten(const std::vector<std::string>& words) {
    static const std::unordered_map<std::string, std::string> kShortForms = {
        {"what's", "what is"},   {"whats", "what is"},   {"where's", "where is"},
        {"wheres", "where is"},  {"who's", "who is"},    {"whos", "who is"},
        {"it's", "it is"},       {"that's", "that is"},  {"thats", "that is"},
        {"there's", "there is"}, {"theres", "there is"}, {"i'm", "i am"},
        {"im", "i am"},          {"let's", "let us"},    {"what're", "what are"},
        {"pls", "please"},       {"plz", "please"},      {"thx", "thanks"},
        {"thanx", "thanks"},     {"u", "you"},
    };
    std::vector<std::string> changed;
    bool found = false;
    for (const std::string& word : words) {
        const auto at = kShortForms.find(word);
        found = found || at != kShortForms.end();
        changed.push_back(at == kShortForms.end() ? word : at->second);
    }
    if (!found) return std::nullopt;
    return splitClause(joinWords(changed));
}

bool hasVerb(const std::vector<std::string>& words, const Lexicon& lexicon) {
    for (const std::string& word : words)
        if (equalsNoCase(lexicon.exactClass(word), kClassVerb)) return true;
    return false;
}

// Everyday shapes of commands the rules take in another order or with other
// words (see learner_help.h).
void everydayShapes(const std::vector<std::string>& words, const World& world,
                    const Lexicon& lexicon, std::vector<NearMiss>& out) {
    static const std::set<std::string> kWaysIn = {"in", "out", "back", "inside", "outside"};
    auto isWay = [](const std::string& word) { return isDirection(word) || kWaysIn.count(word); };
    static const std::set<std::string> kGiving = {"give", "show",  "offer",
                                                  "hand", "bring", "return"};
    auto reading = [&out](const std::string& clause) { out.push_back({clause, clause, {}}); };
    const std::size_t n = words.size();
    // "go saloon" -> "go to saloon".
    if (n >= 2 && kMovingVerbs.count(words[0]) && !isWay(words[1]) && words[1] != "to" &&
        words[1] != "into")
        reading(words[0] + " to " + joinWords(words, 1));
    // "east to the sheriff" -> "go east".
    if (n >= 2 && isDirection(words[0]) && words[1] == "to") reading("go " + words[0]);
    if (n >= 3 && kGiving.count(words[0])) {
        // "give the eagle back to the chief" -> "give the eagle to the chief".
        auto back = std::find(words.begin() + 2, words.end(), "back");
        if (back != words.end() && back + 1 != words.end() && *(back + 1) == "to") {
            std::vector<std::string> without(words.begin(), back);
            without.insert(without.end(), back + 1, words.end());
            reading(joinWords(without));
        }
        // "give eagle chief" -> "give eagle to chief", when the last word
        // names a person here.
        if (std::find(words.begin(), words.end(), "to") == words.end()) {
            if (personNamed(world, words.back()) != 0) {
                const std::vector<std::string> thing(words.begin() + 1, words.end() - 1);
                NearMiss miss;
                miss.clause = words[0] + " " + joinWords(thing) + " to " + words.back();
                miss.shown = words[0] + " " + readBack(world, lexicon, thing) + " to " +
                             readBack(world, lexicon, {words.back()});
                out.push_back(miss);
            }
        }
    }
    // "here is your eagle" -> "give eagle to chief".
    if (n >= 3 && words[0] == "here" && (words[1] == "is" || words[1] == "are")) {
        const std::vector<int> people = peopleHere(world);
        const std::string noun =
            people.size() == 1 ? firstNoun(world.itemRecords[people.front()]) : std::string();
        std::size_t at = 2;
        if (at < n && (words[at] == "your" || isDeterminer(lexicon, words[at]))) ++at;
        if (!noun.empty() && at < n) {
            const std::vector<std::string> thing(words.begin() + static_cast<long>(at),
                                                 words.end());
            NearMiss miss;
            miss.clause = "give " + joinWords(thing) + " to " + noun;
            miss.shown = "give " + readBack(world, lexicon, thing) + " to " +
                         readBack(world, lexicon, {noun});
            out.push_back(miss);
        }
    }
    // "1886" at a lock -> "type 1886".
    if (n == 1 &&
        std::all_of(words[0].begin(), words[0].end(), [](char c) { return c >= '0' && c <= '9'; }))
        reading("type " + words[0]);
    // "bench", "the old lantern" -> "examine bench": a thing named alone.
    const bool named = n <= 3 && std::all_of(words.begin(), words.end(), [&](const auto& word) {
                           const std::string wordClass = lexicon.exactClass(word);
                           return equalsNoCase(wordClass, kClassNoun) ||
                                  equalsNoCase(wordClass, kClassAdjective) ||
                                  equalsNoCase(wordClass, kClassDeterminer);
                       });
    if (named && equalsNoCase(lexicon.exactClass(words.back()), kClassNoun))
        reading("examine " + joinWords(words));
    // "look on the map" -> "look at the map".
    if (n >= 3 && words[0] == "look" && words[1] == "on") reading("look at " + joinWords(words, 2));
    // "go out from the mine" -> "go out".
    if (n >= 3 && kMovingVerbs.count(words[0]) && (words[1] == "out" || words[1] == "in") &&
        (words[2] == "from" || words[2] == "of"))
        reading(words[0] + " " + words[1]);
    // "go to the village of the Indians" -> "go to the village".
    if (n >= 4 && kMovingVerbs.count(words[0]) && words[1] == "to") {
        auto of = std::find(words.begin() + 3, words.end(), "of");
        if (of != words.end()) reading(joinWords(std::vector<std::string>(words.begin(), of)));
    }
    // "give to the chief the eagle" -> "give the eagle to the chief".
    if (n >= 4 && kGiving.count(words[0]) && words[1] == "to") {
        for (std::size_t at = 2; at + 1 < n; ++at) {
            if (personNamed(world, words[at]) == 0) continue;
            const std::vector<std::string> personWords(words.begin() + 2,
                                                       words.begin() + static_cast<long>(at) + 1);
            const std::vector<std::string> thing(words.begin() + static_cast<long>(at) + 1,
                                                 words.end());
            NearMiss miss;
            miss.clause = words[0] + " " + joinWords(thing) + " to " + joinWords(personWords);
            miss.shown = words[0] + " " + readBack(world, lexicon, thing) + " to " +
                         readBack(world, lexicon, personWords);
            out.push_back(miss);
            break;
        }
    }
    // "coffee please" -> "want coffee".
    if (n >= 2 && words.back() == "please" && !hasVerb(words, lexicon))
        reading("want " + joinWords(words, 0, n - 1));
    // "do you know anything about the gang" -> "ask about the gang".
    auto about = std::find(words.begin(), words.end(), "about");
    if (about != words.end() && about + 1 != words.end()) {
        const std::string before = joinWords(std::vector<std::string>(words.begin(), about));
        static const std::set<std::string> kAsking = {
            "do you know anything",
            "do you know something",
            "do you know",
            "what do you know",
            "tell me",
            "can you tell me",
            "could you tell me",
            "what can you tell me",
            "you know anything",
            "do you know somthing",
            "what about",
            "and",
        };
        if (kAsking.count(before))
            reading("ask about " + joinWords(std::vector<std::string>(about + 1, words.end())));
    }
}

// A yes/no question about a thing: "is this the lake from my map?" ->
// "examine the lake"; "is there anything in the chest?" -> "look in the
// chest"; "is somebody here?" -> "look".
std::optional<NearMiss> questionAboutAThing(std::vector<std::string> words,
                                            const Lexicon& lexicon) {
    static const std::set<std::string> kAsking = {"why", "how", "when", "who"};
    // "why is the tree dead?": the question words in front are left out.
    std::size_t asked = 0;
    while (words.size() - asked >= 3 && kAsking.count(words[asked]))
        ++asked;
    words.erase(words.begin(), words.begin() + static_cast<long>(asked));
    if (words.size() < 2 || (words[0] != "is" && words[0] != "are")) return std::nullopt;
    static const std::set<std::string> kPlaceWords = {"in", "inside", "into", "under"};
    for (std::size_t at = 1; at + 1 < words.size(); ++at)
        if (kPlaceWords.count(words[at])) {
            const std::string clause = "look " + words[at] + " " + joinWords(words, at + 1);
            return NearMiss{clause, clause, {}};
        }
    static const std::set<std::string> kPointers = {
        "there",  "this",     "that",      "it",     "somebody", "someone", "anybody",
        "anyone", "anything", "something", "nobody", "here",     "any",     "some"};
    std::size_t at = 1;
    while (at < words.size() && kPointers.count(words[at]))
        ++at;
    if (at == words.size()) return NearMiss{"look", "look", {}};
    // The thing: its words up to its first noun.
    std::vector<std::string> thing;
    for (; at < words.size(); ++at) {
        const std::string wordClass = lexicon.exactClass(words[at]);
        const bool noun = equalsNoCase(wordClass, kClassNoun);
        if (!noun && !equalsNoCase(wordClass, kClassAdjective) &&
            !equalsNoCase(wordClass, kClassDeterminer))
            // "are there snakes here?": a thing the game does not know; what
            // is here answers it.
            return thing.empty() ? std::optional<NearMiss>(NearMiss{"look", "look", {}})
                                 : std::nullopt;
        thing.push_back(words[at]);
        if (noun) {
            const std::string clause = "examine " + joinWords(thing);
            return NearMiss{clause, clause, {}};
        }
    }
    return std::nullopt;
}

// Words alone right after a person asked something ("What is the
// password?" - "red coyote") -> "say red coyote".
std::optional<NearMiss> answerToAQuestion(const std::vector<std::string>& words, bool asked,
                                          const World& world, const Lexicon& lexicon) {
    if (!asked || !somebodyHere(world) || hasVerb(words, lexicon)) return std::nullopt;
    const std::string clause = "say " + joinWords(words);
    return NearMiss{clause, clause, {}};
}

// The part of a clause the rules read: its first kMaxWords words (a comma
// is one word more, as the rules read it as " and").  The help reads no
// further, so no line makes it work longer than a line of that many words.
std::string_view withinRulesCaps(std::string_view clause) {
    int words = 0;
    bool inWord = false;
    for (std::size_t at = 0; at < clause.size(); ++at) {
        const char c = clause[at];
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !inWord && ++words > kMaxWords) return clause.substr(0, at);
        inWord = !blank && c != ',';
        if (c == ',' && ++words > kMaxWords) return clause.substr(0, at);
    }
    return clause;
}

// Where the first of several sentences ends ("Thank you, Pete. Where is
// the gold?"): the position of its full stop, question or exclamation mark,
// or npos.
std::size_t firstSentenceEnd(std::string_view clause) {
    for (std::size_t at = 0; at + 1 < clause.size(); ++at) {
        if (clause[at] != '.' && clause[at] != '?' && clause[at] != '!') continue;
        if (clause[at + 1] != ' ') continue;
        if (trim(clause.substr(at + 1)).empty()) return std::string_view::npos;
        return at;
    }
    return std::string_view::npos;
}

} // namespace

namespace {

// The readings of one sentence's words, in the order they are tried.
void readingsOf(const std::vector<std::string>& words, const ClauseContext& context,
                const World& world, const Lexicon& lexicon, const Vocabulary& vocabulary,
                std::vector<NearMiss>& found) {
    auto add = [&found](std::optional<NearMiss> miss) {
        if (miss) found.push_back(std::move(*miss));
    };
    for (NearMiss& miss : answerToTheGame(words, context.asked, world, lexicon))
        found.push_back(std::move(miss));
    add(correctLetters(words, vocabulary));
    if (context.afterConjunction) add(singularAfterAnd(words, vocabulary, lexicon));
    add(personFirst(words, world, lexicon));
    add(takeWithoutPlace(words, world, lexicon));
    add(answerWithoutVerb(words, world, lexicon));
    add(directionAlone(words, vocabulary));
    add(personAddressed(words, world, lexicon));
    if (auto named = personForPronoun(words, world)) {
        const std::string clause = joinWords(*named);
        add(NearMiss{clause, clause, {}});
        add(personFirst(*named, world, lexicon));
        everydayShapes(*named, world, lexicon, found);
    }
    add(withoutPoliteFrame(words));
    add(placeSaidTwice(words));
    add(withoutTool(words));
    add(answerToAQuestion(words, context.askedAQuestion, world, lexicon));
    everydayShapes(words, world, lexicon, found);
    add(questionAboutAThing(words, lexicon));
}

// The words of a clause up to its first conjunction or comma, lower case,
// without end punctuation.
std::vector<std::string> clauseWords(std::string_view clause, const Lexicon& lexicon) {
    std::vector<std::string> words;
    for (std::string& word : splitClause(clause)) {
        const std::size_t comma = word.find(',');
        if (comma != std::string::npos) word.resize(comma);
        if (equalsNoCase(lexicon.exactClass(word), kClassConjunction)) break;
        if (!word.empty()) words.push_back(std::move(word));
        if (comma != std::string::npos) break;
    }
    return words;
}

} // namespace

std::vector<NearMiss> nearMisses(std::string_view clause, const ClauseContext& context,
                                 const World& world, const Lexicon& lexicon) {
    std::vector<NearMiss> found;
    clause = withinRulesCaps(clause);
    // Spoken words are the player's own: a clause with quotes is left alone.
    const std::string spaced = " " + std::string(clause);
    for (std::string_view quote : {" \"", " '", " \xB4", " /", " >"})
        if (spaced.find(quote) != std::string::npos) return found;

    // Several sentences: the first one alone, then the rest of the line.
    std::optional<std::string> rest;
    const std::size_t end = firstSentenceEnd(clause);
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
    const Vocabulary vocabulary(world, lexicon);
    std::vector<NearMiss> readings;
    if (rest) readings.push_back({std::string(trim(clause)), "", {}}); // the sentence as it stands
    // The short forms written out ("thx", "whats") come first, then the words
    // as typed, then "I take the rope" without "I"; each as it stands and
    // with the readings above.
    std::vector<std::vector<std::string>> variants;
    if (auto written = shortFormsWritten(words)) variants.push_back(*written);
    variants.push_back(words);
    for (std::size_t k = 0, count = variants.size(); k < count; ++k)
        if (variants[k].size() > 1 && variants[k][0] == "i")
            variants.emplace_back(variants[k].begin() + 1, variants[k].end());
    for (const auto& variant : variants) {
        const std::string clause = joinWords(variant);
        readings.push_back({clause, clause, {}});
        readingsOf(variant, context, world, lexicon, vocabulary, readings);
    }

    const std::string original = joinWords(words);
    std::set<std::string> tried;
    for (NearMiss& miss : readings) {
        if ((!rest && miss.clause == original) || !tried.insert(miss.clause).second) continue;
        miss.rest = rest;
        found.push_back(std::move(miss));
    }
    return found;
}

std::string understoodNote(std::string_view shown) {
    return " (I understood: " + std::string(shown) + ")";
}

} // namespace qb
