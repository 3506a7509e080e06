// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/clause_record.h"

#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/fallback_replies.h"
#include "language/noun_phrases.h"

#include <algorithm>
#include <initializer_list>

namespace qb {
namespace {

// What the fallback reply said, as a kind: its rules tried in their order,
// the last that holds deciding (as the reply itself is chosen).
enum class Refusal {
    Plain,          // no rule held: "I don't understand."
    CannotDoThat,   // a known verb with a thing: "I can't do that."
    Elsewhere,      // the thing is somewhere else
    UseHow,         // "use" with a thing at hand
    UnknownVerb,    // no verb the verb table knows
    PickUpFirst,    // the thing must be picked up first
    NotWearable,    // it cannot be worn
    NotWorn,        // it is not being worn
    Which,          // the noun phrase fits several things
    UnknownThing,   // a thing never met, or a noun the vocabulary lacks
    SceneryCannot,  // a word of the room's texts that names no thing: "I can't."
    BeMoreSpecific, // a verb with everything
    NothingSpecial, // examining scenery
};

struct FallbackChoice {
    Refusal refusal = Refusal::Plain;
    int object = 0; // the object the reply is about (1 or 2), 0 for none
};

bool inScope(const std::string& scope, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (scope == name) return true;
    return false;
}

FallbackChoice followFallback(const World& world, const ParserState& p) {
    const bool other = otherWordFound(world, p);
    const int v = p.verbNumber;
    const int item1 = p.objectItems[1], item2 = p.objectItems[2];
    const std::string& scope1 = p.objectScope[1];
    const std::string& scope2 = p.objectScope[2];
    const bool clear1 = p.objectAmbiguous[1] == 0, clear2 = p.objectAmbiguous[2] == 0;
    const bool twoObjects = p.objectCount == 2;
    const Item& first = world.item(item1);
    const Item& second = world.item(item2);
    auto unknownThing = [](const std::string& scope) {
        return inScope(scope, {kScopeNotFound, kScopeNonexistentNoun});
    };
    auto reachable = [](const std::string& scope) {
        return inScope(scope, {kScopeInventory, kScopeHere, kScopeWorn});
    };

    FallbackChoice c;
    auto set = [&c](Refusal refusal, int object) { c = {refusal, object}; };
    if (v != kVerbUnknown && item1 != 0) set(Refusal::CannotDoThat, 1);
    if (item1 > 0 && scope1 == kScopeElsewhere && clear1)
        set(other ? Refusal::SceneryCannot : Refusal::Elsewhere, 1);
    if (v == verbs::kUse && inScope(scope1, {kScopeHere, kScopeInventory})) set(Refusal::UseHow, 1);
    if (item2 > 0 && twoObjects && scope2 == kScopeElsewhere && clear2)
        set(other ? Refusal::SceneryCannot : Refusal::Elsewhere, 2);
    if (v == kVerbUnknown) set(Refusal::UnknownVerb, 0);
    if (kHeldObjectVerbs.holds(v) && item1 > 0 &&
        world.state.itemLocation[item1] == world.state.currentRoom && first.getMarker &&
        scope1 == kScopeHere && clear1)
        set(Refusal::PickUpFirst, 1);
    if (item2 > 0 && twoObjects && scope2 == kScopeHere && clear2 && second.getMarker)
        set(Refusal::PickUpFirst, 2);
    if (kWearingVerbs.holds(v) && !first.wearMarker && clear1 &&
        inScope(scope1, {kScopeHere, kScopeInventory}))
        set(Refusal::NotWearable, 1);
    if (kTakingOffVerbs.holds(v) && first.wearMarker && clear1 && scope1 != kScopeWorn)
        set(Refusal::NotWorn, 1);
    if (p.objectAmbiguous[1] == 1 && reachable(scope1)) set(Refusal::Which, 1);
    if (twoObjects && p.objectAmbiguous[2] == 1 && reachable(scope2)) set(Refusal::Which, 2);
    if (v == kVerbGoTo && p.objectAmbiguous[1] == 1) set(Refusal::Which, 1);
    if (unknownThing(scope1)) set(Refusal::UnknownThing, 1);
    if (unknownThing(scope2)) set(Refusal::UnknownThing, 2);
    if (other && unknownThing(scope1) && v != kVerbUnknown) set(Refusal::SceneryCannot, 1);
    if (other && unknownThing(scope2) && v != kVerbUnknown) set(Refusal::SceneryCannot, 2);
    if (v != kVerbUnknown && item1 == 2) set(Refusal::BeMoreSpecific, 1);
    if (other && v == verbs::kExamine) set(Refusal::NothingSpecial, 0);
    return c;
}

bool isNumber(const std::string& word) {
    if (word.empty()) return false;
    for (char ch : word)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// The first word of the sentence the vocabulary does not know (numbers and
// the direct-speech placeholder are no words); empty when there is none.
std::string firstUnknownWord(const ParserState& p, const Lexicon& lexicon, int from = 0,
                             int to = kWordCells - 1) {
    to = std::min(to, p.lastSentenceIndex);
    for (int i = std::max(from, 0); i <= to; ++i) {
        const std::string& word = p.sentenceWords[i];
        if (word.empty() || isNumber(word) || equalsNoCase(word, kDirectSpeechPlaceholder))
            continue;
        if (lexicon.exactClass(word).empty()) return word;
    }
    return {};
}

// The verb with its particles as typed: "take out of".
std::string verbWithParticles(const ParserState& p) {
    std::string out = p.verbWord;
    for (int i = 0; i <= p.lastSentenceIndex && i < kWordCells; ++i)
        if (p.sentenceClasses[i] == kClassParticle) out += " " + p.sentenceWords[i];
    return out;
}

// The words of object k that the vocabulary lacks, else its head noun.
std::string objectWord(const ParserState& p, const Lexicon& lexicon, int k) {
    std::string unknown = firstUnknownWord(p, lexicon, p.objectStart[k], p.objectHead[k]);
    if (!unknown.empty()) return unknown;
    const int head = p.objectHead[k];
    if (head >= 0 && head < kWordCells && !p.sentenceWords[head].empty())
        return lowerCase(p.sentenceWords[head]);
    return lowerCase(withoutArticle(p.objectTexts[k]));
}

// The items an ambiguous object fits, resolved again on a copy (object k as
// the last one, so the matches left behind are its own).
std::vector<int> candidatesOf(const World& world, const Lexicon& lexicon, const ParserState& p,
                              int k) {
    ParserState copy = p;
    copy.objectCount = k;
    for (int j = 1; j <= k; ++j)
        copy.objectScope[j].clear();
    resolveObjects(copy, world, lexicon);
    std::vector<int> items;
    for (int m = 0; m < copy.matchedCount && m < kMatchCells; ++m) {
        const int item = copy.matchedItems[m];
        if (item > 0 && std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(item);
    }
    return items;
}

} // namespace

bool englishNotUnderstood(ClauseOutcome outcome) {
    return outcome == ClauseOutcome::UnknownWord || outcome == ClauseOutcome::NoVerb;
}

const char* outcomeName(ClauseOutcome outcome) {
    switch (outcome) {
    case ClauseOutcome::Ran:
        return "ran";
    case ClauseOutcome::UnknownWord:
        return "unknown word";
    case ClauseOutcome::ThingNotHere:
        return "thing not here";
    case ClauseOutcome::NoScript:
        return "no script";
    case ClauseOutcome::Ambiguous:
        return "ambiguous";
    case ClauseOutcome::NoVerb:
        return "no verb";
    }
    return "?";
}

ClauseReading readClause(const World& world, const Lexicon& lexicon, const ParserState& p,
                         Answerer answerer) {
    ClauseReading reading;
    ClauseRecord& r = reading.record;
    r.commandCode = p.commandCode;
    r.sentence = p.sentenceText;
    r.verb = p.verbPhrase;
    r.outcome = ClauseOutcome::Ran;

    if (answerer == Answerer::CommandLine) {
        // The world's hint for a clause without a verb of its own.
        if (p.verbNumber == kVerbFragment && p.commandCode == kBareFragmentCode) {
            r.outcome = ClauseOutcome::NoVerb;
            reading.wordsNotUnderstood = true;
        }
        return reading;
    }
    if (answerer == Answerer::BuiltInVerb) return reading;

    const FallbackChoice choice = followFallback(world, p);
    const int k = choice.object;
    switch (choice.refusal) {
    case Refusal::UnknownVerb: {
        reading.wordsNotUnderstood = true;
        r.word = firstUnknownWord(p, lexicon);
        if (!r.word.empty()) {
            r.outcome = ClauseOutcome::UnknownWord;
        } else if (p.verbWord.empty()) {
            r.outcome = ClauseOutcome::NoVerb;
        } else {
            // Known words, but the verb table lacks the phrase ("take out of").
            r.outcome = ClauseOutcome::UnknownWord;
            r.word = lowerCase(verbWithParticles(p));
        }
        break;
    }
    case Refusal::UnknownThing:
        reading.wordsNotUnderstood = true;
        if (p.objectScope[k] == kScopeNonexistentNoun) {
            r.outcome = ClauseOutcome::UnknownWord;
            r.word = objectWord(p, lexicon, k);
        } else {
            r.outcome = ClauseOutcome::ThingNotHere;
            r.word = objectWord(p, lexicon, k);
            r.item = p.objectItems[k];
        }
        break;
    case Refusal::Elsewhere:
        r.outcome = ClauseOutcome::ThingNotHere;
        r.word = objectWord(p, lexicon, k);
        r.item = p.objectItems[k];
        break;
    case Refusal::Which:
        r.outcome = ClauseOutcome::Ambiguous;
        r.word = withoutArticle(p.objectTexts[k]);
        r.candidates = candidatesOf(world, lexicon, p, k);
        break;
    case Refusal::Plain: {
        reading.wordsNotUnderstood = true;
        r.outcome = ClauseOutcome::NoScript;
        // An object that fits nothing: a pronoun with nothing to refer to,
        // or a known noun no thing of the story answers to.
        for (int j = 1; j <= std::min(p.objectCount, kMaxObjects); ++j) {
            if (p.objectItems[j] != 0) continue;
            r.outcome = ClauseOutcome::ThingNotHere;
            r.word = p.objectScope[j] == kScopeUnclearPronoun ? lowerCase(p.objectTexts[j])
                                                              : objectWord(p, lexicon, j);
            break;
        }
        break;
    }
    case Refusal::CannotDoThat:
    case Refusal::SceneryCannot:
        r.outcome = ClauseOutcome::NoScript;
        break;
    case Refusal::UseHow:
    case Refusal::PickUpFirst:
    case Refusal::NotWearable:
    case Refusal::NotWorn:
    case Refusal::BeMoreSpecific:
    case Refusal::NothingSpecial:
        break; // refused, with the reason
    }
    return reading;
}

} // namespace qb
