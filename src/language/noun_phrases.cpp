// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/noun_phrases.h"

#include "common/text.h"

#include <optional>
#include <vector>

namespace qb {
namespace {

// Turns the objects of a clause into item numbers with a scope. resolveObjects gathers the items
// that answer to an object's nouns, strikes out those that fail an adjective, lets a pronoun bring
// back an item of the previous clause, and then tries up to five scope passes until one takes
// something. chooseObjectItem settles on one match or reports ambiguity. The candidate and match
// lists in ParserState are reused from object to object. The verb number and the objects' word
// ranges must be set first, and rememberObjects must run last, since it overwrites the items that
// pronouns refer to.
int itemCountOf(const World& world) {
    // Items are numbered from 1 and record 0 is not one, so 10 records allow items 1 to 9 whatever
    // the state claims. Without records the result is -1, and loops starting at 1 do nothing.
    return std::min<int>(world.state.itemCount, static_cast<int>(world.itemRecords.size()) - 1);
}

enum class Place { Room, Carried, Worn, Elsewhere, NeverSeen };

bool isAt(const World& world, int item, Place place) {
    const int location = world.state.itemLocation[item];
    const int room = world.state.currentRoom;
    switch (place) {
    case Place::Room:
        return location == room;
    case Place::Carried:
        return location == kCarried;
    case Place::Worn:
        return location == kWorn;
    case Place::Elsewhere:
        // Items not yet mentioned are left out here and get the NeverSeen row instead, which
        // ignores location. Such an item can still match by Room, Carried or Worn in an earlier
        // pass.
        return location != room && location != kCarried && location != kWorn &&
               world.state.itemUnseen[item] != kNeverMentioned;
    case Place::NeverSeen:
        return world.state.itemUnseen[item] == kNeverMentioned;
    }
    return false;
}

struct PassRow {
    Place place;
    const char* scope;
};

// The rows of one scope pass for object k and verb v, in the order they are
// tested for each candidate.
std::vector<PassRow> passRows(int pass, int k, int v) {
    std::vector<PassRow> rows;
    // The second and third objects are searched in one fixed order, carried things first, whatever
    // the verb is.
    if (k > 1) {
        static const PassRow other[] = {{Place::Carried, kScopeInventory},
                                        {Place::Room, kScopeHere},
                                        {Place::Worn, kScopeWorn},
                                        {Place::Elsewhere, kScopeElsewhere},
                                        {Place::NeverSeen, kScopeNotFound}};
        if (pass >= 1 && pass <= 5) rows.push_back(other[pass - 1]);
        return rows;
    }
    // For the first object the verb sets the order: 150 looks in the room, then among carried,
    // then worn things, while 250 looks among carried things, then the room, then worn things. A
    // pass may have no rows, as pass 1 for verb 850, and the search then moves on to the next.
    switch (pass) {
    case 1:
        if (kTakingVerbs.holds(v)) rows.push_back({Place::Room, kScopeHere});
        if (kCarriedFirstVerbs.holds(v)) rows.push_back({Place::Carried, kScopeInventory});
        if (kTakingOffVerbs.holds(v)) rows.push_back({Place::Worn, kScopeWorn});
        break;
    case 2:
        if (kTakingVerbs.holds(v)) rows.push_back({Place::Carried, kScopeInventory});
        // This test has no upper end, so verbs from 701 to 799 get both the room and the carried
        // things in pass 2.
        if (v >= kCarriedFirstVerbs.first) rows.push_back({Place::Room, kScopeHere});
        if (kTakingOffVerbs.holds(v)) rows.push_back({Place::Carried, kScopeInventory});
        break;
    case 3:
        if (kTakingVerbs.holds(v)) rows.push_back({Place::Worn, kScopeWorn});
        if (v >= kCarriedFirstVerbs.first) rows.push_back({Place::Worn, kScopeWorn});
        if (kTakingOffVerbs.holds(v)) rows.push_back({Place::Room, kScopeHere});
        break;
    case 4:
        rows.push_back({Place::Elsewhere, kScopeElsewhere});
        break;
    case 5:
        rows.push_back({Place::NeverSeen, kScopeNotFound});
        break;
    }
    return rows;
}

void appendCandidate(ParserState& s, int item) {
    // The limit of 20 leaves one cell of the 21 for the closing 0 written below. Duplicates are
    // kept: an item that answers to two nouns of the phrase is entered twice.
    if (s.candidateCount >= kMaxCandidates) return; // the list is full
    s.candidateItems[s.candidateCount] = item;
    s.candidateValid[s.candidateCount] = 1;
    ++s.candidateCount;
    s.candidateItems[s.candidateCount] = 0;
}

// One scope pass: every valid candidate that fits a row is taken.  Returns
// whether anything was taken.
bool runPass(ParserState& s, const World& world, int k, const std::vector<PassRow>& rows) {
    bool took = false;
    // Matches are added behind those already in the list, which lets a second call extend the
    // result of the first. The scope is overwritten by each match, so it tells where the last one
    // was found.
    for (int c = 0; c < s.candidateCount; ++c) {
        if (s.candidateValid[c] != 1) continue;
        const int item = s.candidateItems[c];
        // A referent 0 (or any number without an item) matches no item.
        if (item < 1 || item > itemCountOf(world)) continue;
        for (const PassRow& row : rows) {
            if (!isAt(world, item, row.place)) continue;
            if (s.matchedCount >= kMatchCells) continue; // the list is full
            s.matchedItems[s.matchedCount++] = item;
            s.objectFound[k] = 1;
            s.objectScope[k] = row.scope;
            took = true;
        }
    }
    return took;
}

} // namespace

std::optional<std::string> canonicalNoun(const Lexicon& lexicon, std::string_view word) {
    // The word's own entry goes first, so a noun that merely ends in "s" is not cut down when the
    // lexicon knows it as it stands.
    if (auto found = lexicon.canonicalForm(word, kClassNoun)) return found;
    if (endsWithNoCase(word, "s")) return lexicon.canonicalForm(singularOf(word), kClassNoun);
    return std::nullopt;
}

bool isPronounWord(std::string_view text) {
    for (const char* pronoun : {"them", "it", "him", "her", "there"})
        if (equalsNoCase(text, pronoun)) return true;
    return false;
}

std::string singularOf(std::string_view word) {
    std::string w(word);
    // "berries" loses three letters and gains a "y", giving "berry". This must come before the
    // final rule, which would leave "berrie".
    if (endsWithNoCase(w, "ies")) return w.substr(0, w.size() - 3) + "y";
    // These endings lose two letters: "boxes" becomes "box" and "torches" becomes "torch".
    for (const char* ending : {"sses", "xes", "oes", "ches", "shes"})
        if (endsWithNoCase(w, ending)) return w.substr(0, w.size() - 2);
    // The last letter goes whatever it is, so callers check for a final "s" first, as
    // canonicalNoun does.
    return w.empty() ? w : w.substr(0, w.size() - 1);
}

void resolvePronoun(ParserState& s, const World& world, int k) {
    // "there" is treated as "it" from here on, and the object's text itself is changed, so later
    // readers of objectTexts see "it" too.
    if (equalsNoCase(s.objectTexts[k], "there")) s.objectTexts[k] = "it";
    const std::string& text = s.objectTexts[k];
    const int first = s.lastObjectItems[1];
    const int second = s.lastObjectItems[2];
    auto fits = [&](int item) {
        const bool known = item >= 1 && item <= itemCountOf(world);
        const bool plural = known && world.item(item).plural;
        const ItemWords none;
        const ItemWords& words = known ? world.itemWordsOf(item) : none;
        if (equalsNoCase(text, "him")) return !plural && words.male;
        if (equalsNoCase(text, "her")) return !plural && words.female;
        // "them" needs a known plural item, so a referent of 0 fails here.
        if (equalsNoCase(text, "them")) return plural;
        return !plural && !words.isPerson(); // it
    };
    int referent;
    // The first object of the previous clause is preferred to the second; the third is not
    // considered.
    if (fits(first)) {
        referent = first;
    } else if (fits(second)) {
        referent = second;
    } else {
        // resolveObjects looks for this scope and skips the scope passes when it is set, which
        // leaves the object without an item.
        s.objectScope[k] = kScopeUnclearPronoun;
        s.candidateCount = 0;
        return;
    }
    // A referent 0 (no such object last time) stands as a candidate that
    // matches no item.
    s.candidateItems[0] = referent;
    s.candidateValid[0] = 1;
    s.candidateCount = 1;
    s.candidateItems[1] = 0;
}

void chooseObjectItem(ParserState& s, int k) {
    // Only the first two matches are compared: an item matched twice through
    // two nouns stands twice in a row.
    s.objectAmbiguous[k] = s.matchedCount > 1 && s.matchedItems[0] != s.matchedItems[1] ? 1 : 0;
    // With matches 7 and 9 the object is ambiguous and gets item 0, but the go-to verb still takes
    // 7. Matches 7 and 7 simply give 7.
    if (s.objectAmbiguous[k] == 0 || s.verbNumber == kVerbGoTo)
        s.objectItems[k] = s.matchedCount > 0 ? s.matchedItems[0] : 0;
    else
        s.objectItems[k] = 0;
}

void resolveObjects(ParserState& s, const World& world, const Lexicon& lexicon) {
    // Cell 0 tells a pronoun whether there is something to refer to. When the first object is a
    // pronoun the cell must survive from the previous clause; otherwise it is reset, also for a
    // clause with no objects.
    if (!isPronounWord(s.objectTexts[1])) s.candidateItems[0] = 0;
    if (s.objectCount > kMaxObjects) s.objectCount = kMaxObjects;
    // Objects the clause does not have resolve to nothing.
    for (int k = s.objectCount + 1; k <= kMaxObjects; ++k) {
        s.objectItems[k] = 0;
        s.objectFound[k] = 0;
        s.objectAmbiguous[k] = 0;
    }
    const int items = itemCountOf(world);
    const int v = s.verbNumber;

    for (int k = 1; k <= s.objectCount; ++k) {
        // An unclear-pronoun scope left over from before would make the scope passes below be
        // skipped.
        s.objectScope[k].clear();
        const int start = std::max(0, s.objectStart[k]);
        const int head = std::min(s.objectHead[k], kWordCells - 1);
        const bool pronoun = isPronounWord(s.objectTexts[k]);

        // Nouns: the canonical form found for one noun word stays in force
        // for the following words and items.
        s.canonicalWord.clear();
        // Only the count is reset. Cell 0 keeps its value, because the pronoun test further down
        // reads it.
        s.candidateCount = 0;
        // The look-ups are done once here, so that the loop over the items does not repeat them
        // for each item.
        std::vector<std::optional<std::string>> nounForms;
        for (int p = start; p <= head; ++p)
            if (equalsNoCase(s.sentenceClasses[p], kClassNoun))
                nounForms.push_back(canonicalNoun(lexicon, s.sentenceWords[p]));
        bool nounKnown = false;
        for (const auto& form : nounForms)
            nounKnown = nounKnown || form.has_value();
        if (!nounForms.empty()) {
            for (int item = 1; item <= items; ++item) {
                const ItemWords& words = world.itemWordsOf(item);
                for (const auto& form : nounForms) {
                    // A noun without a form does not clear canonicalWord, so the item is tested
                    // against the last form found, even one set while testing the previous item.
                    if (form) s.canonicalWord = *form;
                    if (words.answersToNoun(s.canonicalWord)) appendCandidate(s, item);
                }
            }
        }

        // Adjectives narrow the candidates.
        for (int c = 0; c < s.candidateCount; ++c) {
            s.candidateValid[c] = 1;
            // Starting afresh keeps the last adjective of one candidate from being used on the
            // next.
            s.canonicalWord.clear();
            const int item = s.candidateItems[c];
            const bool known = item >= 1 && item <= items;
            const ItemWords none;
            const ItemWords& words = known ? world.itemWordsOf(item) : none;
            static const std::string noName;
            const std::string& name = known ? world.item(item).names.indefiniteName : noName;
            for (int p = start; p <= head; ++p) {
                if (!equalsNoCase(s.sentenceClasses[p], kClassAdjective)) continue;
                const std::string& adjective = s.sentenceWords[p];
                if (auto form = lexicon.canonicalForm(adjective, kClassAdjective))
                    s.canonicalWord = *form;
                // An adjective passes through the item's adjective list or as a piece of its
                // indefinite name, in canonical or typed form. One failing adjective is enough to
                // rule the candidate out.
                const bool passes = words.hasAdjective(s.canonicalWord) ||
                                    containsNoCase(name, s.canonicalWord) ||
                                    containsNoCase(name, adjective);
                if (!passes) s.candidateValid[c] = 0;
            }
        }

        // Pronouns refer back to the previous objects.
        if (pronoun) {
            if (s.candidateItems[0] != 0)
                resolvePronoun(s, world, k);
            else
                s.objectScope[k] = kScopeUnclearPronoun;
        }

        s.objectItems[k] = 0;
        s.objectFound[k] = 0;
        s.objectAmbiguous[k] = 0;
        s.matchedCount = 0;

        // Scope passes: the verb decides where to look first.
        if (s.objectScope[k] != kScopeUnclearPronoun) {
            bool took = false;
            // The first pass that takes something ends the search, so a nearer match hides those
            // of later passes.
            for (int pass = 1; pass <= 5 && !took; ++pass) {
                took = runPass(s, world, k, passRows(pass, k, v));
                // With verb 401, a carried item 7 and an item 9 in the room both enter the list
                // when both fit the words, which makes the object ambiguous.
                if (pass == 1 && took && k == 1 && kRoomTooVerbs.holds(v))
                    runPass(s, world, k, {{Place::Room, kScopeHere}}); // pass 1b
            }
        }

        chooseObjectItem(s, k);

        // An object whose nouns the vocabulary lacks names nothing.
        const bool headIsPronoun = equalsNoCase(s.sentenceClasses[head], kClassPronoun);
        // One known noun in the phrase is enough to avoid this. The head's class is tested as
        // well, because a word may be classed as a pronoun without being one of those
        // isPronounWord lists.
        if (!pronoun && !headIsPronoun && !nounKnown) {
            s.objectScope[k] = kScopeNonexistentNoun;
            s.objectItems[k] = 0;
            s.objectFound[k] = 0;
        }
    }
}

void rememberObjects(ParserState& s, const World& world) {
    const int objects = std::min(s.objectCount, kMaxObjects);
    for (int k = 1; k <= objects; ++k)
        s.lastObjectItems[k] = s.objectItems[k];
    // The 0 ends the list, so a clause without objects leaves nothing in cell 1 for a later "it"
    // to find. With three objects the list is full and needs no end mark.
    if (objects < kMaxObjects) s.lastObjectItems[objects + 1] = 0;
    const int items = itemCountOf(world);
    for (int k = 1; k <= objects; ++k) {
        const int item = s.objectItems[k];
        // Unresolved and ambiguous objects have item 0 and must not be marked.
        if (item < 1 || item > items) continue;
        const std::string& scope = s.objectScope[k];
        if (scope == kScopeHere || scope == kScopeInventory || scope == kScopeWorn)
            s.requestedChanges.markFamiliar(item);
    }
}

} // namespace qb
