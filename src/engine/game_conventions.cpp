// SPDX-License-Identifier: GPL-3.0-or-later
// What players of parser games expect, where the rules answer with a
// not-understood or a bare reply:
//   - "exits", "where can I go", "which way": the ways out in the room
//     panel's words; nobody moves (also with the learner help off, since the
//     rules do not understand these lines);
// and, with the learner help on:
//   - "VERB all except X and Y" ("but", "except for", "apart from", "other
//     than"): VERB all with X and Y set aside for the moment;
//   - "take all from / out of / off / in / on X": the things lying here
//     that the world's answer to looking in X (or examining it) names; when
//     it names none, that answer is the reason;
//   - "put X in / on Y" that no line of the world takes: a reply with a
//     reason instead of "I can't do that.".
// The world keeps no record of what is inside what: things come out of a
// chest into the room when its lines say so, and what is "in" a thing is
// only what its texts tell.  That is why taking from a thing goes by those
// texts and putting into one is refused with a reason.
#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/clause_record.h"
#include "engine/fallback_replies.h"
#include "engine/game.h"
#include "engine/learner_help.h"
#include "engine/learner_help_people.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/room_description.h"
#include "engine/script_conditions.h"
#include "engine/teaching_replies.h"
#include "language/noun_phrases.h"
#include "language/parser.h"

#include <algorithm>
#include <optional>

namespace qb {
namespace {

constexpr const char* kDarkness = "Everything is dark... I'd rather not do anything right now.";
constexpr const char* kBareRefusal = "I can't do that.";
constexpr const char* kUnknownThing = "I don't know what you're talking about.";
// Where kept things wait while "all" runs: no room, no script value.
constexpr int kSetAside = -32000;

// The words of a text, lower case; commas stand apart as "and" (as the
// rules read them) and end punctuation is dropped.
std::vector<std::string> wordsOf(std::string_view text) {
    std::string spaced;
    for (char c : text) {
        if (c == ',')
            spaced += " and ";
        else
            spaced += c;
    }
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        while (!word.empty() && (word.back() == '.' || word.back() == '!' || word.back() == '?'))
            word.pop_back();
        if (!word.empty()) words.push_back(lowerCase(word));
        word.clear();
    };
    for (char c : spaced) {
        if (c == ' ' || c == '\t')
            flush();
        else
            word += c;
    }
    flush();
    return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t from,
                   std::size_t to = std::string::npos) {
    std::string out;
    for (std::size_t i = from; i < std::min(to, words.size()); ++i)
        out += (out.empty() ? "" : " ") + words[i];
    return out;
}

bool startsWith(const std::vector<std::string>& words, std::size_t at,
                std::initializer_list<const char*> phrase) {
    std::size_t i = at;
    for (const char* word : phrase) {
        if (i >= words.size() || words[i] != word) return false;
        ++i;
    }
    return true;
}

// "exits", "show / list (the) exits", "what / where are the exits", "where
// can I go (from here / now)", "which way (can / should I go)".
bool asksForExits(const std::vector<std::string>& w) {
    if (w.empty()) return false;
    std::vector<std::string> words = w;
    const auto last = words.back();
    if (last == "here" || last == "now" || last == "next") words.pop_back();
    if (words.size() >= 2 && words[words.size() - 2] == "from" && words.back() == "here")
        words.resize(words.size() - 2);
    const std::string text = joined(words, 0);
    for (const char* exact : {"exits",
                              "show exits",
                              "show the exits",
                              "list exits",
                              "list the exits",
                              "what are the exits",
                              "where are the exits",
                              "which exits",
                              "what exits are there",
                              "where can i go",
                              "where can we go",
                              "where could i go",
                              "where do i go",
                              "where should i go",
                              "where to",
                              "which way",
                              "which way can i go",
                              "which way do i go",
                              "which way should i go",
                              "which way now",
                              "ways out",
                              "what are the ways out",
                              "where is the exit",
                              "where's the exit"})
        if (text == exact) return true;
    return false;
}

// The room panel's sentence of the ways out, and "in" or "out" where they
// lead somewhere the sentence does not already go (the panel never names
// them).
std::string exitsReply(const RoomView& room) {
    std::vector<int> offered;
    for (int d = 1; d <= kDirectionBack; ++d)
        if (d != 11 && d != 12 && room.exits[d] > 0) offered.push_back(room.exits[d]);
    std::vector<std::string> more;
    for (int d : {11, 12}) {
        const int to = room.exits[d];
        if (to > 0 && std::find(offered.begin(), offered.end(), to) == offered.end())
            more.push_back(d == 11 ? "in" : "out");
    }
    const std::string extra =
        more.empty() ? ""
                     : "!i" + more[0] + "i!" + (more.size() > 1 ? " or !i" + more[1] + "i!" : "");
    if (offered.empty()) return more.empty() ? room.exitsSentence : "I can go " + extra + ".";
    return more.empty() ? room.exitsSentence : room.exitsSentence + " I can also go " + extra + ".";
}

// A line of the world that only answers with words: nothing moves, nothing
// scores, no screen changes.
bool onlyTells(const ScriptActions& a) {
    return a.changes.empty() && !a.points && !a.returnCode && !a.takeablesHereTo && !a.carriedTo &&
           !a.everythingHereTo && a.roomTextVariant == 0 && a.roomExitVariant == 0 && !a.darkens &&
           !a.picture;
}

bool isPerson(const World& world, int item) {
    return world.itemWordsOf(item).isPerson();
}

bool namesWord(const std::string& text, const std::string& word) {
    if (word.empty()) return false;
    const std::string lowered = lowerCase(text);
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; };
    for (std::size_t at = lowered.find(word); at != std::string::npos;
         at = lowered.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(lowered[at - 1])) &&
            (end == lowered.size() || !isLetter(lowered[end])))
            return true;
    }
    return false;
}

