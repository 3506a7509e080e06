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

// The first item within reach (here, carried or worn) that answers to the
// word's canonical noun (ItemWords::answersToNoun), or 0.
int itemInReach(const World& world, const Lexicon& lexicon, const std::string& word);
enum class Person { Anybody, Female, Male };
// The people in the current room ("psn:f", "psn:m"); or only the women or
// only the men.
std::vector<int> peopleHere(const World& world, Person marker = Person::Anybody);
bool somebodyHere(const World& world);
// The person in the current room that `noun` names, or 0.
int personNamed(const World& world, const Lexicon& lexicon, const std::string& noun);
// True when `noun` names a person of the story, here or not ("give to the
// sheriff the note" in the saloon).
bool namesAPerson(const World& world, const Lexicon& lexicon, const std::string& noun);
// The first noun an item answers to ("nou=chief" -> "chief").
std::string firstNoun(const World& world, int item);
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
