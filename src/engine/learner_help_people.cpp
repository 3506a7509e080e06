// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_people.h"

#include "common/record.h"
#include "common/text.h"
#include "engine/learner_help_words.h"
#include "language/parser_state.h"

#include <algorithm>

namespace qb::help {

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
std::vector<int> peopleHere(const World& world, const char* marker) {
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