// "I can't, because the chest isn't here." and the like: the reason a thing
// named cannot be used, or nothing when it is within reach.
std::optional<std::string> outOfReach(const World& world, const ParserState& probe, int k) {
    if (probe.objectAmbiguous[k])
        return "Which " + withoutArticle(probe.objectTexts[k]) + " do you mean? Be more specific.";
    const int item = probe.objectItems[k];
    const std::string& scope = probe.objectScope[k];
    if (item <= 0 || scope == kScopeNotFound || scope == kScopeNonexistentNoun ||
        scope == kScopeUnclearPronoun || scope.empty())
        return std::string(kUnknownThing);
    if (scope == kScopeElsewhere) {
        const Item& thing = world.item(item);
        return "I can't, because " + thing.names.objectName +
               (thing.plural ? " aren't here." : " isn't here.");
    }
    return std::nullopt;
}

} // namespace

// How the rules would read `text` now, without running it or changing
// anything (the parser's memory included).
ParserState Game::probeClause(const std::string& text) {
    ParserState p = parser_;
    clearForTypedInput(p);
    p.workText = text;
    parseCommand(p, world_, lexicon_, *random_);
    return p;
}

// --- all except -----------------------------------------------------------

bool Game::runAllExcept(const std::string& clause) {
    // Without "all" or "everything" in it the clause has neither word.
    if (findNoCase(clause, "all") == std::string::npos &&
        findNoCase(clause, "everything") == std::string::npos)
        return false;
    const std::vector<std::string> w = wordsOf(clause);
    auto isConjunction = [this](const std::string& word) {
        return equalsNoCase(lexicon_.exactClass(word), kClassConjunction);
    };
    // VERB all|everything except|but|except for|apart from|other than ...
    std::size_t all = 1;
    while (all < w.size() && w[all] != "all" && w[all] != "everything") {
        if (isConjunction(w[all])) return false;
        ++all;
    }
    if (all >= w.size()) return false;
    std::size_t from = 0;
    for (auto phrase : {std::initializer_list<const char*>{"except", "for"},
                        {"except"},
                        {"but"},
                        {"apart", "from"},
                        {"other", "than"}}) {
        if (startsWith(w, all + 1, phrase)) {
            from = all + 1 + phrase.size();
            break;
        }
    }
    if (from == 0 || from >= w.size()) return false;
    const std::string verb = joined(w, 0, all);

    const ParserState everything = probeClause(verb + " " + w[all]);
    if (everything.objectCount != 1 || everything.objectItems[1] != kEverythingItem) return false;

    // The things kept: the phrases after "except", up to a part with a verb
    // of its own ("... and lantern and go north": "go north" runs next).
    std::vector<std::string> kept;
    std::string rest;
    std::size_t echoEnd = w.size();
    std::size_t start = from;
    for (std::size_t i = from; i <= w.size(); ++i) {
        if (i < w.size() && !isConjunction(w[i])) continue;
        const std::string part = joined(w, start, i);
        if (!part.empty()) {
            // A part is a command of its own when it has a verb and names no
            // one thing after the first verb ("and map": the map, kept).
            const ParserState asThing = probeClause(verb + " " + part);
            const bool namesAThing = asThing.objectCount == 1 && !asThing.objectAmbiguous[1] &&
                                     asThing.objectItems[1] > 0;
            if (!kept.empty() && !namesAThing && probeClause(part).verbNumber != kVerbFragment) {
                rest = joined(w, start);
                echoEnd = start - 1; // before the conjunction
                break;
            }
            kept.push_back(part);
        }
        start = i + 1;
    }
    const std::string echo = joined(w, 0, echoEnd);

    // Each kept phrase must name one thing; otherwise nothing is done.
    std::optional<std::string> refusal;
    std::vector<int> keptItems;
    for (const std::string& phrase : kept) {
        const ParserState named = probeClause(verb + " " + phrase);
        if (named.objectCount == 1 && !named.objectAmbiguous[1] && named.objectItems[1] > 0 &&
            named.objectScope[1] != kScopeNonexistentNoun) {
            keptItems.push_back(named.objectItems[1]);
            continue;
        }
        refusal = named.objectAmbiguous[1]
                      ? *outOfReach(world_, named, 1)
                      : "I don't know what you mean by \"" + phrase + "\", so I don't do anything.";
        break;
    }

    parseClause(verb + " " + w[all], false);
    if (refusal) {
        turn_.replyText = *refusal;
        turn_.lineMatched = false;
        turn_.clause = {};
        turn_.clause.record.commandCode = parser_.commandCode;
        turn_.clause.record.outcome = refusal->rfind("Which ", 0) == 0 ? ClauseOutcome::Ambiguous
                                                                       : ClauseOutcome::UnknownWord;
        clearObjectScopes(parser_);
    } else {
        GameState& s = world_.state;
        std::vector<std::pair<int, int>> setAside;
        for (int item : keptItems) {
            const int at = s.itemLocation[item];
            if (at == s.currentRoom || at == kCarried || at == kWorn) {
                setAside.push_back({item, at});
                s.itemLocation[item] = kSetAside;
            }
        }
        executeCommand();
        for (const auto& [item, at] : setAside)
            if (s.itemLocation[item] == kSetAside) s.itemLocation[item] = at;
        if (!setAside.empty()) {
            const std::string reply(trim(turn_.replyText));
            if (reply == "I am not carrying anything.")
                turn_.replyText = "I am not carrying anything else.";
            else if (reply == "I can't take anything here.")
                turn_.replyText = "I can't take anything else here.";
        }
    }
    parser_.sentenceText = echo;
    parser_.pendingInput = rest;
    return true;
}

