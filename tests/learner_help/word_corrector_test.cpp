// SPDX-License-Identifier: GPL-3.0-or-later
// The learner help's corrector on the demo world's words: a table of slips
// of each kind, real words left alone, near ties only suggested; then its
// precision on two lists of learners' misspellings (one its weights were set
// on, one kept apart), with the data set's English words when the build has
// generated them.
#include "common/text.h"
#include "engine/game.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/quiet_host.h"
#include "engine/word_corrector.h"
#include "frontends/dictionary_knowledge.h"
#include "language/lexicon.h"
#include "language/random_source.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"
#include "support/slip_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A handful of real English words the world does not know.
class FewEnglishWords final : public qb::WordKnowledge {
  public:
    bool isEnglishWord(std::string_view word) const override {
        static const std::set<std::string, std::less<>> kWords = {
            "room", "scared", "safe", "more", "bring", "abut", "salon", "by", "tank"};
        return kWords.count(word) > 0;
    }
    bool isEnglishVerb(std::string_view word) const override {
        return word == "bring" || word == "safe";
    }
    std::vector<std::string> czechToEnglish(std::string_view) const override { return {}; }
};

struct DemoWorld {
    qb::World world =
        qb::loadWorld(fs::path(QUILLBROOK_SOURCE_DIR) / "world", qb::LoadMode::NewGame);
    qb::Lexicon lexicon{world};
};

const DemoWorld& demo() {
    static const DemoWorld d;
    return d;
}

std::string cp(const char* utf8) {
    return qb::fromUtf8(utf8);
}

struct Slip {
    const char* typed;
    bool first;
    const char* corrected; // a sure correction; nullptr: none
    const char* suggested; // only a suggestion; nullptr: none
};

TEST(WordCorrector, CorrectsEachKindOfSlipAndLeavesRealWordsAlone) {
    const FewEnglishWords english;
    const qb::help::HelpVocabulary vocabulary(demo().world, demo().lexicon, english);
    const Slip kSlips[] = {
        // a neighbouring key, a letter left out or put in, two swapped
        {"tske", true, "take", nullptr},
        {"opn", true, "open", nullptr},
        {"examinne", true, "examine", nullptr},
        {"tkae", true, "take", nullptr},
        // a doubled letter typed single, a silent e left out
        {"slep", true, "sleep", nullptr},
        {"bel", false, "bell", nullptr},
        {"clos", true, "close", nullptr},
        // the spellings of Czech speakers
        {"tejk", true, "take", nullptr},
        {"koyote", false, "coyote", nullptr},
        {"wery", false, "very", nullptr},
        {"bak", true, "back", nullptr},
        {"jes", true, "yes", nullptr},
        {"\xc5\xa1\x65rif", false, "sheriff", nullptr},    // šerif
        {"\xc4\x8d\x69\x65\x66", false, "chief", nullptr}, // čief
        {"sl\xc3\xadp", true, "sleep", nullptr},           // slíp
        {"luk", true, "look", nullptr},
        {"lok", true, "look", nullptr}, // "lock" is no verb
        {"gou", true, "go", nullptr},
        {"tayk", true, "take", nullptr},
        {"lajht", true, "light", nullptr},
        {"lite", true, "light", nullptr},
        {"kuit", true, "quit", nullptr},
        {"weit", true, "wait", nullptr},
        {"yous", true, "use", nullptr},
        {"tou\xc5\xa1", true, "touch", nullptr}, // touš
        {"pusch", true, "push", nullptr},
        {"nok", true, "knock", nullptr},
        {"bri\xc4\x8d", false, "bridge", nullptr}, // brič
        {"kap", false, "cup", nullptr},
        {"hors\xc5\xa1\xc5\xaf", false, nullptr, "horseshoe"}, // horsšů: or "horse"
        {"glavs", false, nullptr, "gloves"},                   // or "glass"
        {"lyt", true, nullptr, "light"},                       // or "lit"
        {"juz", true, "use", nullptr},
        {"sanks", false, "thanks", nullptr},
        {"l\xc3\xa1\x66", true, "laugh", nullptr}, // láf
        {"tipe", true, "type", nullptr},
        {"vok", true, "walk", nullptr},
        {"smol", false, "small", nullptr},
        {"muv", true, "move", nullptr},
        {"faier", false, "fire", nullptr},
        {"vejt", true, "wait", nullptr},
        {"ist", true, "east", nullptr},
        // two words as near as each other: only suggested
        {"chect", false, nullptr, "check"},    // or "chest"
        {"wer", true, nullptr, "wear"},        // or "where"
        {"\xc5\xa1ut", true, nullptr, "shut"}, // šut: or "shoot"; šút is "shoot"
        {"\xc5\xa1\xc3\xbat", true, "shoot", nullptr},
        // real words and words out of reach stay as typed
        {"room", false, nullptr, nullptr},
        {"scared", false, nullptr, nullptr},
        {"safe", false, nullptr, nullptr},
        {"more", false, nullptr, nullptr},
        {"bring", true, nullptr, nullptr},
        {"salon", false, nullptr, nullptr},
        {"by", true, nullptr, nullptr},
        // a real word that is no verb where a verb begins the clause: the
        // world's verb it sound-spells, where one is that near
        {"tank", true, "thank", nullptr},
        {"tank", false, nullptr, nullptr},
        {"more", true, nullptr, nullptr},
        {"safe", true, nullptr, nullptr},
        {"op", true, nullptr, nullptr},
        {"xyzzy", true, nullptr, nullptr},
        {"take", true, nullptr, nullptr},
    };
    for (const Slip& slip : kSlips) {
        const std::string typed = cp(slip.typed);
        const auto result = vocabulary.correct(typed, slip.first);
        SCOPED_TRACE(slip.typed);
        if (slip.corrected) {
            ASSERT_TRUE(result);
            EXPECT_TRUE(result->sure) << result->word;
            EXPECT_EQ(result->word, slip.corrected);
        } else if (slip.suggested) {
            ASSERT_TRUE(result);
            EXPECT_FALSE(result->sure);
            EXPECT_EQ(result->word, slip.suggested);
        } else {
            EXPECT_FALSE(result) << result->word;
        }
    }
}

