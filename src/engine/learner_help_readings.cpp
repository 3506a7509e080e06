// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/learner_help_readings.h"

#include "common/text.h"
#include "engine/learner_help_people.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_words.h"
#include "language/parser_state.h"

#include <algorithm>
#include <optional>
#include <set>

namespace qb::help {

std::optional<WordCorrector::Result>
nearestThingInReach(std::optional<WordCorrector::Result> result, const World& world,
                    const Lexicon& lexicon) {
    // Of two near words, the one that names a thing within reach ("tejk
    // fedr" by the feather: feather, not feed) when the other does not.
    if (!result || result->sure || result->next.empty()) return result;
    const bool first = itemInReach(world, lexicon, result->word) != 0;
    const bool second = itemInReach(world, lexicon, result->next) != 0;
    if (first == second) return result;
    if (second) {
        std::swap(result->word, result->next);
        std::swap(result->cost, result->nextCost);
    }
    result->sure = true;
    return result;
}

std::optional<std::vector<std::string>> spellingCorrected(const std::vector<std::string>& words,
                                                          const HelpVocabulary& vocabulary,
                                                          const World& world,
                                                          const Lexicon& lexicon) {
    std::vector<std::string> corrected = words;
    bool changed = false;
    for (std::size_t at = 0; at < corrected.size(); ++at) {
        std::string& word = corrected[at];
        if (word.size() < kShortestCorrectedWord) continue;
        auto correction = vocabulary.correctInClause(corrected, at);
        // A thing's name after the verb: the thing within reach.
        if (at > 0) correction = nearestThingInReach(correction, world, lexicon);
        if (!correction) continue;
        if (!correction->sure) return std::nullopt;
        word = correction->word;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return corrected;
}

namespace {

bool isDirection(const std::string& word) {
    return std::find(kDirections.begin(), kDirections.end(), word) != kDirections.end();
}

// The unknown words spelt as the vocabulary spells them; a word that is
// real English, or that has no correction, stays as typed.  Only a sure
// correction is made: a mere suggestion leaves the clause alone.
std::optional<NearMiss> correctLetters(const std::vector<std::string>& words,
                                       const HelpVocabulary& vocabulary, const World& world,
                                       const Lexicon& lexicon) {
    const auto corrected = spellingCorrected(words, vocabulary, world, lexicon);
    if (!corrected) return std::nullopt;
    const std::string clause = joinWords(*corrected);
    return NearMiss{clause, clause, {}};
}

// A real English word that is no verb and begins the clause where the game
// has a verb one slip from it ("trow dice") -> "throw dice", taken only when
// the rules carry it out; a real verb stays ("lick the cactus" is no "kick").
std::optional<NearMiss> realWordForAVerb(const std::vector<std::string>& words,
                                         const HelpVocabulary& vocabulary, const Lexicon& lexicon) {
    if (words.size() < 2 || words[0].size() < 4 ||
        equalsNoCase(lexicon.exactClass(words[0]), kClassVerb) || vocabulary.knows(words[0]) ||
        !vocabulary.isEnglish(words[0]) || vocabulary.knowledge().isEnglishVerb(words[0]))
        return std::nullopt;
    const auto nearest = vocabulary.nearestWord(words[0], true);
    // Not sure is enough: the rules must carry the reading out.
    if (!nearest || !vocabulary.isVerb(nearest->word) || !oneSlipApart(words[0], nearest->word))
        return std::nullopt;
    std::vector<std::string> changed = words;
    changed[0] = nearest->word;
    const std::string clause = joinWords(changed);
    NearMiss miss{clause, clause, {}};
    miss.mustRun = true;
    return miss;
}

// A plural after "and" that the vocabulary knows in the singular.
std::optional<NearMiss> singularAfterAnd(const std::vector<std::string>& words,
                                         const HelpVocabulary& vocabulary, const Lexicon& lexicon) {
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
    if (!kGivingVerbs.count(verb)) return std::nullopt;
    for (const std::string& word : words)
        if (word == "to") return std::nullopt;
    std::size_t at = 1;
    while (at < words.size() && isDeterminer(lexicon, words[at]))
        ++at;
    if (at + 1 >= words.size()) return std::nullopt;
    if (personNamed(world, lexicon, words[at]) == 0) return std::nullopt;
    const std::vector<std::string> personWords(words.begin() + 1, words.begin() + at + 1);
    const std::vector<std::string> thingWords(words.begin() + at + 1, words.end());
    return giveTo(verb, thingWords, personWords, world, lexicon);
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

// A way to go in more words than the rules take, or with a slip in the
// direction: "go to the south", "go east to the desert", "I want to go to
// the west", "go wset", "up" -> "go south", "go east", "go west", "go west",
// "go up".  A slip that could be two directions is read as the one that
// keeps the typed first letter ("est": east, not west).
std::optional<NearMiss> directionAlone(const std::vector<std::string>& words,
                                       const HelpVocabulary& vocabulary) {
    auto go = [](const std::string& direction) {
        const std::string clause = "go " + direction;
        return NearMiss{clause, clause, {}};
    };
    if (words.size() == 1 && words[0] == "out") return go("out");
    // "north into the saloon", "west towards the lake": the way, then where
    // it leads.
    if (words.size() >= 3 && isDirection(words[0]) &&
        (words[1] == "into" || words[1] == "towards" || words[1] == "toward" || words[1] == "to" ||
         words[1] == "in"))
        return go(words[0]);
    // "... and to the north to the lake": a way without its verb.
    if (words.size() >= 2 && words[0] == "to") {
        std::size_t at = 1;
        if (words[at] == "the") ++at;
        if (at < words.size() && isDirection(words[at])) return go(words[at]);
    }
    // The words that may name the way: a lone word ("up", "est"), or the
    // words after a verb of moving.
    std::size_t from = 0;
    if (words.size() > 1) {
        // "follow the path to the north", "continue to the east": a way
        // followed is a way gone.
        while (from < words.size() && !kMovingVerbs.count(words[from]) && words[from] != "follow" &&
               words[from] != "continue" && words[from] != "proceed")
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

// A person addressed by name before what is said to them ("Joe, where is
// the mine?" leaves the clause "Joe") -> "talk to Joe".
std::optional<NearMiss> personAddressed(const std::vector<std::string>& words, const World& world,
                                        const Lexicon& lexicon) {
    std::size_t at = 0;
    while (at < words.size() && (isDeterminer(lexicon, words[at]) || kTitles.count(words[at])))
        ++at;
    // "Sheriff Brown", "Old Pete": two words that name the same person.
    if (at + 2 == words.size() && personNamed(world, lexicon, words[at]) != 0 &&
        personNamed(world, lexicon, words[at]) == personNamed(world, lexicon, words[at + 1]))
        ++at;
    if (at + 1 != words.size()) return std::nullopt;
    if (personNamed(world, lexicon, words[at]) == 0) return std::nullopt;
    NearMiss miss;
    miss.clause = "talk to " + joinWords(words);
    miss.shown = "talk to " + readBack(world, lexicon, words);
    return miss;
}

// A person named before a question to them ("joe do you have a lamp",
// "chief where is the hideout") -> "ask joe about lamp": the last thing the
// question names is the topic.
std::optional<NearMiss> questionToAPerson(const std::vector<std::string>& words, const World& world,
                                          const Lexicon& lexicon) {
    std::size_t at = 0;
    while (at < words.size() && (isDeterminer(lexicon, words[at]) || kTitles.count(words[at])))
        ++at;
    // "do u know the password joe": the name after the question.
    if (words.size() >= 3 && kQuestionStarts.count(words[0]) &&
        personNamed(world, lexicon, words.back()) != 0) {
        for (std::size_t topic = words.size() - 1; topic-- > 1;) {
            if (!lexicon.canonicalForm(words[topic], kClassNoun)) continue;
            const std::string clause = "ask " + words.back() + " about " + words[topic];
            return NearMiss{clause, clause, {}};
        }
    }
    if (at + 2 >= words.size() || personNamed(world, lexicon, words[at]) == 0) return std::nullopt;
    const std::string& asking = words[at + 1];
    if (!kQuestionStarts.count(asking)) return std::nullopt;
    for (std::size_t topic = words.size(); topic-- > at + 2;) {
        if (!lexicon.canonicalForm(words[topic], kClassNoun)) continue;
        const std::string clause = "ask " + words[at] + " about " + words[topic];
        return NearMiss{clause, clause, {}};
    }
    return std::nullopt;
}

// A greeting with a person's name before or after it ("hey joe whats
// up", "how are you sheriff", "hello sheriff can i help you") -> "talk to
// joe".
std::optional<NearMiss> greetingToAPerson(const std::vector<std::string>& words, const World& world,
                                          const Lexicon& lexicon) {
    if (words.size() < 2) return std::nullopt;
    auto greets = [](const std::vector<std::string>& rest) {
        if (rest.empty()) return true;
        const auto meant = kSentencesMeaning.find(joinWords(rest));
        return meant != kSentencesMeaning.end() && meant->second == kGreeting;
    };
    auto talkTo = [&](std::size_t at) {
        const std::vector<std::string> person(words.begin() + static_cast<long>(at),
                                              words.begin() + static_cast<long>(at) + 1);
        NearMiss miss;
        miss.clause = "talk to " + joinWords(person);
        miss.shown = "talk to " + readBack(world, lexicon, person);
        return miss;
    };
    std::size_t at = 0;
    if (kGreetingWords.count(words[0])) ++at;
    // "hey dude", "hi there guys": a greeting to nobody named.
    if (at == 1 && std::all_of(words.begin() + 1, words.end(), [](const std::string& word) {
            return kAddressWords.count(word) > 0 || word == "there";
        }))
        return NearMiss{kGreeting, kGreeting, {}};
    while (at < words.size() && kTitles.count(words[at]))
        ++at;
    if (at < words.size() && personNamed(world, lexicon, words[at]) != 0 &&
        (at > 0 || words.size() > 1) &&
        greets(std::vector<std::string>(words.begin() + static_cast<long>(at) + 1, words.end())))
        return talkTo(at);
    if (personNamed(world, lexicon, words.back()) != 0 &&
        greets(std::vector<std::string>(words.begin(), words.end() - 1)))
        return talkTo(words.size() - 1);
    return std::nullopt;
}

// The person a sentence without a name is said to: the one person here,
// or of several the one the player spoke to last; 0 when that is unclear.
int personToTalkTo(const World& world, int spokenTo) {
    const std::vector<int> people = peopleHere(world);
    if (people.size() == 1) return people.front();
    if (std::find(people.begin(), people.end(), spokenTo) != people.end()) return spokenTo;
    return 0;
}

// A statement to a person ("hello chief, I have your eagle", "I found a
// note", "I am Jitka"): a greeting and a name before it name the person,
// else it is said to the person here.  An introduction greets; a thing
// found is given back when it is "your" thing, else shown.
std::optional<NearMiss> statementToAPerson(const std::vector<std::string>& typed,
                                           const World& world, const Lexicon& lexicon,
                                           int spokenTo) {
    std::vector<std::string> words = typed;
    int person = 0;
    std::string personWord;
    std::size_t at = 0;
    if (at < words.size() && kGreetingWords.count(words[at])) ++at;
    while (at < words.size() && kTitles.count(words[at]))
        ++at;
    if (at + 1 < words.size() && personNamed(world, lexicon, words[at]) != 0) {
        person = personNamed(world, lexicon, words[at]);
        personWord = words[at];
        ++at;
    }
    words.erase(words.begin(), words.begin() + static_cast<long>(at));
    if (words.empty()) return std::nullopt;
    if (person == 0) {
        person = personToTalkTo(world, spokenTo);
        if (person == 0) return std::nullopt;
        personWord = firstNoun(world, person);
        if (personWord.empty()) return std::nullopt;
    }
    const std::vector<std::string> personWords = {personWord};
    // "I am Jitka", "my name is Jitka": a name the game does not know.
    for (const std::vector<std::string>& intro : kIntroductions) {
        if (words.size() != intro.size() + 1 ||
            !std::equal(intro.begin(), intro.end(), words.begin()))
            continue;
        if (!lexicon.exactClass(words.back()).empty()) return std::nullopt;
        NearMiss miss;
        miss.clause = "talk to " + personWord;
        miss.shown = "talk to " + readBack(world, lexicon, personWords);
        return miss;
    }
    // "here it is", "here you are": the thing of the command before.
    const std::string said = joinWords(words);
    if (said == "here it is" || said == "here you are" || said == "here you go" ||
        said == "here they are")
        return giveTo("give", {said == "here they are" ? "them" : "it"}, personWords, world,
                      lexicon);
    if (words[0] == "i") words.erase(words.begin());
    // "have your eagle", "found a note", "have brought your eagle back",
    // "bring back your eagle", "found it in the saloon".
    std::size_t verb = 0;
    if (words.size() > 2 && kHaveForms.count(words[0]) && kFoundVerbs.count(words[1])) verb = 1;
    if (verb + 1 >= words.size() || !kFoundVerbs.count(words[verb])) return std::nullopt;
    std::size_t from = verb + 1;
    if (from + 1 < words.size() && words[from] == "back") ++from;
    std::size_t end = from;
    while (end < words.size() && !kPlaceWords.count(words[end]) && words[end] != "at" &&
           words[end] != "on" && words[end] != "from" && words[end] != "near")
        ++end;
    while (end > from + 1 && (words[end - 1] == "back" || words[end - 1] == "here" ||
                              words[end - 1] == "for" || words[end - 1] == "you"))
        --end;
    std::vector<std::string> thing(words.begin() + static_cast<long>(from),
                                   words.begin() + static_cast<long>(end));
    const bool yours = !thing.empty() && (thing[0] == "your" || thing[0] == "ur");
    // "it", "them": the thing of the command before, as the rules read it.
    if (thing.size() == 1 && (thing[0] == "it" || thing[0] == "them"))
        return giveTo(kGivingBackVerbs.count(words[verb]) ? "give" : "show", thing, personWords,
                      world, lexicon);
    // "your eagle", "a note": the thing the person is given or shown.
    if (!thing.empty() && (yours || thing[0] == "a" || thing[0] == "an")) thing[0] = "the";
    if (thing.empty() || !lexicon.canonicalForm(thing.back(), kClassNoun)) return std::nullopt;
    return giveTo(yours || kGivingBackVerbs.count(words[verb]) ? "give" : "show", thing,
                  personWords, world, lexicon);
}

// "who is this guy", "who is that old man" -> "examine joe": the person
// here (or the one spoken to last) asked about.
std::optional<NearMiss> whoIsThisPerson(const std::vector<std::string>& words, const World& world,
                                        const Lexicon& lexicon, int spokenTo) {
    static const std::set<std::string> kPersonWords = {
        "guy", "man", "woman", "lady", "girl", "boy", "dude", "person", "fellow", "kid", "one"};
    if (words.size() < 3 || words[0] != "who" || (words[1] != "is" && words[1] != "are"))
        return std::nullopt;
    std::size_t at = 2;
    if (words[at] == "this" || words[at] == "that" || words[at] == "the") ++at;
    while (at + 1 < words.size() && equalsNoCase(lexicon.exactClass(words[at]), kClassAdjective))
        ++at;
    if (at + 1 != words.size() || !kPersonWords.count(words[at])) return std::nullopt;
    int person = personToTalkTo(world, spokenTo);
    // "that old guy" of Joe and Old Pete: the one the adjective fits.
    for (std::size_t k = 2; person == 0 && k < at; ++k) {
        const auto adjective = lexicon.canonicalForm(words[k], kClassAdjective);
        if (!adjective) continue;
        for (const int here : peopleHere(world))
            if (world.itemWordsOf(here).hasAdjective(*adjective)) person = here;
    }
    const std::string noun = person ? firstNoun(world, person) : "";
    if (noun.empty()) return std::nullopt;
    NearMiss miss;
    miss.clause = "examine " + noun;
    miss.shown = "examine " + readBack(world, lexicon, {noun});
    return miss;
}

// A question to the one person here, without the name ("what happened to
// the eagle" to Joe) -> "ask joe about eagle".
// Of several people here, the one the player spoke to last ("Hello Joe,
// can you tell me where the sheriff is?").
std::optional<NearMiss> questionToThePersonHere(const std::vector<std::string>& words,
                                                const World& world, const Lexicon& lexicon,
                                                int spokenTo) {
    if (words.size() < 3 || !kQuestionStarts.count(words[0])) return std::nullopt;
    int asked = personToTalkTo(world, spokenTo);
    // "where is snake canyon" among several people: the first of them may know.
    if (asked == 0 && words[0] == "where" && !peopleHere(world).empty())
        asked = peopleHere(world).front();
    if (asked == 0) return std::nullopt;
    const std::string person = firstNoun(world, asked);
    if (person.empty()) return std::nullopt;
    for (std::size_t topic = words.size(); topic-- > 1;) {
        if (!lexicon.canonicalForm(words[topic], kClassNoun)) continue;
        if (personNamed(world, lexicon, words[topic]) == asked) return std::nullopt;
        const std::string clause = "ask " + person + " about " + words[topic];
        return NearMiss{clause, clause, {}};
    }
    return std::nullopt;
}

// "the gloves too", "also the gloves" after "wear the hat" -> "wear the
// gloves": the verb of the clause before with another thing.
std::optional<NearMiss> sameVerbAgain(const std::vector<std::string>& words,
                                      const std::string& previousVerb, bool beganWithAnd,
                                      const Lexicon& lexicon) {
    if (previousVerb.empty() || words.empty() || hasVerb(words, lexicon)) return std::nullopt;
    std::size_t from = 0, to = words.size();
    if (words[from] == "also" || words[from] == "and") ++from;
    if (words[to - 1] == "too" || words[to - 1] == "also") --to;
    if ((from == 0 && to == words.size() && !beganWithAnd) || from >= to) return std::nullopt;
    const std::string clause = previousVerb + " " + joinWords(words, from, to);
    return NearMiss{clause, clause, {}};
}

// "her" / "him" for the one woman / man here: the rules read a pronoun
// as a thing of the command before.  The words with the person's noun.
std::optional<std::vector<std::string>> personForPronoun(const std::vector<std::string>& words,
                                                         const World& world, int spokenTo) {
    std::vector<std::string> changed = words;
    bool found = false;
    // "give it to you" said to the chief: "you" after "to" is the person
    // spoken to.
    for (std::size_t at = 1; at < changed.size(); ++at) {
        if (changed[at] != "you" || changed[at - 1] != "to") continue;
        const int person = personToTalkTo(world, spokenTo);
        const std::string noun = person ? firstNoun(world, person) : "";
        if (noun.empty()) return std::nullopt;
        changed[at] = noun;
        found = true;
    }
    for (std::string& word : changed) {
        if (word != "her" && word != "him") continue;
        const std::vector<int> people =
            peopleHere(world, word == "her" ? Person::Female : Person::Male);
        if (people.size() != 1) return std::nullopt; // none, or which one is meant?
        const std::string noun = firstNoun(world, people.front());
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
    for (const PoliteFrame& frame : kPoliteFrames) {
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
    // A noun phrase: no verb, and no word the vocabulary lacks ("trow dice"
    // is a command with a slip, not an answer).
    for (const std::string& word : words) {
        const std::string wordClass = lexicon.exactClass(word);
        if (equalsNoCase(wordClass, kClassVerb)) return out;
        if (word == "one" || word == "ones" || word == "of") continue; // "the bell one"
        if (wordClass.empty() && !lexicon.canonicalForm(word, kClassNoun) &&
            !lexicon.canonicalForm(word, kClassAdjective))
            return out;
    }
    auto reading = [&out](const std::string& clause) { out.push_back({clause, clause, {}}); };
    if (asked->outcome != ClauseOutcome::Ambiguous) {
        reading(lowerCase(asked->verb) + " " + joinWords(words));
        return out;
    }
    // "rope" of "Which rope": the words the question already had.
    const std::vector<std::string> head = splitClause(asked->word);
    std::vector<std::string> said;
    for (const std::string& word : words) {
        if (isDeterminer(lexicon, word) || word == "of" || word == "one" || word == "ones")
            continue;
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
            std::vector<std::string> with(sentence.begin(),
                                          sentence.begin() + static_cast<long>(at));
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
        for (const ItemWordTag& adjective : world.itemWordsOf(fitting.front()).adjectives)
            if (!adjective.word.empty()) reading(completed(adjective.word + " " + joinWords(head)));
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

// Everyday shapes of commands the rules take in another order or with other
// words (see learner_help.h).
void everydayShapes(const std::vector<std::string>& words, const World& world,
                    const Lexicon& lexicon, std::vector<NearMiss>& out) {
    auto isWay = [](const std::string& word) { return isDirection(word) || kWaysIn.count(word); };
    auto reading = [&out](const std::string& clause) { out.push_back({clause, clause, {}}); };
    const std::size_t n = words.size();
    // "go saloon" -> "go to saloon".
    if (n >= 2 && kMovingVerbs.count(words[0]) && !isWay(words[1]) && words[1] != "to" &&
        words[1] != "into")
        reading(words[0] + " to " + joinWords(words, 1));
    // "east to the sheriff" -> "go east".
    if (n >= 2 && isDirection(words[0]) && words[1] == "to") reading("go " + words[0]);
    if (n >= 3 && kGivingBackVerbs.count(words[0])) {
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
            if (personNamed(world, lexicon, words.back()) != 0) {
                const std::vector<std::string> thing(words.begin() + 1, words.end() - 1);
                out.push_back(giveTo(words[0], thing, {words.back()}, world, lexicon));
            }
        }
    }
    // "here is your eagle" -> "give eagle to chief".
    if (n >= 3 && words[0] == "here" && (words[1] == "is" || words[1] == "are")) {
        const std::vector<int> people = peopleHere(world);
        const std::string noun =
            people.size() == 1 ? firstNoun(world, people.front()) : std::string();
        std::size_t at = 2;
        if (at < n && (words[at] == "your" || isDeterminer(lexicon, words[at]))) ++at;
        if (!noun.empty() && at < n) {
            const std::vector<std::string> thing(words.begin() + static_cast<long>(at),
                                                 words.end());
            out.push_back(giveTo("give", thing, {noun}, world, lexicon));
        }
    }
    // "1886" at a lock, "set the wheels to 1886" -> "type 1886".
    auto isNumber = [](const std::string& word) {
        return !word.empty() &&
               std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (n == 1 && isNumber(words[0])) reading("type " + words[0]);
    if (n > 1 && !isNumber(words[0]))
        for (const std::string& word : words)
            if (word.size() >= 2 && isNumber(word)) {
                reading("type " + word);
                break;
            }
    // "red map", "by rope" -> "read map", "buy rope": a real word for the
    // verb it sounds like, where the sentence has no verb.
    // Not where the word is the thing's own ("red coyote" names a thing).
    auto namesAThing = [&](const std::string& adjective, const std::string& word) {
        const auto noun = lexicon.canonicalForm(word, kClassNoun);
        if (!noun) return false;
        const auto adj = lexicon.canonicalForm(adjective, kClassAdjective);
        for (int item = 1; item <= world.state.itemCount; ++item) {
            const ItemWords& its = world.itemWordsOf(item);
            if (its.answersToNoun(*noun) && adj && its.hasAdjective(*adj)) return true;
        }
        return false;
    };
    if (n >= 2 && !hasVerb(words, lexicon))
        if (const auto verb = kVerbsSpeltAsWords.find(words[0]);
            verb != kVerbsSpeltAsWords.end() && !namesAThing(words[0], words.back()))
            reading(verb->second + " " + joinWords(words, 1));
    // "bench", "the old lantern" -> "examine bench": a thing named alone.
    const bool named = n <= 3 && std::all_of(words.begin(), words.end(), [&](const auto& word) {
                           const std::string wordClass = lexicon.exactClass(word);
                           return equalsNoCase(wordClass, kClassNoun) ||
                                  equalsNoCase(wordClass, kClassAdjective) ||
                                  equalsNoCase(wordClass, kClassDeterminer);
                       });
    // A hidden thing of the room that its text does not show (a word to
    // say, as the gang's password "red coyote") is no thing to look at:
    // with somebody here it is said to them.
    if (named && equalsNoCase(lexicon.exactClass(words.back()), kClassNoun)) {
        const int item = itemInReach(world, lexicon, words.back());
        const Room* room = world.roomInSlot(world.state.currentRoom);
        const bool shown =
            room && lowerCase(room->description).find(joinWords(words)) != std::string::npos;
        const bool hidden = item > 0 && item < kItemCells && world.itemHidden[item] != 0 &&
                            world.state.itemLocation[item] == world.state.currentRoom && !shown;
        if (!hidden)
            reading("examine " + joinWords(words));
        else if (somebodyHere(world))
            reading("say " + joinWords(words));
    }
    // "go canoe", "go to the boat" for a thing here -> "go in the canoe".
    if (n >= 2 && kMovingVerbs.count(words[0]) && words[1] != "in" && words[1] != "into") {
        std::size_t at = words[1] == "to" ? 2 : 1;
        while (at < n && isDeterminer(lexicon, words[at]))
            ++at;
        const int thing = at + 1 == n ? itemInReach(world, lexicon, words[at]) : 0;
        if (thing > 0 && world.state.itemLocation[thing] == world.state.currentRoom &&
            !world.itemWordsOf(thing).isPerson() && !world.item(thing).placeRoom)
            reading(words[0] + " in " + joinWords(words, words[1] == "to" ? 2 : 1));
    }
    // "what is written on the big stone", "what does the note say" -> "read
    // the big stone", "read the note".
    if (n >= 5 && words[0] == "what" && words[1] == "is" && words[2] == "written" &&
        (words[3] == "on" || words[3] == "in"))
        reading("read " + joinWords(words, 4));
    if (n >= 4 && words[0] == "what" && (words[1] == "does" || words[1] == "do") &&
        (words[n - 1] == "say" || words[n - 1] == "says"))
        reading("read " + joinWords(words, 2, n - 1));
    // "sit down in the canoe", "sit down on the bench" -> "sit in the canoe".
    if (n >= 4 && words[0] == "sit" && words[1] == "down" &&
        (words[2] == "in" || words[2] == "on" || words[2] == "into"))
        reading("sit " + joinWords(words, 2));
    // "ask sheriff rope" -> "ask sheriff about rope"; "ask joe where is
    // snake canyon" -> "ask joe about canyon".
    if (n >= 3 && words[0] == "ask" &&
        std::find(words.begin(), words.end(), "about") == words.end()) {
        std::size_t at = 1;
        while (at < n && (isDeterminer(lexicon, words[at]) || kTitles.count(words[at])))
            ++at;
        if (at + 1 < n && personNamed(world, lexicon, words[at]) != 0) {
            if (kQuestionStarts.count(words[at + 1])) {
                for (std::size_t topic = n; topic-- > at + 2;)
                    if (lexicon.canonicalForm(words[topic], kClassNoun)) {
                        reading("ask " + words[at] + " about " + words[topic]);
                        break;
                    }
            } else {
                reading("ask " + words[at] + " about " + joinWords(words, at + 1));
            }
        }
    }
    // "water in canteen", "the note in the suitcase": no verb, a thing in
    // another -> "put water in canteen".
    // Both sides are things named, nothing else ("I found your eagle in the
    // cave" is no such order).
    if (n >= 3 && n <= 7 && !hasVerb(words, lexicon)) {
        auto in = std::find_if(words.begin() + 1, words.end() - 1, [](const std::string& word) {
            return word == "in" || word == "into";
        });
        const bool named = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
            const std::string wordClass = lexicon.exactClass(word);
            return word == "in" || word == "into" || equalsNoCase(wordClass, kClassNoun) ||
                   equalsNoCase(wordClass, kClassAdjective) ||
                   equalsNoCase(wordClass, kClassDeterminer);
        });
        if (in != words.end() - 1 && named) reading("put " + joinWords(words));
    }
    // "gimme the rope", "give me the rope" -> "want the rope", "take the
    // rope": asking for a thing.
    if (n >= 3 && words[0] == "give" && words[1] == "me") {
        reading("want " + joinWords(words, 2));
        reading("take " + joinWords(words, 2));
    }
    // "tell me the way to the sheriff", "the way to the mine" -> "where is
    // the sheriff".
    for (std::size_t at = 0; at + 2 < n; ++at) {
        if (words[at] != "way" || words[at + 1] != "to") continue;
        reading("where is " + joinWords(words, at + 2));
        break;
    }
    // "check out the boxes" -> "examine the boxes".
    if (n >= 3 && words[0] == "check" && words[1] == "out")
        reading("examine " + joinWords(words, 2));
    if (n >= 2 && words[0] == "check" && words[1] != "out")
        reading("examine " + joinWords(words, 1));
    // "sleep on the blankets", "lie on the bed" -> "sleep".
    if (n >= 3 && (words[0] == "sleep" || words[0] == "lie" || words[0] == "rest") &&
        (words[1] == "on" || words[1] == "in" || words[1] == "under"))
        reading("sleep");
    // "speak with Old Pete", "talk with joe" -> "talk to ...".
    if (n >= 3 && (words[0] == "speak" || words[0] == "talk" || words[0] == "chat") &&
        (words[1] == "with" || words[1] == "to"))
        reading("talk to " + joinWords(words, 2));
    // "look on the map" -> "look at the map".
    if (n >= 3 && words[0] == "look" && (words[1] == "on" || words[1] == "to"))
        reading("look at " + joinWords(words, 2));
    // "go out from the mine" -> "go out".
    if (n >= 3 && kMovingVerbs.count(words[0]) && (words[1] == "out" || words[1] == "in") &&
        (words[2] == "from" || words[2] == "of"))
        reading(words[0] + " " + words[1]);
    // "go to the village of the Indians" -> "go to the village".
    if (n >= 4 && kMovingVerbs.count(words[0]) && words[1] == "to") {
        auto of = std::find(words.begin() + 3, words.end(), "of");
        if (of != words.end()) reading(joinWords(std::vector<std::string>(words.begin(), of)));
    }
    // "go back to the hideout of the gang" -> "go to the hideout".
    if (n >= 5 && kMovingVerbs.count(words[0]) && words[1] == "back" && words[2] == "to") {
        auto of = std::find(words.begin() + 4, words.end(), "of");
        if (of != words.end())
            reading(words[0] + " to " + joinWords(std::vector<std::string>(words.begin() + 3, of)));
    }
    // "climb up the path to the hill" -> "go up".
    if (n >= 3 && words[0] == "climb" && (words[1] == "up" || words[1] == "down")) {
        static const std::set<std::string> kWays = {"path",  "hill", "rocks", "stairs",
                                                    "steps", "road", "trail", "slope"};
        if (std::any_of(words.begin() + 2, words.end(),
                        [](const std::string& word) { return kWays.count(word) > 0; }))
            reading("go " + words[1]);
    }
    // "look to the north at the lake" -> "look at the lake".
    if (n >= 4 && words[0] == "look" && words[1] != "at") {
        auto at = std::find(words.begin() + 2, words.end(), "at");
        if (at != words.end() && at + 1 != words.end())
            reading("look at " + joinWords(std::vector<std::string>(at + 1, words.end())));
    }
    // "give to the chief the eagle" -> "give the eagle to the chief".
    if (n >= 4 && kGivingBackVerbs.count(words[0]) && words[1] == "to") {
        for (std::size_t at = 2; at + 1 < n; ++at) {
            // A person not here too: the rules then say so.
            if (!namesAPerson(world, lexicon, words[at])) continue;
            const std::vector<std::string> personWords(words.begin() + 2,
                                                       words.begin() + static_cast<long>(at) + 1);
            const std::vector<std::string> thing(words.begin() + static_cast<long>(at) + 1,
                                                 words.end());
            out.push_back(giveTo(words[0], thing, personWords, world, lexicon));
            break;
        }
    }
    // "bring the eagle back to the chief", "give the eagle back to her",
    // "return the eagle to the chief" -> "give the eagle to the chief".
    if (n >= 4 &&
        (words[0] == "bring" || words[0] == "return" || words[0] == "give" || words[0] == "take")) {
        auto to = std::find(words.begin() + 2, words.end(), "to");
        if (to != words.end() && to + 1 != words.end()) {
            auto thingEnd = to;
            if (*(thingEnd - 1) == "back") --thingEnd;
            const std::vector<std::string> thing(words.begin() + 1, thingEnd);
            const std::vector<std::string> personWords(to + 1, words.end());
            const bool toAPerson =
                std::any_of(personWords.begin(), personWords.end(), [&](const std::string& word) {
                    return namesAPerson(world, lexicon, word);
                });
            if (!thing.empty() && toAPerson && (words[0] != "give" || thingEnd != to) &&
                (words[0] != "take" || thingEnd != to))
                out.push_back(giveTo("give", thing, personWords, world, lexicon));
        }
    }
    // "leave the suitcase here", "put the suitcase on the floor", "put the
    // suitcase down" -> "drop the suitcase".
    if (n >= 2 && words[0] == "leave") {
        std::size_t end = n;
        while (end > 1 && (words[end - 1] == "here" || words[end - 1] == "there" ||
                           words[end - 1] == "behind"))
            --end;
        if (end > 1) reading("drop " + joinWords(words, 1, end));
    }
    if (n >= 3 && (words[0] == "put" || words[0] == "lay" || words[0] == "set")) {
        std::size_t end = n;
        if (words[end - 1] == "here") --end;
        if (end > 2 && words[end - 1] == "down") {
            reading("drop " + joinWords(words, 1, end - 1));
        } else if (kFloorWords.count(words[n - 1])) {
            std::size_t at = n - 1;
            while (at > 1 && isDeterminer(lexicon, words[at - 1]))
                --at;
            if (at > 2 && (words[at - 1] == "on" || words[at - 1] == "onto"))
                reading("drop " + joinWords(words, 1, at - 1));
        }
    }
    // "go inside to the saloon", "go back out of the mine" -> "go in the
    // saloon", "go out".
    if (n >= 2 && kMovingVerbs.count(words[0])) {
        for (std::size_t length : {2, 1}) {
            if (1 + length > n) continue;
            const auto way = kWaysInMoreWords.find(joinWords(words, 1, 1 + length));
            if (way == kWaysInMoreWords.end()) continue;
            std::size_t rest = 1 + length;
            if (rest < n && (words[rest] == "of" || words[rest] == "from")) rest = n;
            // "go out to the street": out is the way, the street where it leads.
            if (way->second == "out") rest = n;
            reading(words[0] + " " + way->second + (rest < n ? " " + joinWords(words, rest) : ""));
            break;
        }
    }
    // "climb down on the rope" -> "climb down the rope".
    if (n >= 4 && words[0] == "climb" && (words[1] == "down" || words[1] == "up") &&
        (words[2] == "on" || words[2] == "along" || words[2] == "with" || words[2] == "by"))
        reading("climb " + words[1] + " " + joinWords(words, 3));
    // "where is the hideout of the coyote gang" -> "where is the hideout": a
    // thing named by what it belongs to.
    for (std::size_t at = 2; at + 1 < n; ++at) {
        if (words[at] != "of" || !lexicon.canonicalForm(words[at - 1], kClassNoun)) continue;
        reading(joinWords(words, 0, at));
        break;
    }
    // "throw the dice one more time", "throw the dice again" -> the command.
    if (n >= 3 && words[n - 1] == "again") reading(joinWords(words, 0, n - 1));
    if (n >= 5 && words[n - 3] == "one" && words[n - 2] == "more" && words[n - 1] == "time")
        reading(joinWords(words, 0, n - 3));
    // "put the hat on my head" -> "wear the hat".
    if (n >= 4 && words[0] == "put" &&
        (words[n - 1] == "head" || words[n - 1] == "hands" || words[n - 1] == "feet")) {
        std::size_t on = n - 1;
        while (on > 1 && words[on] != "on")
            --on;
        if (on > 1) reading("wear " + joinWords(words, 1, on));
    }
    // "throw the newspaper away", "throw away the newspaper", "get rid of
    // the newspaper" -> "drop the newspaper".
    if (n >= 3 && words[0] == "throw" && words[1] == "away") reading("drop " + joinWords(words, 2));
    if (n >= 3 && words[0] == "throw" && words[n - 1] == "away")
        reading("drop " + joinWords(words, 1, n - 1));
    if (n >= 4 && words[0] == "get" && words[1] == "rid" && words[2] == "of")
        reading("drop " + joinWords(words, 3));
    // "want that crowbar" that nothing answers -> "take that crowbar".
    if (n >= 2 && words[0] == "want") reading("take " + joinWords(words, 1));
    // "say to the guard red coyote" -> "say red coyote".
    if (n >= 4 && (words[0] == "say" || words[0] == "tell") && words[1] == "to") {
        std::size_t at = 2;
        while (at < n && isDeterminer(lexicon, words[at]))
            ++at;
        if (at + 1 < n && personNamed(world, lexicon, words[at]) != 0)
            reading("say " + joinWords(words, at + 1));
    }
    // "..., to the chief" after "go to the village": the way without its
    // second "to".
    if (n >= 2 && words[0] == "to") reading(joinWords(words, 1));
    // Czech prepositions: "sit to the bench" -> "sit on the bench", "play on
    // the piano" -> "play the piano".
    if (n >= 3 && words[0] == "sit" && (words[1] == "to" || words[1] == "in"))
        reading("sit on " + joinWords(words, 2));
    if (n >= 3 && words[0] == "play" && words[1] == "on") reading("play " + joinWords(words, 2));
    // "what is in the chest inside" -> "look in the chest".
    if (n >= 5 && words[0] == "what" && words[1] == "is" && words[2] == "in" &&
        words[n - 1] == "inside")
        reading("look in " + joinWords(words, 3, n - 1));
    // "tie rope tree" -> "tie rope to tree".
    if (n >= 3 && words[0] == "tie" && std::find(words.begin(), words.end(), "to") == words.end() &&
        std::find(words.begin(), words.end(), "on") == words.end())
        reading("tie " + joinWords(words, 1, n - 1) + " to " + words[n - 1]);
    // "coffee please" -> "want coffee".
    if (n >= 2 && words.back() == "please" && !hasVerb(words, lexicon))
        reading("want " + joinWords(words, 0, n - 1));
    // "do you know anything about the gang" -> "ask about the gang".
    auto about = std::find(words.begin(), words.end(), "about");
    if (about != words.end() && about + 1 != words.end()) {
        const std::string before = joinWords(std::vector<std::string>(words.begin(), about));
        if (kAskingAboutFrames.count(before))
            reading("ask about " + joinWords(std::vector<std::string>(about + 1, words.end())));
    }
}

// A yes/no question about a thing: "is this the lake from my map?" ->
// "examine the lake"; "is there anything in the chest?" -> "look in the
// chest"; "is somebody here?" -> "look".
std::optional<NearMiss> questionAboutAThing(std::vector<std::string> words,
                                            const Lexicon& lexicon) {
    // "why is the tree dead?": the question words in front are left out.
    std::size_t asked = 0;
    while (words.size() - asked >= 3 && kQuestionWords.count(words[asked]))
        ++asked;
    words.erase(words.begin(), words.begin() + static_cast<long>(asked));
    if (words.size() < 2 || (words[0] != "is" && words[0] != "are")) return std::nullopt;
    for (std::size_t at = 1; at + 1 < words.size(); ++at)
        if (kPlaceWords.count(words[at])) {
            const std::string clause = "look " + words[at] + " " + joinWords(words, at + 1);
            return NearMiss{clause, clause, {}};
        }
    std::size_t at = 1;
    while (at < words.size() && kPointerWords.count(words[at]))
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

void add(std::vector<NearMiss>& out, std::optional<NearMiss> miss) {
    if (miss) out.push_back(std::move(*miss));
}

// "her" / "him" read as the one woman / man here, as it stands and in the
// shapes that name a person.
void personForPronounReadings(const ReadingInput& in, std::vector<NearMiss>& out) {
    auto named = personForPronoun(in.words, in.world, in.context.personSpokenTo);
    if (!named) return;
    const std::string clause = joinWords(*named);
    out.push_back({clause, clause, {}});
    add(out, personFirst(*named, in.world, in.lexicon));
    everydayShapes(*named, in.world, in.lexicon, out);
}

} // namespace

void sentenceMeaning(const ReadingInput& in, std::vector<NearMiss>& out) {
    // A greeting goes to the person here, or to the one spoken to last.
    auto greet = [&] {
        const int person = personToTalkTo(in.world, in.context.personSpokenTo);
        const std::string noun = person ? firstNoun(in.world, person) : "";
        if (noun.empty()) {
            out.push_back({kGreeting, kGreeting, {}});
            return;
        }
        NearMiss miss;
        miss.clause = "talk to " + noun;
        miss.shown = "talk to " + readBack(in.world, in.lexicon, {noun});
        out.push_back(std::move(miss));
    };
    if (const auto meant = kSentencesMeaning.find(joinWords(in.words));
        meant != kSentencesMeaning.end()) {
        if (meant->second == kGreeting)
            greet();
        else
            out.push_back({meant->second, meant->second, {}});
    }
    add(out, greetingToAPerson(in.words, in.world, in.lexicon));
    // "thanks joe ur the best", "thank you so much for the help": thanks.
    if (in.words.size() > 1 && (in.words[0] == "thanks" || in.words[0] == "thank"))
        out.push_back({"thanks", "thanks", {}});
    // "I want to help your people", "can I help you with the gang": an
    // offer of help is a greeting.
    for (const std::vector<std::string>& offer : kHelpOffers)
        if (in.words.size() > offer.size() &&
            std::equal(offer.begin(), offer.end(), in.words.begin())) {
            greet();
            break;
        }
}

namespace {

// The order the readings are tried in: an answer to the game's own
// question first, then a whole sentence with a meaning of its own, spelling
// next, then the shapes of sentences, the most particular first; a question
// to the one person here and a question about a thing last.
const std::vector<NamedReading> kReadings = {
    {"an answer to the game's question",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         for (NearMiss& miss : answerToTheGame(in.words, in.context.asked, in.world, in.lexicon))
             out.push_back(std::move(miss));
     }},
    // "what is this place" -> "look": before spelling, which would take
    // "room" of "search the room" for a slip.
    {"a whole sentence with a meaning of its own", sentenceMeaning},
    {"a spelling slip",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, correctLetters(in.words, in.vocabulary, in.world, in.lexicon));
     }},
    {"a real word for a verb",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, realWordForAVerb(in.words, in.vocabulary, in.lexicon));
     }},
    // "the gloves and matchs", "whats the sheriffs problem": a plural or a
    // possessive without its apostrophe that the game knows in the singular.
    {"a plural after \"and\"",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, singularAfterAnd(in.words, in.vocabulary, in.lexicon));
     }},
    {"the person first",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, personFirst(in.words, in.world, in.lexicon));
     }},
    {"taking from a place",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, takeWithoutPlace(in.words, in.world, in.lexicon));
     }},
    {"an answer without a verb",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, answerWithoutVerb(in.words, in.world, in.lexicon));
     }},
    {"a way in more words",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, directionAlone(in.words, in.vocabulary));
     }},
    {"a person addressed by name",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, personAddressed(in.words, in.world, in.lexicon));
     }},
    {"a question to a person named first",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, questionToAPerson(in.words, in.world, in.lexicon));
     }},
    {"the thing before said again with \"too\"",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out,
             sameVerbAgain(in.words, in.context.previousVerb, in.context.beganWithAnd, in.lexicon));
     }},
    {"her or him for the one person here", personForPronounReadings},
    {"a polite frame", [](const ReadingInput& in,
                          std::vector<NearMiss>& out) { add(out, withoutPoliteFrame(in.words)); }},
    {"a place said twice", [](const ReadingInput& in,
                              std::vector<NearMiss>& out) { add(out, placeSaidTwice(in.words)); }},
    {"a tool named after the command",
     [](const ReadingInput& in, std::vector<NearMiss>& out) { add(out, withoutTool(in.words)); }},
    {"an answer to a person's question",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, answerToAQuestion(in.words, in.context.askedAQuestion, in.world, in.lexicon));
     }},
    {"everyday shapes",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         everydayShapes(in.words, in.world, in.lexicon, out);
     }},
    {"a question to the one person here",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out,
             questionToThePersonHere(in.words, in.world, in.lexicon, in.context.personSpokenTo));
     }},
    {"who this person is",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, whoIsThisPerson(in.words, in.world, in.lexicon, in.context.personSpokenTo));
     }},
    {"a statement to a person",
     [](const ReadingInput& in, std::vector<NearMiss>& out) {
         add(out, statementToAPerson(in.words, in.world, in.lexicon, in.context.personSpokenTo));
     }},
    {"a question about a thing",
     [](const ReadingInput& in,
        std::vector<NearMiss>& out) { add(out, questionAboutAThing(in.words, in.lexicon)); }},
};

} // namespace

const std::vector<NamedReading>& readings() {
    return kReadings;
}

void readingsOf(const ReadingInput& in, std::vector<NearMiss>& out) {
    for (const NamedReading& reading : kReadings)
        reading.read(in, out);
}

} // namespace qb::help