// --- answers after the rules ------------------------------------------------

bool Game::answerConvention() {
    const std::vector<std::string> w = wordsOf(parser_.sentenceText);
    const bool notUnderstood = turn_.clause.wordsNotUnderstood;
    // An answer here is the clause's answer: it ran.
    auto answered = [this] {
        turn_.clause.wordsNotUnderstood = false;
        turn_.clause.record.outcome = ClauseOutcome::Ran;
        return true;
    };

    // "where can I go" reads as a bare "go", which a world may answer with
    // a hint; with the learner help on the question is answered instead.
    const bool hintOnly = learnerHelp_ && turn_.lineMatched && parser_.objectCount == 0 &&
                          scriptLine_ >= 0 && onlyTells(world_.commands[scriptLine_].actions);
    if ((notUnderstood || hintOnly) && asksForExits(w)) {
        turn_.replyText = turn_.effects.roomIsDark ? kDarkness : exitsReply(turn_.room);
        return answered();
    }
    // "what should i do now" reads as a bare "what", which the world answers
    // by looking around: the question's own command answers it instead.
    const bool lookedOnly =
        learnerHelp_ && turn_.lineMatched && parser_.objectCount == 0 &&
        (parser_.verbNumber == verbs::kExamine || parser_.verbNumber == verbs::kLookAround);
    // "what i must do" that a line of the world answers with a tip about
    // the inventory ("what i"): a whole sentence with a meaning of its own
    // is answered by that, where the line only tells.
    const bool toldOnly = learnerHelp_ && turn_.lineMatched && scriptLine_ >= 0 &&
                          onlyTells(world_.commands[scriptLine_].actions);
    if (lookedOnly || toldOnly) {
        std::string sentence;
        for (const std::string& word : w)
            sentence += (sentence.empty() ? "" : " ") + word;
        const auto meant = help::kSentencesMeaning.find(sentence);
        if (meant != help::kSentencesMeaning.end() && meant->second != "look" &&
            (lookedOnly || meant->second == "hint")) {
            const std::string echo = parser_.sentenceText;
            world_.actionCounter() = addWithinField(world_.actionCounter(), -1);
            parseClause(meant->second, false);
            executeCommand();
            parser_.sentenceText = echo + understoodNote(meant->second);
            turn_.clause.record.readAs = meant->second;
            return answered();
        }
        // "where is sherif": the world looks around and passes over a word it
        // does not know; the help reads the clause instead (not a clause the
        // help read already, as a Czech one).
        for (const std::string& word : w) {
            if (!lookedOnly || !turn_.clause.record.readAs.empty()) break;
            if (word.size() < 3 || !lexicon_.exactClass(word).empty() ||
                helpVocabulary().knows(word))
                continue;
            turn_.clause.wordsNotUnderstood = true;
            turn_.clause.record.outcome = ClauseOutcome::UnknownWord;
            turn_.clause.record.word = word;
            return false;
        }
    }
    // "go to the store" before the store was ever entered: the way there
    // from a place the player knows.
    if (learnerHelp_ && !turn_.effects.roomIsDark && !turn_.lineMatched &&
        parser_.verbNumber == kVerbGoTo) {
        if (auto reply = wayToAPlaceNotVisited()) {
            turn_.replyText = std::move(*reply);
            return answered();
        }
    }
    // "where is the hat": where the player saw it last (or has it).
    // Also inside a longer question: "can you tell me where is the sheriff".
    std::size_t where = 0;
    while (where + 2 < w.size() &&
           !(w[where] == "where" && (w[where + 1] == "is" || w[where + 1] == "are")))
        ++where;
    if (learnerHelp_ && !turn_.effects.roomIsDark && where + 2 < w.size()) {
        if (auto reply = whereTheThingIs(w[where + 1], where > 0)) {
            turn_.replyText = std::move(*reply);
            return answered();
        }
    }
    if (!learnerHelp_ || turn_.lineMatched || turn_.effects.roomIsDark) return false;

    // take all from / out of / off / in / on THING
    std::size_t all = 1;
    while (all < w.size() && w[all] != "all" && w[all] != "everything")
        ++all;
    // Only where the rules found no sense in it ("Please, be more specific."
    // for "all" with a second thing, or not understood at all).
    const bool vague = notUnderstood || trim(turn_.replyText) == "Please, be more specific.";
    if (vague && all + 2 < w.size()) {
        std::size_t place = 0;
        bool surface = false;
        for (auto phrase : {std::initializer_list<const char*>{"out", "of"},
                            {"from"},
                            {"in"},
                            {"inside"},
                            {"off"},
                            {"on"}}) {
            if (startsWith(w, all + 1, phrase)) {
                place = all + 1 + phrase.size();
                surface =
                    std::string(*phrase.begin()) == "off" || std::string(*phrase.begin()) == "on";
                break;
            }
        }
        const std::string verb = joined(w, 0, all);
        if (place > 0 && place < w.size()) {
            const ParserState everything = probeClause(verb + " " + w[all]);
            if (everything.verbNumber == verbs::kTake &&
                everything.objectItems[1] == kEverythingItem) {
                turn_.replyText = takeAllFrom(joined(w, place), surface);
                return answered();
            }
        }
    }

    // put THING in / on PLACE, with no line of the world for it
    if (trim(turn_.replyText) == kBareRefusal && parser_.objectCount == 2 &&
        parser_.objectItems[1] > 0 && parser_.objectItems[2] > 0) {
        const std::string prep = lowerCase(parser_.prepWord);
        const bool in = prep == "in" || prep == "into" || prep == "inside";
        const bool on = prep == "on" || prep == "onto" || prep == "upon";
        const ParserState put = probeClause("put " + parser_.objectTexts[1]);
        if ((in || on) && put.verbNumber == parser_.verbNumber) {
            const Item& thing = world_.item(parser_.objectItems[1]);
            const Item& place = world_.item(parser_.objectItems[2]);
            const std::string& name = thing.names.objectName;
            const int at = world_.state.itemLocation[parser_.objectItems[1]];
            if (parser_.objectItems[1] == parser_.objectItems[2])
                turn_.replyText = "I can't put " + name + (in ? " in " : " on ") +
                                  (thing.plural ? "themselves." : "itself.");
            else if (at != kCarried && at != kWorn && !thing.getMarker)
                turn_.replyText = "I can't move " + name + ", so I can't put " +
                                  (thing.plural ? "them" : "it") + " anywhere.";
            else if (isPerson(world_, parser_.objectItems[2]))
                turn_.replyText = "I don't think " + place.names.objectName + " would like that.";
            else
                turn_.replyText = "There is no need to put " + name + (in ? " in " : " on ") +
                                  place.names.objectName + ". I keep " +
                                  (thing.plural ? "them" : "it") + ".";
            return answered();
        }
    }
    return false;
}

