// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/sentence_analysis.h"

#include "common/text.h"
#include "language/noun_phrases.h"

#include <initializer_list>

namespace qb {
namespace {

// Turns the classified words of one clause into a verb number, resolved objects and a command
// code. analyseSentence runs the steps in a fixed order: cut the clause at its first conjunction,
// reorder two phrasings into a standard form, find verb, particle, nouns and objects, look up the
// verb and resolve the objects, then write the code and the trace. The steps pass their results on
// through ParserState, mostly as positions in the sentence arrays, so a step that moves words has
// to come before those that record positions.
bool isAnyOf(std::string_view wordClass, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (equalsNoCase(wordClass, name)) return true;
    return false;
}

// The class at a sentence position; empty outside the sentence.
std::string_view sentenceClass(const ParserState& s, int p) {
    // The empty class matches none of the class names, so callers can look one or two words past
    // the end, or before the start, without a check of their own.
    if (p < 0 || p > s.lastSentenceIndex || p >= kWordCells) return {};
    return s.sentenceClasses[p];
}

void clearSentenceFrom(ParserState& s, int first) {
    for (int i = std::max(first, 0); i < kWordCells; ++i) {
        s.sentenceWords[i].clear();
        s.sentenceClasses[i].clear();
    }
}

// Replaces the sentence with `words`/`classes` (at most 31 cells).
void setSentence(ParserState& s, const std::vector<std::string>& words,
                 const std::vector<std::string>& classes) {
    // Both lists must be equally long, since the length of the words list alone controls the
    // copying.
    const int count = std::min<int>(static_cast<int>(words.size()), kWordCells);
    for (int i = 0; i < count; ++i) {
        s.sentenceWords[i] = words[i];
        s.sentenceClasses[i] = classes[i];
    }
    // An empty sentence and a one-word sentence both have last index 0; an empty cell 0 tells them
    // apart.
    s.lastSentenceIndex = count > 0 ? count - 1 : 0;
    clearSentenceFrom(s, count);
}

// Pads an item number to three digits so that it fills a fixed width in the command code: 7 gives
// "007" and 0 gives "000". A number above 999 is not cut and takes more room.
std::string threeDigits(int item) {
    std::string digits = std::to_string(item < 0 ? -item : item);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

// Builds the text and word range of an object from its noun backwards. In "take the brass lamp"
// the noun is at 3, "brass" and "the" are put in front, and the range becomes 1 to 3.
// resolveObjects later reads nouns and adjectives from that range.
void addOneNounObject(ParserState& s, int k, int position) {
    s.objectHead[k] = position;
    s.objectStart[k] = position;
    std::string text = s.sentenceWords[position];
    // Articles and adjectives in front of the noun, at most five words back.
    for (int j = position - 1; j >= 0 && j >= position - 5; --j) {
        const std::string_view c = sentenceClass(s, j);
        if (isAnyOf(c, {kClassVerb, kClassAdverb, kClassPreposition, kClassParticle})) break;
        if (isAnyOf(c, {kClassAdjective, kClassDeterminer})) {
            text = s.sentenceWords[j] + " " + text;
            --s.objectStart[k];
        }
    }
    s.objectTexts[k] = std::move(text);
}

// Unlike the one-noun case, words of other classes are kept, so the first noun falls inside the
// range. "take the box of matches" gives the text "the box of matches" with range 1 to 4.
void addTwoNounObject(ParserState& s, int k, int secondPosition) {
    s.objectHead[k] = secondPosition;
    s.objectStart[k] = secondPosition;
    std::string text = s.sentenceWords[secondPosition];
    // Everything back to the verb, at most ten words: the first noun and one
    // preposition among them ("the box of matches").
    bool prepositionTaken = false;
    for (int j = secondPosition - 1; j >= 0 && j >= secondPosition - 10; --j) {
        const std::string_view c = sentenceClass(s, j);
        if (isAnyOf(c, {kClassVerb, kClassAdverb, kClassParticle})) break;
        if (equalsNoCase(c, kClassPreposition)) {
            // A second preposition belongs to something before this object, so the walk back stops
            // there.
            if (prepositionTaken) break;
            prepositionTaken = true;
        }
        text = s.sentenceWords[j] + " " + text;
        --s.objectStart[k];
    }
    s.objectTexts[k] = std::move(text);
}

} // namespace

// Copies words into the sentence up to the first conjunction and leaves the rest as text for the
// next clause. "take lamp and go north" gives the sentence "take lamp" and the pending input "go
// north". Later conjunctions stay in the pending text and split it when it is analysed in turn.
void splitAtConjunction(ParserState& s) {
    s.sentenceText.clear();
    s.pendingInput.clear();
    s.lastSentenceIndex = 0;
    // Cells of an earlier clause are no part of this sentence.
    clearSentenceFrom(s, 0);
    const int last = std::min(s.lastWordIndex, kWordCells - 1);
    for (int i = 0; i <= last; ++i) {
        if (equalsNoCase(s.wordClasses[i], kClassConjunction)) {
            for (int j = i + 1; j <= last; ++j) {
                if (j > i + 1) s.pendingInput += ' ';
                s.pendingInput += s.words[j];
            }
            break;
        }
        s.sentenceWords[i] = s.words[i];
        s.sentenceClasses[i] = s.wordClasses[i];
        s.sentenceText += s.words[i];
        // The space and the index move on only if another word of this clause follows, so the text
        // has no trailing space and the index ends on the last copied word.
        if (i < last && !equalsNoCase(s.wordClasses[i + 1], kClassConjunction)) {
            s.sentenceText += ' ';
            ++s.lastSentenceIndex;
        }
    }
}

// Rewrites "use key to open door" as "open door with key": the action after "to" becomes the main
// clause and the tool follows it. "use" itself is dropped. sentenceText is not touched and keeps
// the typed order.
void rearrangeUseTo(ParserState& s) {
    if (!equalsNoCase(s.sentenceWords[0], "use")) return;
    const int last = s.lastSentenceIndex;
    int to = -1;
    for (int i = 1; i <= last; ++i)
        if (equalsNoCase(s.sentenceWords[i], "to")) {
            to = i;
            break;
        }
    if (to < 0) return;
    std::vector<std::string> words, classes;
    for (int i = to + 1; i <= last; ++i) {
        words.push_back(s.sentenceWords[i]);
        classes.push_back(s.sentenceClasses[i]);
    }
    words.emplace_back("with");
    classes.emplace_back(kClassPreposition);
    for (int i = 1; i < to; ++i) {
        words.push_back(s.sentenceWords[i]);
        classes.push_back(s.sentenceClasses[i]);
    }
    setSentence(s, words, classes);
}

// Rewrites "give troll the lamp" as "give the lamp to troll", so that the thing given becomes the
// first object and the receiver the second.
void rearrangeGiveTo(ParserState& s) {
    const std::string& first = s.sentenceWords[0];
    if (!equalsNoCase(first, "offer") && !equalsNoCase(first, "show") &&
        !equalsNoCase(first, "give"))
        return;
    const int last = s.lastSentenceIndex;
    if (last + 1 < 4) return;
    // A "to" from the third word on means the sentence already has the standard order.
    for (int i = 2; i <= last; ++i)
        if (equalsNoCase(s.sentenceWords[i], "to")) return;
    int d = -1;
    // The search starts at the third word because a determiner in the second belongs to the
    // receiver: in "give the troll the lamp" the split falls at word 3, giving "give the lamp to
    // the troll".
    for (int i = 2; i <= last; ++i)
        if (equalsNoCase(s.sentenceClasses[i], kClassDeterminer)) {
            d = i;
            break;
        }
    if (d < 0) return;
    std::vector<std::string> words{s.sentenceWords[0]}, classes{s.sentenceClasses[0]};
    for (int i = d; i <= last; ++i) {
        words.push_back(s.sentenceWords[i]);
        classes.push_back(s.sentenceClasses[i]);
    }
    words.emplace_back("to");
    classes.emplace_back(kClassPreposition);
    for (int i = 1; i < d; ++i) {
        words.push_back(s.sentenceWords[i]);
        classes.push_back(s.sentenceClasses[i]);
    }
    // The sentence grows by one word; a command has at most 29 words, so the
    // 31 cells always hold it.
    setSentence(s, words, classes);
}

// Tells whether two neighbouring nouns name one thing. Both must occur somewhere in the record of
// the same item, in either order, and that item must be marked as having two nouns.
bool isTwoNounObject(const World& world, std::string_view first, std::string_view second) {
    const int count =
        std::min<int>(world.state.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
    for (int item = 1; item <= count; ++item) {
        const std::string& record = world.itemRecords[item];
        if (world.itemWordsOf(item).twoNouns && containsNoCase(record, first) &&
            containsNoCase(record, second))
            return true;
    }
    return false;
}

void findVerbAndObjects(ParserState& s, const World& world) {
    // Index 0 can also be the real position of the verb, so an empty verbWord is what shows that
    // no verb was found.
    s.verbIndex = 0;
    s.prepIndex = 0;
    s.prepWord.clear();
    s.verbWord.clear();
    s.particle.clear();
    for (int k = 1; k <= kMaxObjects; ++k) {
        s.objectTexts[k].clear();
        s.objectStart[k] = 0;
        s.objectHead[k] = 0;
    }
    const int last = s.lastSentenceIndex;

    // Verb and particle; the last verb of the sentence wins.
    for (int v = 0; v <= last; ++v) {
        if (!equalsNoCase(s.sentenceClasses[v], kClassVerb)) continue;
        s.verbIndex = v;
        s.verbWord = s.sentenceWords[v];
        // Reclassing the word as a particle makes it part of the verb phrase and keeps it from
        // being taken later for the preposition between two objects.
        if (equalsNoCase(sentenceClass(s, v + 1), kClassPreposition)) {
            s.particle = s.sentenceWords[v + 1];
            s.sentenceClasses[v + 1] = kClassParticle;
        }
        if (equalsNoCase(sentenceClass(s, v + 2), kClassPreposition) &&
            equalsNoCase(sentenceClass(s, v + 1), kClassParticle)) {
            s.particle = s.sentenceWords[v + 1] + s.sentenceWords[v + 2]; // "out" "of" -> "outof"
            s.sentenceClasses[v + 2] = kClassParticle;
        }
        if (equalsNoCase(sentenceClass(s, last), kClassPreposition)) {
            s.particle = s.sentenceWords[last]; // "pick lamp up"
            s.sentenceClasses[last] = kClassParticle;
        }
        // A preposition with no noun phrase behind it goes with the verb. In "put lamp in box" the
        // word "in" is followed by a noun and stays a preposition.
        for (int p = v; p <= last; ++p) {
            if (equalsNoCase(sentenceClass(s, p), kClassPreposition) &&
                !isAnyOf(sentenceClass(s, p + 1),
                         {kClassDeterminer, kClassNoun, kClassAdjective, kClassPronoun})) {
                s.particle = s.sentenceWords[p];
                s.sentenceClasses[p] = kClassParticle;
            }
        }
    }

    // Nouns and pronouns.  The list holds five; a sixth and later noun is
    // ignored and takes no part in the objects.
    s.nounCount = 0;
    for (int p = 0; p <= last; ++p) {
        if (!isAnyOf(s.sentenceClasses[p], {kClassNoun, kClassPronoun})) continue;
        if (s.nounCount == kMaxNouns) break;
        ++s.nounCount;
        s.nounPositions[s.nounCount] = p;
        s.nounWords[s.nounCount] = s.sentenceWords[p];
    }
    // Entries of a longer earlier clause would otherwise remain behind the current ones.
    for (int n = s.nounCount + 1; n <= kMaxNouns; ++n) {
        s.nounPositions[n] = 0;
        s.nounWords[n].clear();
    }

    // Objects: one noun each, or two nouns that an item names together.
    s.nounsUsed = 0;
    s.objectCount = 0;
    // Without a verb no objects are built, although the nouns have been listed.
    while (s.nounsUsed < s.nounCount && !s.verbWord.empty()) {
        const int next = s.nounsUsed + 1;
        const int k = s.objectCount + 1;
        int used = 1;
        if (s.nounCount - s.nounsUsed >= 2) {
            const int p1 = s.nounPositions[next];
            const int p2 = s.nounPositions[next + 1];
            // Pronouns stand for a whole object by themselves, so they are not paired with a noun.
            if (!equalsNoCase(s.sentenceClasses[p1], kClassPronoun) &&
                !equalsNoCase(s.sentenceClasses[p2], kClassPronoun) &&
                isTwoNounObject(world, s.sentenceWords[p1], s.sentenceWords[p2]))
                used = 2;
        }
        // Objects after the third are counted but not kept.
        if (k <= kMaxObjects) {
            if (used == 2)
                addTwoNounObject(s, k, s.nounPositions[next + 1]);
            else
                addOneNounObject(s, k, s.nounPositions[next]);
        }
        ++s.objectCount;
        s.nounsUsed += used;
    }

    // The preposition between the first two objects; the last one wins.
    if (!s.objectTexts[1].empty() && !s.objectTexts[2].empty()) {
        // In "put lamp in box" the scan runs from word 1 to word 3 and finds "in" at 2. The cell
        // at objectHead[1] holds a noun, so a preposition found here has an index above 0, and 0
        // can stand for none.
        for (int p = s.objectHead[1]; p <= s.objectStart[2] && p <= last; ++p) {
            if (equalsNoCase(s.sentenceClasses[p], kClassPreposition)) {
                s.prepIndex = p;
                s.prepWord = s.sentenceWords[p];
            }
        }
    }
}

void lookUpVerb(ParserState& s, const World& world, const Lexicon& lexicon) {
    s.verbPhrase = s.particle.empty() ? s.verbWord : s.verbWord + " " + s.particle;
    s.canonicalWord.clear();
    if (auto match = lexicon.lookUpVerb(s.verbPhrase)) {
        s.verbNumber = match->verbNumber;
        s.canonicalWord = match->head;
    } else {
        // Resolution still goes ahead for an unknown verb. Its number 399 lies in the range that
        // looks among carried things first.
        s.verbNumber = kVerbUnknown;
    }
    s.prepNumber = s.prepIndex == 0 ? 0 : lexicon.prepositionNumber(s.prepWord);

    // The verb number must be set before this call, because it decides the search order.
    // Remembering comes second, so that a pronoun in this clause still refers to the objects of
    // the previous one.
    resolveObjects(s, world, lexicon);
    rememberObjects(s, world);
}

// Joins the numbers into one string of digits. Verb 301 with items 7 and 12 and preposition 4
// gives "30100704012": the verb, "007", "04", "012". An unresolved object appears as "000".
void buildCommandCode(ParserState& s) {
    // The wider type keeps the negation from overflowing for the smallest int.
    const std::string verbDigits =
        std::to_string(s.verbNumber < 0 ? -static_cast<long long>(s.verbNumber) : s.verbNumber);
    s.commandCode = verbDigits;
    s.codeTrace = verbDigits;
    const int objects = std::min(s.objectCount, kMaxObjects);
    for (int k = 1; k <= objects; ++k) {
        s.commandCode += threeDigits(s.objectItems[k]);
        s.codeTrace += " " + std::to_string(s.objectItems[k]) + "(" + s.objectScope[k] + ")";
        // The preposition goes between the items only when there are exactly two objects; with one
        // or three it is left out of both strings.
        if (k == 1 && objects == 2 && s.prepNumber >= 1) {
            const std::string prep = std::to_string(s.prepNumber);
            s.commandCode += s.prepNumber <= 9 ? "0" + prep : prep;
            s.codeTrace += " " + prep;
        }
    }
}

// Collects numbered words with their classes, the verb phrase, the first two object texts and both
// code strings in one line. A third object shows up only through its number and scope in the
// codes.
void buildParseTrace(ParserState& s) {
    std::string trace;
    for (int i = 0; i <= s.lastSentenceIndex && i < kWordCells; ++i)
        trace +=
            " " + std::to_string(i) + "-" + s.sentenceWords[i] + " " + s.sentenceClasses[i] + " / ";
    trace += "!p/!i" + s.verbPhrase + "i! / !i" + s.objectTexts[1] + "i!";
    if (!s.objectTexts[2].empty()) trace += " / " + s.prepWord + " / !i" + s.objectTexts[2] + "i!";
    trace += "!p" + s.commandCode + "  >" + s.codeTrace + "<!p";
    s.parseTrace = std::move(trace);
}

// Both rearrangements must come before findVerbAndObjects, whose recorded positions would
// otherwise point at moved words. The code needs the items from lookUpVerb, and the trace needs
// the finished code.
void analyseSentence(ParserState& s, const World& world, const Lexicon& lexicon) {
    splitAtConjunction(s);
    rearrangeUseTo(s);
    rearrangeGiveTo(s);
    findVerbAndObjects(s, world);
    lookUpVerb(s, world, lexicon);
    buildCommandCode(s);
    buildParseTrace(s);
}

} // namespace qb
