// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner help's view of the things and people around the player:
// which item a noun names within reach, who is here, how a noun phrase is
// read back, and the one way "give THING to PERSON" is built.
#include "engine/learner_help.h"
#include "language/lexicon.h"
#include "model/world.h"

#include <set>
#include <string>
#include <vector>

namespace qb::help {

// True when the record answers to `noun` ("nou=noun").
bool answersTo(const std::string& record, const std::string& noun);
// The first item within reach (here, carried or worn) that answers to the noun, or 0.
int itemInReach(const World& world, const std::string& noun);
// The people in the current room; with a marker ("psn:f", "psn:m") only
// the women or only the men.
std::vector<int> peopleHere(const World& world, const char* marker = nullptr);
bool somebodyHere(const World& world);
// The person in the current room that `noun` names, or 0.
int personNamed(const World& world, const std::string& noun);
// The first noun an item answers to ("nou=chief" -> "chief").
std::string firstNoun(const std::string& record);
// A noun phrase as the help reads it back: "the" in front of a bare noun
// whose item is named with it ("the eagle", but "Joe").
std::string readBack(const World& world, const Lexicon& lexicon,
                     const std::vector<std::string>& words);
// The words of a thing as the player may name it: its record (names,
// nouns, adjectives) and the name of the room it is in ("the church rope").
std::set<std::string> wordsOfThing(const World& world, int item);

// "VERB THING to PERSON", read back with the articles the items are named with.
NearMiss giveTo(const std::string& verb, const std::vector<std::string>& thing,
                const std::vector<std::string>& person, const World& world, const Lexicon& lexicon);

} // namespace qb::help
