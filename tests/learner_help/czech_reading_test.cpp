// SPDX-License-Identifier: GPL-3.0-or-later
// Commands typed in Czech, on the demo world: each line is played with the
// help and a small Czech-English word list, and its English typed in strict
// play must answer the same; the echo teaches the English.  Then the data
// set's own answers to "is this English" and "what is this Czech word".
#include "common/text.h"
#include "engine/czech_reading.h"
#include "engine/learner_help_vocabulary.h"
#include "frontends/dictionary_knowledge.h"
#include "frontends/text/text_session.h"
#include "language/lexicon.h"
#include "model/world_loader.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qb::text::Session;

// A few Czech words, as the dictionary would give them, and one English word.
class FewCzechWords final : public qb::WordKnowledge {
  public:
    bool isEnglishWord(std::string_view word) const override {
        return word == "room" || word == "trow" || word == "safe";
    }
    std::vector<std::string> czechToEnglish(std::string_view word) const override {
        static const std::map<std::string, std::vector<std::string>> kWords = {
            {"kufr", {"case", "suitcase", "trunk"}},
            {"noviny", {"newspaper", "gazette"}},
            {"klobouk", {"hat"}},
            {"klic", {"key", "spanner"}},
            {"serif", {"sheriff"}},
            {"stul", {"table"}},
            {"orel", {"eagle"}},
            {"jablko", {"apple"}},
            {"stary", {"old"}},
            {"stara", {"old woman", "old"}},
            {"rukavice", {"glove", "gloves"}},
            {"cerveny", {"red"}},
            {"kojot", {"coyote"}},
            {"lopata", {"shovel"}},
            {"pacidlo", {"crowbar", "lever"}},
            {"strazce", {"guard", "keeper"}},
        };
        auto at = kWords.find(qb::help::withoutAccents(qb::lowerCase(word)));
        return at == kWords.end() ? std::vector<std::string>{} : at->second;
    }
};

std::unique_ptr<Session> play(bool help, const std::string& copy,
                              const std::vector<const char*>& before) {
    const fs::path root = qb::testing::freshScratchDir("czech-" + copy);
    fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world", root, fs::copy_options::recursive);
    auto session = std::make_unique<Session>(root, 1);
    session->setLearnerHelp(help);
    if (help) session->setWordKnowledge(std::make_shared<FewCzechWords>());
    session->newGame();
    for (const char* command : before)
        session->submit(command);
    return session;
}

std::vector<std::string> lines(const qb::text::TurnReport& report, bool echoes) {
    std::vector<std::string> out;
    for (const auto& line : report.transcript)
        if ((line.rfind("> ", 0) == 0) == echoes) out.push_back(line);
    return out;
}

// A real English word is never changed into a word of the game; where it
// begins the clause and is plainly a slip of one of the game's verbs, the
// reply offers that verb ("trow" is an old English verb itself).
TEST(RealWords, AreLeftAloneAndAVerbTheyLookLikeIsOffered) {
    auto session = play(true, "real-words", {});
    // A real word that is no verb, one slip from a verb, is read as the verb
    // when the rules carry the command out.
    EXPECT_EQ(lines(session->submit("tale the newspaper"), true),
              std::vector<std::string>{"> tale the newspaper (I understood: take the newspaper)"});
    session->submit("drop newspaper");
    session->submit("take newspaper");
    EXPECT_EQ(lines(session->submit("trow newspaper"), false),
              std::vector<std::string>{"I don't know the word \"trow\". Did you mean THROW?"});
    // A "yes" right after the offer takes it; a "yes" later does not.
    EXPECT_EQ(lines(session->submit("yes"), true),
              std::vector<std::string>{"> yes (I understood: throw newspaper)"});
    EXPECT_EQ(lines(session->submit("yes"), true), std::vector<std::string>{"> yes"});
    EXPECT_EQ(lines(session->submit("open safe"), false),
              std::vector<std::string>{"I don't know the word \"safe\"."});
}

// An English word typed with a Czech accent is a slip, not Czech.
TEST(CzechReading, AnAccentOnAnEnglishWordIsASlip) {
    auto session = play(true, "accent", {});
    const auto report = session->submit(qb::fromUtf8("lúk at suitcase"));
    EXPECT_EQ(lines(report, true), std::vector<std::string>{qb::fromUtf8(
                                       "> lúk at suitcase (I understood: look at suitcase)")});
    EXPECT_EQ(lines(report, false), std::vector<std::string>{"It is my old leather suitcase."});
}

struct CzechLine {
    std::vector<const char*> before;
    const char* typed;   // UTF-8
    const char* english; // what it reads as; nullptr: a word without English
    const char* unknown; // that word
};

