// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_people.h"

#include "common/record.h"
#include "common/text.h"
#include "engine/learner_help_words.h"
#include "language/noun_phrases.h"
#include "language/parser_state.h"

#include <algorithm>

namespace qb::help {

// The first item within reach (here, carried or worn) that answers to the
// noun, or 0.
int itemInReach(const World& world, const Lexicon& lexicon, const std::string& word) {
    const std::optional<std::string> noun = canonicalNoun(lexicon, word);
    if (!noun) return 0;
    const GameState& s = world.state;
    const int count = std::min<int>(s.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    for (int item = kFirstInventoryItem; item <= count; ++item) {
        const int at = s.itemLocation[item];
        if (at != s.currentRoom && at != kCarried && at != kWorn) continue;
        if (world.itemWordsOf(item).answersToNoun(*noun)) return item;
    }
    return 0;
}

// The people in the current room; with a marker ("psn:f", "psn:m") only
// the women or only the men.
std::vector<int> peopleHere(const World& world, Person marker) {
    const GameState& s = world.state;
    const int count = std::min<int>(s.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    std::vector<int> people;
    for (int item = kFirstInventoryItem; item <= count; ++item) {
        if (s.itemLocation[item] != s.currentRoom) continue;
        const ItemWords& words = world.itemWordsOf(item);
        const bool fits = marker == Person::Female ? words.female
                          : marker == Person::Male ? words.male
                                                   : words.isPerson();
        if (fits) people.push_back(item);
    }
    return people;
}

bool somebodyHere(const World& world) {
    return !peopleHere(world).empty();
}

bool namesAPerson(const World& world, const Lexicon& lexicon, const std::string& word) {
    const std::optional<std::string> noun = canonicalNoun(lexicon, word);
    if (!noun) return false;
    const int count =
        std::min<int>(world.state.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    for (int item = kFirstInventoryItem; item <= count; ++item) {
        const ItemWords& words = world.itemWordsOf(item);
        if (words.isPerson() && words.answersToNoun(*noun)) return true;
    }
    return false;
}

// The person in the current room that `noun` names, or 0.
int personNamed(const World& world, const Lexicon& lexicon, const std::string& noun) {
    const int item = itemInReach(world, lexicon, noun);
    if (item == 0 || world.state.itemLocation[item] != world.state.currentRoom) return 0;
    return world.itemWordsOf(item).isPerson() ? item : 0;
}

// A noun phrase as the help reads it back: "the" in front of a bare noun
// whose item is named with it ("the eagle", but "Joe").
std::string readBack(const World& world, const Lexicon& lexicon,
                     const std::vector<std::string>& words) {
    if (words.empty() || isDeterminer(lexicon, words.front())) return joinWords(words);
    const int item = itemInReach(world, lexicon, words.back());
    if (item > 0 && startsWithNoCase(world.item(item).names.definiteName, "the "))
        return "the " + joinWords(words);
    return joinWords(words);
}

// The first noun an item answers to ("nou=chief" -> "chief").
std::string firstNoun(const World& world, int item) {
    const auto& nouns = world.itemWordsOf(item).nouns;
    return nouns.empty() ? std::string() : nouns.front().word;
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

NearMiss giveTo(const std::string& verb, const std::vector<std::string>& thing,
                const std::vector<std::string>& person, const World& world,
                const Lexicon& lexicon) {
    NearMiss miss;
    miss.clause = verb + " " + joinWords(thing) + " to " + joinWords(person);
    miss.shown =
        verb + " " + readBack(world, lexicon, thing) + " to " + readBack(world, lexicon, person);
    return miss;
}

} // namespace qb::help
