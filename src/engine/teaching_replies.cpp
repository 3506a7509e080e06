// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/teaching_replies.h"

#include "common/text.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_words.h"
#include "engine/room_description.h"
#include "language/noun_phrases.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace qb {
namespace {

// A word in quotes; a word longer than any English word (a stuck key) is
// shown by its beginning.
std::string inQuotes(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) return "\"" + std::string(text.substr(0, kLongest)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

// "a chest", "an apple" for a thing its name counts as one ("a wide
// cowboy hat"); "any boots", "any gold", "any sheriff" for the others
// (things of several pieces, "an immense heap of gold", "the sheriff").
std::string someOf(const std::string& noun, const World& world, int item) {
    const std::string name = item > 0 ? lowerCase(world.item(item).names.indefiniteName) : "";
    // The name counts the thing by the word typed: "a silver dollar" is no
    // "a money".
    const bool one = (startsWithNoCase(name, "a ") || startsWithNoCase(name, "an ")) &&
                     name.find(" of ") == std::string::npos && !world.item(item).plural &&
                     endsWithNoCase(name, " " + lowerCase(noun)) &&
                     !help::kUncountableNouns.count(lowerCase(noun));
    if (!one) return "any " + noun;
    const char first = noun.empty() ? 'x' : lowerCase(noun.substr(0, 1))[0];
    const bool vowel = first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u';
    return (vowel ? "an " : "a ") + noun;
}

// True when the room's text names `word` as a word of its own ("hat" in
// "that" does not count).
bool panelNames(std::string_view roomPanel, const std::string& word) {
    if (word.empty()) return false;
    const std::string panel = lowerCase(roomPanel);
    const std::string lowered = lowerCase(word);
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; };
    for (std::size_t at = panel.find(lowered); at != std::string::npos;
         at = panel.find(lowered, at + 1)) {
        const std::size_t end = at + lowered.size();
        if ((at == 0 || !isLetter(panel[at - 1])) && (end == panel.size() || !isLetter(panel[end])))
            return true;
    }
    return false;
}

// "the bell rope, the long rope or the old rope".
std::string namesOf(const std::vector<int>& items, const World& world) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
        out += world.item(items[i]).names.definiteName;
    }
    return out;
}

std::string doesNotWork(const ClauseRecord& r) {
    return "I understand " + inQuotes(lowerCase(trim(r.sentence))) + ", but that does not work.";
}

} // namespace

namespace {

bool verbAlone(const ClauseRecord& r) {
    return !r.verb.empty() && r.commandCode.size() == 3;
}

// The world's command lines name a thing for every pattern of the verb
// (and there is one).
bool worldWantsAThing(const World& world, const std::string& code) {
    const int verb = std::atoi(code.c_str());
    bool withThing = false;
    const std::vector<int> lines = world.commandIndex.linesWithVerb(verb);
    for (const int index : lines) {
        const CommandLine& line = world.commands[static_cast<std::size_t>(index)];
        for (const CommandPattern& pattern : line.patterns) {
            if (pattern.verbNumber != verb || pattern.text.size() < 3) continue;
            if (pattern.text.size() == 3 && line.actions.text &&
                trim(*line.actions.text).find('?') != std::string_view::npos) {
                // the question itself: a line for the verb alone that asks
                // ("What do you want to open?")
                continue;
            }
            if (pattern.text.size() == 3) return false;
            withThing = true;
        }
    }
    return withThing;
}

// "go to the ticket office" where the ticket office is: the thing gone to
// when it is in this room, else 0.
int thingGoneTo(const ClauseRecord& r, const World& world) {
    const std::vector<std::string> verb = help::splitClause(r.verb);
    if (verb.size() != 2 || verb[1] != "to" || !help::kMovingVerbs.count(verb[0]) ||
        r.commandCode.size() != 6)
        return 0;
    const int item = std::atoi(r.commandCode.c_str() + 3);
    if (item <= 0 || item >= kItemCells) return 0;
    return world.itemLocation(item) == world.state.currentRoom ? item : 0;
}

} // namespace

bool asksForAThing(const ClauseRecord& r, const World& world) {
    switch (r.outcome) {
    case ClauseOutcome::Ambiguous:
        return r.candidates.size() > 1;
    case ClauseOutcome::NoScript:
        return verbAlone(r);
    case ClauseOutcome::Ran:
        return verbAlone(r) && std::isdigit(static_cast<unsigned char>(r.commandCode[0])) &&
               worldWantsAThing(world, r.commandCode);
    default:
        return false;
    }
}

std::optional<std::string> remarkReply(std::string_view sentence, bool afterACommand) {
    const std::vector<std::string> words = help::splitClause(sentence);
    // "i don't know", "no idea", "never mind": a remark of a sentence.
    if (help::kRemarkSentences.count(help::joinWords(words)))
        return std::string("OK. What do you want to do now?");
    if (afterACommand)
        for (const std::vector<std::string>& start : help::kCommentStarts)
            if (words.size() > start.size() &&
                std::equal(start.begin(), start.end(), words.begin()))
                return std::string("OK. What do you want to do now?");
    bool feeling = false;
    // "yesss", "sooo cool": a letter held down is the same word, with the
    // letter once or twice ("so", "cool").
    auto held = [](const std::string& typed, std::size_t keep) {
        std::string word;
        for (char c : typed)
            if (word.size() < keep ||
                word.compare(word.size() - keep, keep, std::string(keep, c)) != 0)
                word += c;
        return word;
    };
    auto inSet = [&](const std::set<std::string>& set, const std::string& typed) {
        return set.count(typed) || set.count(held(typed, 2)) || set.count(held(typed, 1));
    };
    for (const std::string& typed : words) {
        if (inSet(help::kRemarkFeelings, typed))
            feeling = true;
        else if (!inSet(help::kRemarkFillers, typed))
            return std::nullopt;
    }
    if (!feeling) return std::nullopt;
    return std::string("OK. What do you want to do now?");
}

