// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/word_classes.h"

#include "common/text.h"

#include <initializer_list>

namespace qb {
namespace {

// Gives each word of a command one class, in passes over the same index range. classifyWords runs
// the passes: vocabulary look-up, abbreviations, the "ly" ending, the neighbour rules, expansion,
// and a default for what is still open. The rule sets behind applyNeighbourRules see only the
// class array and write each result straight back, so a word further right is judged by what was
// just settled to its left. Between the passes an abbreviation is remembered by a mark at the end
// of the word itself, which has to stay there until the expansion takes it off.
constexpr const char* kVerbOrNoun = "?*vb*n";
constexpr const char* kVerbOrAdjective = "?*vb*adj";
constexpr const char* kNounOrAdjective = "?*n*adj";
// The length of two is repeated as a number where the mark is taken off again, so a longer or
// shorter mark needs those places changed too.
constexpr const char* kAbbreviationMark = "..";

bool isAnyOf(std::string_view wordClass, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (equalsNoCase(wordClass, name)) return true;
    return false;
}

// The neighbourhood of one position while the rules sweep.
struct Neighbours {
    // A reference, not a copy: a class changed during the sweep shows in the next look at a
    // neighbour.
    const std::array<std::string, kWordCells>& classes;
    int last;
    int at;

    std::string_view classAt(int i) const {
        // Beyond either end of the command the class reads as empty, so the rules may ask for
        // neighbours of the first and last word without a bounds check of their own.
        if (i < 0 || i > last) return {};
        return classes[i];
    }
    std::string_view next() const { return classAt(at + 1); }
    std::string_view previous() const { return classAt(at - 1); }
    std::string_view beforePrevious() const { return classAt(at - 2); }
    bool first() const { return at == 0; }
    bool isLast() const { return at == last; }
    // This is the first word, or the second after an adverb.
    bool opensCommand() const {
        return at == 0 || (at == 1 && equalsNoCase(classes[0], kClassAdverb));
    }
    // A list item after a conjunction that ends the command or the list.
    bool endsList() const {
        // In "lamp and oil" the word at 2 has a conjunction before it, a noun before that and
        // nothing after it, so it ends the list.
        return at >= 2 && equalsNoCase(previous(), kClassConjunction) &&
               isAnyOf(beforePrevious(), {kClassNoun, kClassConjunction}) &&
               (equalsNoCase(next(), kClassConjunction) || isLast());
    }
};

// Settles words that can be a verb or a noun. The tests are not exclusive: each one that fits
// overwrites the result of those above it, so their order is their priority. A word that fits none
// keeps its open class for the next round.
void ruleSetA(std::array<std::string, kWordCells>& classes, int last) {
    for (int i = 0; i <= last; ++i) {
        if (!equalsNoCase(classes[i], kVerbOrNoun)) continue;
        Neighbours n{classes, last, i};
        std::string result = classes[i];
        if (isAnyOf(n.next(), {kClassConjunction, kClassPreposition}) || n.isLast())
            result = kClassNoun; // A1
        if (!n.first() && isAnyOf(n.previous(), {kClassDeterminer, kClassAdjective,
                                                 kClassPreposition, kClassVerb}))
            result = kClassNoun; // A2
        if (!n.first() && equalsNoCase(n.previous(), kClassNoun)) {
            result = kClassNoun; // A3: "oil lamp" read as one thing
            // The one rule that also changes a neighbour: a noun and an open word become an
            // adjective and a noun, the same form that rule set E gives a run of nouns.
            classes[i - 1] = kClassAdjective;
        }
        if (isAnyOf(n.next(), {kClassDeterminer, kClassAdjective, kClassPronoun, kClassNoun}))
            result = kClassVerb;                   // A4
        if (n.endsList()) result = kClassNoun;     // A5
        // Has to come last: a command of a single open word is also the last word, so A1 makes it
        // a noun first and this turns it into the verb.
        if (n.opensCommand()) result = kClassVerb; // A6
        classes[i] = result;
    }
}

// The scheme of set A for words that can be a verb or an adjective, again with the last fitting
// rule winning.
void ruleSetB(std::array<std::string, kWordCells>& classes, int last) {
    for (int i = 0; i <= last; ++i) {
        if (!equalsNoCase(classes[i], kVerbOrAdjective)) continue;
        Neighbours n{classes, last, i};
        std::string result = classes[i];
        if (!n.first() && isAnyOf(n.previous(), {kClassDeterminer, kClassAdjective,
                                                 kClassPreposition, kClassVerb}))
            result = kClassAdjective; // B1
        // A following noun is not in this list, unlike in A4, because an adjective stands before a
        // noun as readily as a verb does.
        if (isAnyOf(n.next(), {kClassDeterminer, kClassAdjective, kClassPronoun}))
            result = kClassVerb;                    // B2
        if (n.endsList()) result = kClassAdjective; // B3
        if (n.opensCommand()) result = kClassVerb;  // B4
        classes[i] = result;
    }
}

// Looks only to the right. The two rules ask for different classes of the next word, and the last
// word has none, so they never both fit and their order does not matter.
void ruleSetC(std::array<std::string, kWordCells>& classes, int last) {
    for (int i = 0; i <= last; ++i) {
        if (!equalsNoCase(classes[i], kNounOrAdjective)) continue;
        Neighbours n{classes, last, i};
        std::string result = classes[i];
        if (isAnyOf(n.next(), {kClassConjunction, kClassPreposition}) || n.isLast())
            result = kClassNoun;                                                        // C1
        if (isAnyOf(n.next(), {kClassAdjective, kClassNoun})) result = kClassAdjective; // C2
        classes[i] = result;
    }
}

void ruleSetD(std::array<std::string, kWordCells>& classes, int last) {
    for (int i = 0; i <= last; ++i) {
        // Compares with case and accepts further text after the unknown class, while the other
        // sets compare the whole class and ignore case.
        if (!classes[i].starts_with(kClassUnknown)) continue;
        Neighbours n{classes, last, i};
        std::string result = classes[i];
        const bool phraseFollows =
            isAnyOf(n.next(), {kClassDeterminer, kClassAdjective, kClassPronoun, kClassNoun});
        if (phraseFollows) result = kClassVerb; // D1
        // Narrows D1: for noun, unknown word, determiner the result goes from verb to preposition.
        if (!n.first() && phraseFollows && isAnyOf(n.previous(), {kClassPronoun, kClassNoun}))
            result = kClassPreposition; // D2
        if (isAnyOf(n.next(), {kClassConjunction, kClassPreposition}) || n.isLast())
            result = kClassNoun; // D3
        if (!n.first() && isAnyOf(n.previous(), {kClassDeterminer, kClassAdjective,
                                                 kClassPreposition, kClassVerb}))
            result = kClassNoun; // D4
        // An adjective to the left is left out here. For adjective, unknown word, noun the result
        // stays the noun of D4, and set E then makes it an adjective because a noun follows.
        const bool opener =
            !n.first() && isAnyOf(n.previous(), {kClassDeterminer, kClassVerb, kClassPreposition});
        // Corrects D4 when the phrase goes on: for determiner, unknown word, noun the result runs
        // from verb (D1) to noun (D4) to adjective.
        if (opener && equalsNoCase(n.next(), kClassNoun)) result = kClassAdjective;      // D5
        if (opener && equalsNoCase(n.next(), kClassAdjective)) result = kClassAdjective; // D6
        if (n.opensCommand()) result = kClassVerb;                                       // D7
        classes[i] = result;
    }
}

void ruleSetE(std::array<std::string, kWordCells>& classes, int last) {
    // In a run of nouns every noun but the last becomes an adjective.
    for (int i = 0; i <= last; ++i) {
        if (!equalsNoCase(classes[i], kClassNoun)) continue;
        // Going from left to right, the next class is read before it is changed itself, so three
        // nouns in a row become adjective, adjective, noun.
        if (i + 1 <= last && equalsNoCase(classes[i + 1], kClassNoun)) classes[i] = kClassAdjective;
    }
}

} // namespace

bool isClass(std::string_view wordClass, std::string_view name) {
    return equalsNoCase(wordClass, name);
}

void applyNeighbourRules(std::array<std::string, kWordCells>& classes, int last) {
    if (last >= kWordCells) last = kWordCells - 1;
    // The second round uses what the first settled late. With an unknown word, a verb-or-noun and
    // an adverb, set A finds no rule for the second word at first; set D then makes the first word
    // a verb, and in the next round A2 reads the second as a noun.
    for (int round = 0; round < 2; ++round) {
        ruleSetA(classes, last);
        ruleSetB(classes, last);
        ruleSetC(classes, last);
        ruleSetD(classes, last);
        ruleSetE(classes, last);
    }
}

void classifyWords(ParserState& state, const Lexicon& lexicon) {
    const int last = std::min(state.lastWordIndex, kWordCells - 1);
    auto& words = state.words;
    auto& classes = state.wordClasses;

    // Step 1: exact look-up (a final full stop does not count).
    for (int i = 0; i <= last; ++i) {
        // The test for an empty word comes first because back() must not be called on an empty
        // string.
        if (!words[i].empty() && words[i].back() == '.') words[i].pop_back();
        classes[i] = lexicon.exactClass(words[i]);
        if (classes[i].empty()) classes[i] = kClassUnknown;
    }

    // Step 2: unknown words of three or more letters are tried as
    // abbreviations, and marked as such whether or not a line fits.
    for (int i = 0; i <= last; ++i) {
        // The length is taken before the mark is added: "ab" is left alone, "abc" becomes "abc..".
        if (classes[i] != kClassUnknown || words[i].size() <= 2) continue;
        if (auto prefixed = lexicon.prefixClass(words[i])) classes[i] = *prefixed;
        words[i] += kAbbreviationMark;
    }

    // Step 3: unknown words ending in "ly" are adverbs.
    for (int i = 0; i <= last; ++i) {
        if (classes[i] != kClassUnknown) continue;
        std::string_view word = words[i];
        // Only the view is shortened, so "quickly.." is tested as "quickly" while the word keeps
        // its mark for step 5.
        if (word.ends_with(kAbbreviationMark)) word.remove_suffix(2);
        if (endsWithNoCase(word, "ly")) classes[i] = kClassAdverb;
    }

    // Step 4: the neighbour rules.
    applyNeighbourRules(classes, last);

    // Step 5: abbreviations settled to one class become the vocabulary word.
    for (int i = 0; i <= last; ++i) {
        if (!words[i].ends_with(kAbbreviationMark)) continue;
        words[i].resize(words[i].size() - 2);
        // The look-up takes the settled class along with the short form, which is why the
        // expansion waits until the neighbour rules have run.
        words[i] = lexicon.expandAbbreviation(words[i], classes[i]);
    }

    // Step 6: a noun-or-adjective left open is a noun.
    for (int i = 0; i <= last; ++i)
        if (equalsNoCase(classes[i], kNounOrAdjective)) classes[i] = kClassNoun;
}

} // namespace qb