// At the start of a clause a verb is the nearer word; elsewhere a noun.
TEST(WordCorrector, PrefersAVerbAtTheStart) {
    const qb::NoWordKnowledge none;
    const qb::help::HelpVocabulary vocabulary(demo().world, demo().lexicon, none);
    const auto first = vocabulary.correct("raed", true);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->word, "read");
    const auto later = vocabulary.correct("hta", false);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->word, "hat");
}

// Two words near alike decided by the word after: a question word before
// "is", a verb of the world before a thing, the one verb of a phrase.
TEST(WordCorrector, DecidesANearTieByTheWordAfter) {
    const qb::NoWordKnowledge none;
    const qb::help::HelpVocabulary vocabulary(demo().world, demo().lexicon, none);
    const std::pair<std::vector<std::string>, const char*> kClauses[] = {
        {{"wer", "hat"}, "wear"},
        {{"wer", "the", "gloves"}, "wear"},
        {{"wer", "is", "the", "sheriff"}, "where"},
        {{"wer", "are", "you"}, "where"},
        {{"lokk", "at", "the", "map"}, "look"},
        {{"lokk"}, nullptr},
        {{"wer"}, nullptr},
        {{"wer", "xyzzy"}, nullptr},
    };
    for (const auto& [words, meant] : kClauses) {
        SCOPED_TRACE(words.front() + " " + (words.size() > 1 ? words[1] : ""));
        const auto plain = vocabulary.correct(words.front(), true);
        ASSERT_TRUE(plain);
        EXPECT_FALSE(plain->sure) << plain->word;
        const auto result = vocabulary.correctInClause(words, 0);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->sure, meant != nullptr) << result->word;
        if (meant) {
            EXPECT_EQ(result->word, meant);
        }
    }
}