// The answer to "where is THING" from what the player has seen, where the
// rules found the thing not here or only looked around: a thing met and
// not here, carried or worn.  A thing never met is asked of the person the
// player talks to, when there is one or words before "where" may name them
// (the help's question to a person);
// else the answer is that the player does not know.
std::optional<std::string> Game::whereTheThingIs(const std::string& be, bool wordsBefore) {
    ClauseRecord& record = turn_.clause.record;
    // "where is rope" that the world answers by looking around: a thing not
    // here, as the help reads it.
    // Only where the world's line did not name the thing (it was found by no
    // item: "302000"); a line of the world about the thing answers itself.
    const std::string& code = parser_.commandCode;
    const bool thingUnnamed = code.size() >= 6 && code.compare(3, 3, "000") == 0;
    if (record.outcome == ClauseOutcome::Ran && parser_.objectCount >= 1 && thingUnnamed &&
        (parser_.verbNumber == verbs::kLookAround || parser_.verbNumber == verbs::kExamine)) {
        // A thing never met is found by no item (0).
        const int item = std::max(0, parser_.objectItems[1]);
        const bool known = item > 0 && item < kItemCells;
        const int at = known ? world_.state.itemLocation[item] : -1;
        if (!trim(parser_.objectTexts[1]).empty() && (item == 0 || known) && at != kCarried &&
            at != kWorn && at != world_.state.currentRoom &&
            !(known && world_.itemWordsOf(item).isPerson())) {
            record.outcome = ClauseOutcome::ThingNotHere;
            record.item = item;
            record.word = lowerCase(withoutArticle(parser_.objectTexts[1]));
        }
    }
    if (record.outcome == ClauseOutcome::ThingNotHere) {
        if (isPronounWord(record.word)) return std::nullopt;
        const int item = record.item;
        const bool met =
            item > 0 && item < kItemCells && world_.state.itemUnseen[item] != kNeverMentioned;
        if (!met) {
            // Anybody here may know: the help asks them.
            const bool someoneToAsk = !help::peopleHere(world_).empty();
            // "joe where is the sheriff": asked of somebody.
            if (someoneToAsk || wordsBefore) return std::nullopt;
        }
        // "where is snake canyon": the words as asked, not the first noun.
        std::string asked = "the " + record.word;
        const std::vector<std::string> w = wordsOf(parser_.sentenceText);
        for (std::size_t at = 0; at + 2 < w.size(); ++at)
            if (w[at] == "where" && w[at + 1] == be) {
                asked = joined(w, at + 2);
                break;
            }
        return whereReply(world_, item, asked, be);
    }
    // Carried or worn: the rules look around, or find no script.
    const bool looked =
        record.outcome == ClauseOutcome::NoScript ||
        (record.outcome == ClauseOutcome::Ran &&
         (parser_.verbNumber == verbs::kLookAround || parser_.verbNumber == verbs::kExamine));
    if (!looked || parser_.objectCount < 1) return std::nullopt;
    const int item = parser_.objectItems[1];
    if (item <= 0 || item >= kItemCells) return std::nullopt;
    const int at = world_.state.itemLocation[item];
    if (at != kCarried && at != kWorn) return std::nullopt;
    return whereReply(world_, item, lowerCase(parser_.objectTexts[1]), be);
}