TEST(CzechReading, LinesInCzechRunTheirEnglish) {
    const std::vector<const char*> inTheSaloon = {"east", "north"};
    const CzechLine kLines[] = {
        {{}, "vezmi noviny", "take the newspaper", nullptr},
        {{}, "co mám dělat", "hint", nullptr},
        {{"take newspaper", "east", "east", "south"},
         "kde je šerif",
         "where is the sheriff",
         nullptr},
        {{}, "otevři kufr", "open the suitcase", nullptr},
        {{}, "otevri kufr", "open the suitcase", nullptr},
        {{"open suitcase"}, "seber klobouk", "take the hat", nullptr},
        {{}, "jdi na východ", "go east", nullptr},
        {{}, "jdi na vychod", "go east", nullptr},
        {{}, "východ", "go east", nullptr},
        {{}, "kde jsem", "where am i", nullptr},
        {{}, "rozhlédni se", "look", nullptr},
        {{}, "pomoc", "help", nullptr},
        {{}, "prozkoumej lavičku", nullptr, "lavičku"},
        // names and words in Czech cases
        {inTheSaloon, "zeptej se Joea na šerifa", "ask joe about the sheriff", nullptr},
        {{"open suitcase"}, "vezmi klobouk a noviny", "take the hat and the newspaper", nullptr},
        {inTheSaloon, "mluv s Joem", "talk to joe", nullptr},
        {inTheSaloon, "ukaž mapu Joeovi", "show the map to joe", nullptr},
        {inTheSaloon, "hledej pod stolem", "look under the table", nullptr},
        {{"east"}, "jdi do salonu", "go to the saloon", nullptr},
        // a look in a thing, "it", the one given to in the dative, ways in
        // and out, a second command after "a", an English one before it
        {{}, "co je v kufru", "look in the suitcase", nullptr},
        {{}, "co to je noviny", "examine the newspaper", nullptr},
        {{}, "ahoj", "hello", nullptr},
        {{}, "děkuji", "thanks", nullptr},
        {{"take newspaper", "east", "north", "examine newspaper"},
         "dej to Joeovi",
         "give it to joe",
         nullptr},
        {{}, "co je na lavičce", nullptr, "lavičce"},
        {{"open suitcase"}, "seber to", "take it", nullptr},
        {{"examine suitcase"}, "otevři ho", "open it", nullptr},
        {inTheSaloon, "dej Joeovi mapu", "give the map to joe", nullptr},
        {{}, "dej Joeovi mapu", "give the map to joe", nullptr}, // not spelt as English
        {{}, "jdi dovnitř", "go in", nullptr},
        {{}, "ven", "go out", nullptr},
        {{}, "podívej se na mapu", "look at the map", nullptr},
        {{}, "kde je kufr", "where is the suitcase", nullptr},
        {{"open suitcase"},
         "vezmi klobouk a pak jdi na východ",
         "take the hat and go east",
         nullptr},
        {{}, "take newspaper a jdi na východ", "take newspaper and go east", nullptr},
        // a thing given into another is put there; verbs with their way;
        // adjectives in their cases; a dative that takes no "to"
        {{"open suitcase", "take suitcase"},
         "dej rukavice do kufru",
         "put the glove into the suitcase",
         nullptr},
        {{"east"}, "vejdi do salonu", "go into the saloon", nullptr},
        {{"east"}, "vrať se", "go back", nullptr},
        {{}, "vyjdi ven", "go out", nullptr},
        {{}, "vezmi starou mapu", "take the old map", nullptr},
        {inTheSaloon, "poděkuj Joeovi", "thank joe", nullptr},
        {inTheSaloon, "řekni červený kojot", "say red coyote", nullptr},
        // a word the world has no English for ("key" is not one of its words)
        {{}, "vezmi klíč", nullptr, "klíč"},
        {{}, "vezmi xyzzy", nullptr, "xyzzy"},
    };
    int k = 0;
    for (const CzechLine& line : kLines) {
        SCOPED_TRACE(line.typed);
        const std::string name = std::to_string(k++);
        auto helped = play(true, "help-" + name, line.before);
        const auto report = helped->submit(qb::fromUtf8(line.typed));
        const std::string echo = qb::toUtf8(lines(report, true).front());
        if (!line.english) {
            EXPECT_EQ(lines(report, false), std::vector<std::string>{qb::fromUtf8(
                                                "Please write in English. I don't know \"" +
                                                std::string(line.unknown) + "\".")});
            EXPECT_EQ(echo.find("(In English"), std::string::npos) << echo;
            continue;
        }
        auto strict = play(false, "strict-" + name, line.before);
        const auto expected = strict->submit(line.english);
        EXPECT_EQ(lines(report, false), lines(expected, false)) << echo;
        EXPECT_EQ(echo, "> " + qb::toUtf8(qb::lowerCase(qb::fromUtf8(line.typed))) +
                            " (In English: " + qb::toUtf8(qb::upperCase(line.english)) + ")");
        EXPECT_EQ(helped->stateLines(), strict->stateLines());
    }
}