struct Figures {
    int right = 0, wrong = 0, suggested = 0, none = 0;
    int total() const { return right + wrong + suggested + none; }
    std::string wrongOnes;
    std::string others; // suggested (?) and left alone (-)
};

// The figures of one list (support/slip_lists.h).
Figures measure(const fs::path& list, const qb::help::HelpVocabulary& vocabulary, bool quiet) {
    Figures f;
    for (const qb::testing::Slip& slip : qb::testing::readSlips(list)) {
        const std::string& typed = slip.typed;
        const std::string& meant = slip.meant;
        // A list kept unseen names no item even when one is wrong.
        EXPECT_FALSE(vocabulary.knows(typed))
            << (quiet ? "a slip" : typed) << " is a word of the world";
        EXPECT_TRUE(vocabulary.knows(meant))
            << (quiet ? "a word meant" : meant) << " is no word of the world";
        const auto result = vocabulary.correct(typed, slip.first);
        if (!result) {
            ++f.none;
            f.others += " -" + qb::toUtf8(typed);
        } else if (!result->sure) {
            ++f.suggested;
            char costs[64];
            std::snprintf(costs, sizeof costs, "(%.2f/%.2f)", result->cost, result->nextCost);
            f.others += " " + qb::toUtf8(typed) + "?" + result->word + "/" + result->next + costs;
        } else if (result->word == meant || vocabulary.sameMeaning(result->word, meant)) {
            ++f.right;
        } else {
            ++f.wrong;
            f.wrongOnes += " " + qb::toUtf8(typed) + "->" + result->word;
        }
    }
    if (quiet) f.wrongOnes = f.others = "";
    return f;
}

void report(const char* name, const Figures& f, bool quiet) {
    const double n = f.total();
    std::printf("%s: %d slips, %d right (%.1f %%), %d wrong (%.1f %%), %d suggested, %d left "
                "alone;%s\n",
                name, f.total(), f.right, 100 * f.right / n, f.wrong, 100 * f.wrong / n,
                f.suggested, f.none,
                quiet                 ? ""
                : f.wrongOnes.empty() ? " no wrong ones"
                                      : f.wrongOnes.c_str());
}

// The corrector leaves out, unmeasured, the words whose least distance is
// out of reach: that least distance may never be more than the distance,
// for any slip against any word of the world.  Most words are left out so.
TEST(WordCorrector, TheLeastDistanceIsNeverMoreThanTheDistance) {
    std::vector<std::string> typed, words;
    const fs::path here = fs::path(QUILLBROOK_SOURCE_DIR) / "tests" / "learner_help";
    for (const char* list : {"slips_tuning.txt", "slips_held_out.txt"})
        for (const qb::testing::Slip& slip : qb::testing::readSlips(here / list)) {
            typed.push_back(slip.typed);
            words.push_back(slip.meant);
        }
    for (const auto* table : {&demo().world.wordTable, &demo().world.verbTable})
        for (const std::string& raw : table->rows()) {
            std::string word = qb::lowerCase(std::string(qb::trim(raw)));
            if (!word.empty() && word[0] == '+') word.erase(0, 1);
            if (word.size() >= 2 && word[0] != '*') words.push_back(word);
        }
    ASSERT_GT(typed.size(), 500u);
    std::size_t pairs = 0, leftOut = 0;
    // Every slip against every fourth word (a second at most).
    for (const std::string& t : typed)
        for (auto k = static_cast<std::size_t>(&t - typed.data()) % 4; k < words.size(); k += 4) {
            const std::string& m = words[k];
            const double least = qb::help::WordCorrector::leastDistance(t, m);
            const double distance = qb::help::WordCorrector::distance(t, m);
            ASSERT_LE(least, distance + 1e-9) << t << " for " << m;
            ++pairs;
            if (least > qb::help::WordCorrector::reach(t.size())) ++leftOut;
        }
    EXPECT_GT(leftOut, pairs / 2);
}