// "go to PLACE" for a place with a "go to" room the player has never been
// in, next to a room the player has been in: where it is from there, by the
// room's plain exits.  Nothing where the rules' reply stands; a line of the
// world that answers it comes first.
std::optional<std::string> Game::wayToAPlaceNotVisited() {
    const std::string& code = parser_.commandCode;
    if (code.size() != 6 || code.compare(0, 3, std::to_string(kVerbGoTo)) != 0) return {};
    const int item = parseNumber(std::string_view(code).substr(3, 3));
    if (item <= 0 || item >= kItemCells) return {};
    const std::optional<int> place = world_.item(item).placeRoom;
    const GameState& s = world_.state;
    if (!place || *place == s.currentRoom || *place < 0 || *place >= kRoomKnownCells ||
        s.roomKnown[*place] != kNeverVisited)
        return {};
    for (int room = 1; room < kRoomKnownCells; ++room) {
        if (s.roomKnown[room] == kNeverVisited) continue;
        const Room* known = world_.roomInSlot(room);
        if (!known || known->name.empty()) continue;
        for (int d = 1; d <= 12; ++d) {
            if (known->exits.rooms[d] != *place) continue;
            const std::string& name = world_.item(item).names.objectName;
            return "I have not been to " + name + " yet. It is " +
                   (d == 11   ? std::string("inside, from \"") + known->name + "\""
                    : d == 12 ? std::string("outside, from \"") + known->name + "\""
                              : std::string(directionWords()[d]) + " of \"" + known->name + "\"") +
                   ".";
        }
    }
    return {};
}

