// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_fixture.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

struct Classified {
    std::vector<std::string> words;
    std::vector<std::string> classes;
};

Classified classify(const Lexicon& lexicon, const std::string& line) {
    ParserState s;
    s.workText = line;
    splitWords(s);
    classifyWords(s, lexicon);
    Classified c;
    for (int i = 0; i <= s.lastWordIndex; ++i) {
        c.words.push_back(s.words[i]);
        c.classes.push_back(s.wordClasses[i]);
    }
    return c;
}

using Strings = std::vector<std::string>;

TEST(WordClasses, FixtureCases) {
    const Lexicon lexicon(test::loadLanguageWorld());
    struct Case {
        const char* input;
        Strings words;
        Strings classes;
    } cases[] = {
        // "light" is a verb and a noun, the verb section first.
        {"light lamp", {"light", "lamp"}, {"*vb", "*n"}},
        {"take light", {"take", "light"}, {"*vb", "*n"}},
        // A run of nouns: all but the last become adjectives.
        {"take oil lamp", {"take", "oil", "lamp"}, {"*vb", "*adj", "*n"}},
        // An unknown two-letter word is no abbreviation (and is not expanded).
        {"take la", {"take", "la"}, {"*vb", "*n"}},
        // "lan" begins "lantern" (noun) and "land" (verb): settled by the
        // rules, then expanded.
        {"take lan", {"take", "lantern"}, {"*vb", "*n"}},
        {"lan lamp", {"land", "lamp"}, {"*vb", "*n"}},
        // Two nouns begin with "cha": no rule settles "?*n*n", no expansion.
        {"take cha", {"take", "cha"}, {"*vb", "?*n*n"}},
        // A "+" variant is found typed in full, never shortened.
        {"take torch", {"take", "torch"}, {"*vb", "*n"}},
        {"take torc", {"take", "torc"}, {"*vb", "*n"}},
        {"get lamp", {"get", "lamp"}, {"*vb", "*n"}},
        // Unknown words ending in "ly" are adverbs; the second word after an
        // adverb opens the command.
        {"quickly light", {"quickly", "light"}, {"*adv", "*vb"}},
        {"quickly frobnicate door", {"quickly", "frobnicate", "door"}, {"*adv", "*vb", "*n"}},
        // A final full stop does not count.
        {"take lamp.", {"take", "lamp"}, {"*vb", "*n"}},
        {"take lamp. go north", {"take", "lamp", "go", "north"}, {"*vb", "*n", "*vb", "*vb"}},
        // Unknown words between neighbours.
        {"xyzzy", {"xyzzy"}, {"*vb"}},
        {"take the shiny lamp", {"take", "the", "shiny", "lamp"}, {"*vb", "*det", "*adj", "*n"}},
        {"give chief zorb the knife",
         {"give", "chief", "zorb", "the", "knife"},
         {"*vb", "*n", "*prep", "*det", "*n"}},
        {"take rope and light", {"take", "rope", "and", "light"}, {"*vb", "*n", "*conj", "*n"}},
        {"", {""}, {"*vb"}},
    };
    for (const auto& c : cases) {
        const Classified got = classify(lexicon, c.input);
        EXPECT_EQ(got.words, c.words) << c.input;
        EXPECT_EQ(got.classes, c.classes) << c.input;
    }
}

TEST(WordClasses, AbbreviationOfOneWordOnly) {
    const Lexicon lexicon({"*n", "lantern", "lamp", "*vb", "take", "*end"}, {});
    const Classified got = classify(lexicon, "take lan");
    EXPECT_EQ(got.words, (Strings{"take", "lantern"}));
    EXPECT_EQ(got.classes, (Strings{"*vb", "*n"}));
}

// The lines a prefix finds are read in the order of the file, not of the
// alphabet: the first that matches lengthens the prefix, and the classes
// come in the order their lines stand.
TEST(WordClasses, APrefixReadsItsLinesInFileOrder) {
    const Lexicon lexicon({"*n", "lamp", "lamb", "lampshade", "*vb", "lament", "*end"}, {});
    EXPECT_EQ(lexicon.expandAbbreviation("la", "*n"), "lampshade");
    EXPECT_EQ(lexicon.expandAbbreviation("LAMB", "*n"), "lamb");
    EXPECT_EQ(lexicon.expandAbbreviation("lam", "*vb"), "lament");
    EXPECT_EQ(lexicon.expandAbbreviation("lx", "*n"), "lx");
    EXPECT_EQ(lexicon.prefixClass("la"), "???*n*n*n*vb");
    EXPECT_EQ(lexicon.prefixClass("lame"), "*vb");
    EXPECT_EQ(lexicon.prefixClass("*e"), "?*end*end"); // and the end line of its own
    EXPECT_FALSE(lexicon.prefixClass("lx"));
}

TEST(WordClasses, CombinationsFollowTheSectionOrder) {
    // With the noun section first, "light" is "?*n*vb", which no rule settles.
    const Lexicon nounFirst({"*n", "light", "lamp", "*vb", "light", "take"}, {});
    EXPECT_EQ(nounFirst.exactClass("LIGHT"), "?*n*vb");
    EXPECT_EQ(classify(nounFirst, "light lamp").classes, (Strings{"?*n*vb", "*n"}));
    // Listed twice in one section.
    const Lexicon twice({"*n", "lamp", "+lamp"}, {});
    EXPECT_EQ(twice.exactClass("lamp"), "?*n*n");
}

TEST(WordClasses, NounOrAdjectiveRules) {
    const Lexicon lexicon({"*vb", "take", "*n", "gold", "coin", "*adj", "gold", "*det", "the"}, {});
    EXPECT_EQ(classify(lexicon, "take gold").classes, (Strings{"*vb", "*n"}));              // C1
    EXPECT_EQ(classify(lexicon, "take gold coin").classes, (Strings{"*vb", "*adj", "*n"})); // C2
    EXPECT_EQ(classify(lexicon, "gold the").classes, (Strings{"*n", "*det"})); // step 6
}

TEST(WordClasses, VerbOrAdjectiveRules) {
    const Lexicon lexicon(
        {"*vb", "open", "take", "*adj", "open", "*n", "door", "*det", "the", "*pron", "it"}, {});
    EXPECT_EQ(classify(lexicon, "open the door").classes, (Strings{"*vb", "*det", "*n"}));
    EXPECT_EQ(classify(lexicon, "take the open door").classes,
              (Strings{"*vb", "*det", "*adj", "*n"}));
    EXPECT_EQ(classify(lexicon, "open it").classes, (Strings{"*vb", "*pron"}));
}

TEST(WordClasses, NeighbourRulesOnClassesAlone) {
    // Rule A3 turns the noun before a verb-or-noun into an adjective.
    std::array<std::string, kWordCells> classes{};
    classes[0] = "*vb";
    classes[1] = "*n";
    classes[2] = "?*vb*n";
    applyNeighbourRules(classes, 2);
    EXPECT_EQ(classes[1], "*adj");
    EXPECT_EQ(classes[2], "*n");

    std::array<std::string, kWordCells> list{};
    list[0] = "*adv";
    list[1] = "?*vb*n";
    list[2] = "*conj";
    list[3] = "?*vb*n";
    applyNeighbourRules(list, 3);
    EXPECT_EQ(list[1], "*vb"); // A6: second word after an adverb
    EXPECT_EQ(list[3], "*n");  // A1: the last word
}

} // namespace
} // namespace qb