// The precision on learners' misspellings: at least 90 % corrected to the
// word meant, at most 2 % to another word, with the data set's English
// words (where the build has generated them) and without: with them the
// slips that are real English words are left alone, without them the
// corrector has the world's words alone.
TEST(WordCorrector, PrecisionOnLearnersMisspellings) {
    std::vector<std::pair<std::string, std::shared_ptr<const qb::WordKnowledge>>> knowledges = {
        {"without the data set", std::make_shared<qb::NoWordKnowledge>()}};
    if (const char* env = std::getenv("QUILLBROOK_DICT_DIR"); env && fs::is_directory(env))
        knowledges.emplace_back("with the data set", std::make_shared<qb::DictionaryKnowledge>(
                                                         std::make_shared<qb::DictionaryFiles>(
                                                             fs::path(env).parent_path())));
    const fs::path here = fs::path(QUILLBROOK_SOURCE_DIR) / "tests" / "learner_help";
    for (const auto& [with, knowledge] : knowledges) {
        const qb::help::HelpVocabulary vocabulary(demo().world, demo().lexicon, *knowledge);
        for (const char* list :
             {"slips_tuning.txt", "slips_held_out.txt", "slips_dev.txt", "slips_fresh.txt"}) {
            // The fresh list is a measure only: written by someone who had
            // seen neither the corrector nor the other lists, its items are
            // never printed, and its figures are floors below what it
            // first showed.
            const bool fresh = std::string(list) == "slips_fresh.txt";
            const Figures f = measure(here / list, vocabulary, fresh);
            report((std::string(list) + " " + with).c_str(), f, fresh);
            // QUILLBROOK_SLIPS_VERBOSE=1: the slips not corrected, too.
            if (std::getenv("QUILLBROOK_SLIPS_VERBOSE") && !fresh)
                std::printf("  not corrected:%s\n", f.others.c_str());
            ASSERT_GE(f.total(), 200);
            // The goal holds on every list: the development list (written
            // like the fresh one, and looked into) and the fresh one,
            // measured only, too.
            EXPECT_GE(f.right, 0.90 * f.total()) << list << " " << with;
            EXPECT_LE(f.wrong, 0.02 * f.total())
                << list << " " << with << (fresh ? "" : ":" + f.wrongOnes);
        }
    }
}

// The scenery words come from the world model as it was loaded; the
// vocabulary opens no file of its own.
TEST(HelpVocabulary, TakesTheOtherWordsFromTheWorld) {
    const qb::NoWordKnowledge none;
    qb::World world = demo().world;
    world.otherWords.clear();
    const qb::help::HelpVocabulary without(world, demo().lexicon, none);
    std::string scenery;
    for (const std::string& word : demo().world.otherWords)
        if (!without.knows(qb::lowerCase(qb::trim(word)))) scenery = qb::lowerCase(qb::trim(word));
    ASSERT_FALSE(scenery.empty()) << "every other word is in the word or verb table too";
    const qb::help::HelpVocabulary with(demo().world, demo().lexicon, none);
    EXPECT_TRUE(with.knows(scenery));
    world.otherWords = {"  " + qb::upperCase(scenery) + " "};
    world.root = "/nonexistent";
    EXPECT_TRUE(qb::help::HelpVocabulary(world, demo().lexicon, none).knows(scenery));
}

// Tables are shared only for the same lexicon, the same world tables and the
// same word knowledge.
TEST(HelpWordsShelf, SharesTablesOnlyWhereEverythingTheyReadIsTheSame) {
    qb::help::HelpWordsShelf shelf;
    const auto lexicon = std::make_shared<const qb::Lexicon>(demo().world);
    const auto english = std::make_shared<const FewEnglishWords>();
    const qb::World& world = demo().world;
    const auto plain = shelf.words(world, lexicon, nullptr);
    EXPECT_EQ(shelf.words(world, lexicon, nullptr), plain);
    EXPECT_FALSE(plain->knowledge.isEnglishWord("room"));

    const auto knowing = shelf.words(world, lexicon, english);
    EXPECT_NE(knowing, plain);
    EXPECT_TRUE(knowing->knowledge.isEnglishWord("room"));
    EXPECT_EQ(shelf.words(world, lexicon, english), knowing);

    // A lexicon of the same tables but made apart is not taken on trust.
    EXPECT_NE(shelf.words(world, std::make_shared<const qb::Lexicon>(world), nullptr), plain);
    qb::World otherScenery = world;
    otherScenery.otherWords.push_back("zeppelin");
    const auto scenery = shelf.words(otherScenery, lexicon, nullptr);
    EXPECT_NE(scenery, plain);
    EXPECT_EQ(scenery->meanings.count("zeppelin"), 1u);
    qb::World otherVerbs = world;
    otherVerbs.verbTable.insert(otherVerbs.verbTable.begin(), "yodel");
    EXPECT_NE(shelf.words(otherVerbs, lexicon, nullptr), plain);
}