std::string listeningReply(const World& world, int person) {
    std::string name = world.item(person).names.definiteName;
    if (name.empty()) return "I am listening.";
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + " is listening.";
}

std::string whereReply(const World& world, int item, const std::string& noun,
                       const std::string& be) {
    const GameState& s = world.state;
    const bool known = item > 0 && item < kItemCells && s.itemUnseen[item] != kNeverMentioned;
    if (!known) return "I don't know where " + noun + " " + be + ".";
    std::string name = world.item(item).names.definiteName;
    if (name.empty()) name = noun;
    std::string named = name;
    named[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(named[0])));
    const int at = s.itemLocation[item];
    if (at == kCarried) return "I have " + name + ".";
    if (at == kWorn) return "I am wearing " + name + ".";
    const bool plural = world.item(item).plural || be == "are";
    if (at == s.currentRoom) return named + (plural ? " are" : " is") + " here.";
    const ItemWords& words = world.itemWordsOf(item);
    const Room* room = at > 0 && at < kRoomKnownCells &&
                               (s.roomKnown[at] == kVisited || s.roomKnown[at] == kVisitedAndLeft)
                           ? world.roomInSlot(at)
                           : nullptr;
    if (!room || room->name.empty())
        return "I don't know where " + name + (plural ? " are" : " is") + " now.";
    const std::string pronoun = plural ? "them" : words.female ? "her" : words.male ? "him" : "it";
    return named + (plural ? " are" : " is") + " not here. I saw " + pronoun + " at " +
           inQuotes(room->name) + ".";
}

std::optional<std::string> teachingReply(const ClauseRecord& r, const World& world,
                                         std::string_view roomPanel) {
    switch (r.outcome) {
    case ClauseOutcome::Ran:
        return std::nullopt;
    case ClauseOutcome::UnknownWord: {
        std::string reply;
        const std::size_t space = r.word.find(' ');
        if (space == std::string::npos)
            reply = "I don't know the word " + inQuotes(r.word) + ".";
        else
            reply = "I know the word " + inQuotes(r.word.substr(0, space)) + ", but not " +
                    inQuotes(r.word) + ".";
        if (!r.suggestion.empty()) reply += " Did you mean " + upperCase(r.suggestion) + "?";
        return reply;
    }
    case ClauseOutcome::ThingNotHere: {
        if (isPronounWord(r.word))
            return "I don't know what " + inQuotes(r.word) + " means here. Please say the name.";
        if (r.item > 0 && world.state.itemUnseen[r.item] != kNeverMentioned)
            return std::nullopt; // met elsewhere: the rules say it is not here
        // "whats in the church" next to the church: where it is from here,
        // for a look or a question (a place is no thing to take).
        const std::string verb = lowerCase(r.verb);
        const bool looking = verb.rfind("look", 0) == 0 || verb.rfind("examine", 0) == 0 ||
                             verb == "x" || verb.rfind("what", 0) == 0 ||
                             verb.rfind("where", 0) == 0 || verb.rfind("search", 0) == 0;
        if (looking && r.item > 0 && r.item < kItemCells && world.item(r.item).placeRoom) {
            const Room* here = world.roomInSlot(world.state.currentRoom);
            const int room = *world.item(r.item).placeRoom;
            for (int d = 1; here && d <= 10; ++d)
                if (here->exits.rooms[d] == room && room != world.state.currentRoom) {
                    std::string name = world.item(r.item).names.definiteName;
                    if (name.empty()) break;
                    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
                    return name + " is not here. It is " + directionWords()[d] + " of here: GO " +
                           upperCase(directionWords()[d]) + ".";
                }
        }
        if (panelNames(roomPanel, r.word)) return doesNotWork(r);
        return "I know the word " + inQuotes(r.word) + ", but I can't see " +
               someOf(r.word, world, r.item) + " here.";
    }
    case ClauseOutcome::NoScript:
        if (verbAlone(r)) return "What do you want me to " + lowerCase(r.verb) + "?";
        if (const int here = thingGoneTo(r, world)) {
            std::string name = world.item(here).names.definiteName;
            if (name.empty()) return std::string("It is here, next to me.");
            name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            return name + " is here, next to me.";
        }
        return doesNotWork(r);
    case ClauseOutcome::Ambiguous:
        if (r.candidates.size() < 2) return std::nullopt;
        return "Which " + r.word + " do you mean: " + namesOf(r.candidates, world) + "?";
    case ClauseOutcome::NoVerb:
        if (r.commandCode == kBareFragmentCode) return std::nullopt; // the world's own hint
        return "I don't see a verb. Please begin with a verb, for example LOOK.";
    }
    return std::nullopt;
}

} // namespace qb