// "take all from THING": what the world says is in or on it and lies here.
std::string Game::takeAllFrom(const std::string& placeText, bool surface) {
    const ParserState named = probeClause("examine " + placeText);
    if (named.objectCount != 1) return kUnknownThing;
    if (auto reason = outOfReach(world_, named, 1)) return *reason;
    const int place = named.objectItems[1];
    const std::string& placeName = world_.item(place).names.objectName;
    if (isPerson(world_, place)) return "I can't take things from " + placeName + ".";

    // The world's words about what is in or on the thing: its answer to
    // looking in it, when that answer only tells, else its examine text.
    std::optional<std::string> told;
    for (const std::string& look : {"look in " + placeText, "examine " + placeText}) {
        ParserState asked = probeClause(look);
        std::string code = turn_.enteredCode;
        bool carried = false;
        const int line = qb::findCommandLine(world_, asked, code, carried);
        if (line < 0) continue;
        const ScriptActions& a = world_.commands[line].actions;
        if (onlyTells(a) && a.text) {
            told = *a.text;
            break;
        }
    }
    const std::string words = told ? *told : world_.item(place).examineText.value_or("");

    GameState& s = world_.state;
    std::vector<std::string> names;
    for (int item = kFirstInventoryItem; item <= s.itemCount; ++item) {
        if (item == place || s.itemLocation[item] != s.currentRoom || !world_.item(item).getMarker)
            continue;
        const auto& nouns = world_.itemWordsOf(item).nouns;
        if (std::none_of(nouns.begin(), nouns.end(),
                         [&](const ItemWordTag& noun) { return namesWord(words, noun.word); }))
            continue;
        names.push_back(world_.item(item).names.objectName);
        s.itemLocation[item] = kCarried;
        s.itemUnseen[item] = kFamiliar;
    }
    if (!names.empty()) {
        // Taking counts as an action, as the built-in take does.
        world_.actionCounter() = addWithinField(world_.actionCounter(), 1);
        return "Okay, I take " + listNames(names) + ".";
    }
    if (told) return *told;
    return "I can't see anything " + std::string(surface ? "on " : "in ") + placeName +
           " that I can take.";
}

} // namespace qb