// Games that share the tables answer near misses as a game with its own,
// each keeping its corrections apart.
TEST(HelpWordsShelf, GamesSharingTablesAnswerAsAGameOfItsOwn) {
    const std::filesystem::path root = qb::testing::scratchCopyOfWorld("world", "qb-help-shelf");
    const qb::World world = qb::loadWorld(root, qb::LoadMode::NewGame);
    const auto lexicon = std::make_shared<const qb::Lexicon>(world);
    const auto shelf = std::make_shared<qb::help::HelpWordsShelf>();
    const char* const kLines[] = {"tske newspaper", "opn the dor", "exmine hta", "tske newspaper"};
    struct Played {
        qb::QuietHost host;
        std::unique_ptr<qb::Game> game;
        std::vector<qb::Exchange> exchanges;
    };
    auto play = [&](Played& p, std::shared_ptr<const qb::Lexicon> shared,
                    std::shared_ptr<qb::help::HelpWordsShelf> words) {
        p.game = std::make_unique<qb::Game>(world, p.host, std::make_unique<qb::SeededRandom>(1),
                                            std::move(shared), std::move(words));
        p.game->start();
        for (const char* line : kLines)
            for (const qb::Exchange& e : p.game->submitCommand(line).exchanges)
                p.exchanges.push_back(e);
    };
    Played alone, first, second;
    play(alone, nullptr, nullptr);
    ASSERT_EQ(alone.exchanges.size(), std::size(kLines));
    EXPECT_NE(alone.exchanges[0].reply.find("take the newspaper"), std::string::npos)
        << alone.exchanges[0].reply;
    const auto tables = shelf->words(world, lexicon, nullptr);
    play(first, lexicon, shelf);
    play(second, lexicon, shelf);
    EXPECT_EQ(first.exchanges, alone.exchanges);
    EXPECT_EQ(second.exchanges, alone.exchanges);
    // Both games read the shelf's tables: the shelf, this test and the two.
    EXPECT_EQ(tables.use_count(), 4);
}

// Corrections worked out by one game serve the others that share the
// tables, the place in the clause kept apart.
TEST(HelpWordsShelf, ACorrectionRememberedForOneGameIsTheSameForTheNext) {
    const FewEnglishWords english;
    const qb::help::HelpVocabulary own(demo().world, demo().lexicon, english);
    const auto words =
        std::make_shared<const qb::help::HelpWords>(demo().world, demo().lexicon, english);
    const qb::help::HelpVocabulary first(words), second(words);
    const char* const kWords[] = {"raed", "hta", "tske", "room", "zzzzq", "opn"};
    auto same = [](const auto& a, const auto& b) {
        return a.has_value() == b.has_value() && (!a || (a->word == b->word && a->sure == b->sure));
    };
    // The place matters for one of them at least.
    bool placeMatters = false;
    for (const char* word : kWords)
        placeMatters |= !same(own.correct(word, true), own.correct(word, false));
    EXPECT_TRUE(placeMatters);
    for (bool start : {true, false})
        for (const char* word : kWords)
            first.correct(word, start);
    for (bool start : {false, true})
        for (const char* word : kWords)
            EXPECT_TRUE(same(second.correct(word, start), own.correct(word, start)))
                << word << (start ? " at the start" : "");
}

} // namespace