// A Czech command after an English one and "and" is read in English too.
TEST(CzechReading, ACzechCommandAfterAnEnglishOne) {
    auto helped = play(true, "after-english", {});
    const auto report = helped->submit(qb::fromUtf8("take newspaper and jdi na východ"));
    const std::vector<std::string> echoes = lines(report, true);
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_EQ(qb::toUtf8(echoes[1]), "> jdi na východ (In English: GO EAST)");
    auto strict = play(false, "after-english-strict", {});
    EXPECT_EQ(lines(report, false), lines(strict->submit("take newspaper and go east"), false));
}

// Readings of words the demo world has no use for where they stand: a noun
// whose other cases leave out an e ("orla" of orel), the one given to named
// in the dative before or after the thing, the instrumental.
TEST(CzechReading, ReadingsOfNounsInTheirCases) {
    const fs::path root = fs::path(QUILLBROOK_SOURCE_DIR) / "world";
    const qb::World world = qb::loadWorld(root, qb::LoadMode::NewGame);
    const qb::Lexicon lexicon(world);
    const FewCzechWords czech;
    const qb::help::HelpVocabulary vocabulary(world, lexicon, czech);
    const std::pair<std::vector<std::string>, const char*> kReadings[] = {
        {{"vezmi", "orla"}, "take the eagle"},
        {{"dej", "jablko", qb::fromUtf8("strážci")}, "give the apple to the guard"},
        {{"dej", "strazci", "jablko"}, "give the apple to the guard"},
        {{"hledej", "pod", "rukavicemi"}, "look under the glove"},
        // with what: the instrumental
        {{"kopej", "lopatou"}, "dig with the shovel"},
        {{"otevri", "kufr", qb::fromUtf8("páčidlem")}, "open the suitcase with the crowbar"},
    };
    for (const auto& [words, english] : kReadings) {
        const auto reading = qb::help::readCzech(words, vocabulary, world, lexicon);
        ASSERT_TRUE(reading) << english;
        EXPECT_EQ(reading->english, english);
    }
}

// A Czech question the game's conventions answer in English is answered
// as its English is ("kde je šerif": where is the sheriff).
TEST(CzechReading, AQuestionIsAnsweredAsItsEnglish) {
    auto helped = play(true, "where-question", {});
    auto english = play(true, "where-question-english", {});
    const auto report = helped->submit(qb::fromUtf8("kde je šerif"));
    EXPECT_EQ(qb::toUtf8(lines(report, true).front()),
              "> kde je šerif (In English: WHERE IS THE SHERIFF)");
    EXPECT_EQ(lines(report, false), lines(english->submit("where is the sheriff"), false));
}

// Strict play reads no Czech: "jdi na vychod" is not understood there.
TEST(CzechReading, StrictPlayReadsNoCzech) {
    auto strict = play(false, "strict-only", {});
    const auto report = strict->submit("jdi na vychod");
    ASSERT_FALSE(report.clauses.empty());
    EXPECT_EQ(report.clauses.front().outcome, qb::ClauseOutcome::UnknownWord);
    EXPECT_EQ(lines(report, true).front(), "> jdi na vychod");
}

// The data set's answers, where the build has generated it.
TEST(DictionaryWords, EnglishFormsAndCzechWithoutAccents) {
    const char* env = std::getenv("QUILLBROOK_DICT_DIR");
    if (!env || !fs::is_directory(env)) GTEST_SKIP() << "QUILLBROOK_DICT_DIR names no data set";
    const qb::DictionaryKnowledge words(
        std::make_shared<qb::DictionaryFiles>(fs::path(env).parent_path()));
    for (const char* word : {"room", "gloves", "boxes", "taking", "stopped", "went", "happier",
                             "Abut", "seeing", "freed", "carried", "days"})
        EXPECT_TRUE(words.isEnglishWord(word)) << word;
    // Forms English spells otherwise: an e or an s written twice, a y kept,
    // an e kept before -ing, a classless record of a pronoun.
    for (const char* word : {"glovs", "glowes", "tejk", "koyote", "sherif", "", "feeed", "glasss",
                             "carryed", "citys", "takeing", "yous"})
        EXPECT_FALSE(words.isEnglishWord(word)) << word;
    const auto key = words.czechToEnglish("klic");
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(key.front(), "key");
    EXPECT_EQ(words.czechToEnglish(qb::fromUtf8("klíč")), key);
    EXPECT_TRUE(words.czechToEnglish("xyzzyq").empty());
}

} // namespace
