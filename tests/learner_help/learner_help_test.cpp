// SPDX-License-Identifier: GPL-3.0-or-later
// The help for near misses, case by case on the demo world.  Every case is
// played twice from a new game, once with the help and once without
// (strict): a reading the help runs must answer exactly as the rules answer
// the corrected command typed in strict play, and a command the help leaves
// alone must answer exactly as in strict play.
#include "common/text.h"
#include "engine/learner_help.h"
#include "frontends/text/text_session.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qb::text::Session;

struct Case {
    const char* name;
    std::vector<const char*> before; // typed first, in every play
    const char* typed;
    const char* understood; // the reading the help runs; nullptr: left alone
    const char* strictForm; // typed in strict play to get the same reply
};

// The replies of the last command, without its echo lines.
std::vector<std::string> replies(const qb::text::TurnReport& report) {
    std::vector<std::string> out;
    for (const auto& line : report.transcript)
        if (line.rfind("> ", 0) != 0) out.push_back(line);
    return out;
}

std::string echoes(const qb::text::TurnReport& report) {
    std::string out;
    for (const auto& line : report.transcript)
        if (line.rfind("> ", 0) == 0) out += line + "\n";
    return out;
}

class NearMisses : public ::testing::TestWithParam<Case> {
  protected:
    // A new game on a private copy of the demo world, `before` typed.
    std::unique_ptr<Session> play(bool help, const std::string& copy) {
        const fs::path root = qb::testing::freshScratchDir("learner-help-" + copy);
        fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world", root, fs::copy_options::recursive);
        auto session = std::make_unique<Session>(root, 1);
        session->setLearnerHelp(help);
        session->newGame();
        for (const char* command : GetParam().before)
            session->submit(command);
        return session;
    }
};

TEST_P(NearMisses, HelpRunsOnlyAReadingTheRulesUnderstand) {
    const Case& c = GetParam();
    auto helped = play(true, "help");
    auto strict = play(false, "strict");
    const auto withHelp = helped->submit(c.typed);
    const std::string strictCommand = c.understood ? c.strictForm : c.typed;
    const auto withoutHelp = strict->submit(strictCommand);

    EXPECT_EQ(replies(withHelp), replies(withoutHelp)) << echoes(withHelp);
    EXPECT_EQ(helped->stateLines(), strict->stateLines());
    const std::string note =
        c.understood ? "(I understood: " + std::string(c.understood) + ")" : "";
    if (c.understood) {
        EXPECT_NE(echoes(withHelp).find(note), std::string::npos) << echoes(withHelp);
        EXPECT_EQ(helped->game().turn().clausesNotUnderstood, 0);
    } else {
        EXPECT_EQ(echoes(withHelp).find("(I understood"), std::string::npos) << echoes(withHelp);
        EXPECT_EQ(echoes(withHelp), echoes(withoutHelp));
    }
}

// The walk to the gang's guard, who asks for the password.
const std::vector<const char*> kToTheGuard = {"open suitcase",
                                              "take the hat and the gloves",
                                              "wear hat",
                                              "put the gloves on",
                                              "east",
                                              "north",
                                              "talk to joe",
                                              "look under the table",
                                              "take note",
                                              "play dice",
                                              "throw dice",
                                              "south",
                                              "east",
                                              "south",
                                              "show the note to the sheriff",
                                              "take canteen",
                                              "north",
                                              "fill canteen",
                                              "north",
                                              "ring bell",
                                              "south",
                                              "go to the store",
                                              "west",
                                              "south",
                                              "buy rope",
                                              "go to the well",
                                              "east",
                                              "east",
                                              "east",
                                              "east",
                                              "tie the rope to the dead tree",
                                              "climb down",
                                              "west",
                                              "talk to the guard"};

const Case kCases[] = {
    // One wrong letter in a word of four letters or more.
    {"ChangedLetter", {}, "examine suitcese", "examine suitcase", "examine suitcase"},
    {"MissingLetter", {}, "examine sutcase", "examine suitcase", "examine suitcase"},
    {"ExtraLetter", {}, "examine suitcasse", "examine suitcase", "examine suitcase"},
    {"SwappedLetters", {}, "opne suitcase", "open suitcase", "open suitcase"},
    {"SlipInAVerbOfDirection", {"east"}, "sotuh", "south", "south"},
    {"SpellingsOfOneWordCountAsOne", {"open suitcase"}, "take glovs", "take glove", "take glove"},
    // Near misses the help leaves alone.
    {"TwoCorrectionsAreLeftAlone", {}, "raed newspaper", nullptr, nullptr},
    {"ShortWordsAreLeftAlone", {}, "opn suitcase", nullptr, nullptr},
    {"NoCorrectionAtAll", {}, "examine xyzzyq", nullptr, nullptr},
    {"CorrectionTheRulesStillDoNotUnderstand", {}, "sutcase", nullptr, nullptr},
    {"QuotedWordsAreThePlayers", {}, "say \"suitcse\"", nullptr, nullptr},
    {"OneReadingPerClause",
     {"take newspaper", "east", "east", "south"},
     "gvie sheriff newspaper",
     nullptr,
     nullptr},
    // Everything the rules understand stays as it is.
    {"UnderstoodCommand", {}, "open suitcase", nullptr, nullptr},
    {"RefusedCommand", {}, "take train", nullptr, nullptr},
    {"UnknownThingElsewhere", {}, "take rope", nullptr, nullptr},
    {"PersonNotHere", {}, "give map to joe", nullptr, nullptr},
    {"TakeFromTheRulesAnswer", {"open suitcase"}, "take hat from suitcase", nullptr, nullptr},
    // The person first.
    {"PersonFirst",
     {"take newspaper", "east", "east", "south"},
     "give sheriff newspaper",
     "give the newspaper to the sheriff",
     "give the newspaper to the sheriff"},
    {"ThingFirstIsNoPerson",
     {"take newspaper", "east", "east", "south"},
     "give newspaper sheriff",
     nullptr,
     nullptr},
    // Taking a thing out of a place.
    {"TakeOutOf", {}, "take newspaper out of bench", "take the newspaper", "take newspaper"},
    {"TakeOffAPlaceTheRulesRefuse", {}, "grab newspaper off bench", nullptr, nullptr},
    // An answer without a verb is said.
    {"PasswordIs", kToTheGuard, "The password is red coyote", "say red coyote", "say red coyote"},
    {"ItIs", kToTheGuard, "it is red coyote", "say red coyote", "say red coyote"},
    {"NothingAfterIs", kToTheGuard, "the password is", nullptr, nullptr},
    {"AnswerToTheGuardsQuestion", kToTheGuard, "red coyote", "say red coyote", "say red coyote"},
    // With no question asked the words are a thing named alone.
    {"WordsAloneWithNoQuestion",
     {},
     "old suitcase",
     "examine old suitcase",
     "examine old suitcase"},
    // A way in more words than the rules take, or with a slip in the direction.
    {"GoToTheDirection", {"east"}, "go to the south", "go south", "go south"},
    {"DirectionAndPlace", {"east"}, "go south to the sheriff", "go south", "go south"},
    {"WantToGo", {"east"}, "I want to go to the north", "go north", "go north"},
    {"SlipInADirection", {"east"}, "go sotuh", "go south", "go south"},
    {"SlipKeepsTheFirstLetter", {"east"}, "go est", "go east", "go east"},
    {"LoneDirection", {"east"}, "up", "go up", "go up"},
    {"LoneOut", {"east", "north"}, "out", "go out", "go out"},
    {"LoneSlip", {}, "est", "go east", "go east"},
    {"SlipOfTwoDirectionsOneWayOut", {}, "go est", "go east", "go east"},
    // Places said twice.
    {"GoBackToAPlace",
     {"east"},
     "go back to the station",
     "go to the station",
     "go to the station"},
    {"DrinkThingFromAPlace",
     {"east", "go to the well"},
     "drink water from the well",
     "drink from the well",
     "drink from the well"},
    // A polite frame around a command.
    {"FrameBeforeAVerb",
     {},
     "I would like to open the suitcase",
     "open the suitcase",
     "open the suitcase"},
    {"FrameAskingForAThing",
     {},
     "I would like the newspaper",
     "want the newspaper",
     "want the newspaper"},
    // Short forms written out.
    {"ShortFormWithoutApostrophe",
     {},
     "wheres the newspaper",
     "where is the newspaper",
     "where is the newspaper"},
    {"ItIsWithNobodyToHearIt", {}, "it's dark", nullptr, nullptr},
    // Everyday shapes of commands.
    {"GoToAPlaceWithoutTo", {"east"}, "go saloon", "go to saloon", "go to saloon"},
    {"DirectionThenPlace", {"east"}, "north to the saloon", "go north", "go north"},
    {"ThingPlease", {"east", "north"}, "coffee please", "want coffee", "want coffee"},
    {"HereIsYour",
     {"take newspaper", "east", "east", "south"},
     "here is your newspaper",
     "give the newspaper to the sheriff",
     "give the newspaper to the sheriff"},
    {"GiveBackTo",
     {"take newspaper", "east", "east", "south"},
     "give the newspaper back to the sheriff",
     "give the newspaper to the sheriff",
     "give the newspaper to the sheriff"},
    {"DoYouKnowAbout",
     {"take newspaper", "east", "east", "south"},
     "do you know anything about the gang",
     "ask about the gang",
     "ask about the gang"},
    {"NarratedCommand",
     {"east"},
     "I go back to the station",
     "go to the station",
     "go to the station"},
    {"TwoSentences",
     {"east", "north"},
     "Thank you Joe. I want to play dice",
     "play dice",
     "thank you joe, play dice"},
    // A yes/no question about a thing.
    {"IsThisThing", {}, "is this suitcase mine", "examine suitcase", "examine suitcase"},
    {"IsThereAnythingIn",
     {},
     "is there anything in the suitcase",
     "look in the suitcase",
     "look in the suitcase"},
    {"IsSomebodyHere", {}, "is somebody here", "look", "look"},
    // A thing or a number named alone; other everyday shapes.
    {"ThingAlone", {}, "bench", "examine bench", "examine bench"},
    {"NumberAlone", {}, "1886", "type 1886", "type 1886"},
    {"ShortFormThenShape", {"east", "north"}, "coffee pls", "want coffee", "want coffee"},
    {"LookOn", {}, "look on the bench", "look at the bench", "look at the bench"},
    {"PlaceOfSomebody",
     {"east"},
     "go to the saloon of joe",
     "go to the saloon",
     "go to the saloon"},
    {"KnownWordIsNoSlipOfADirection", {"east"}, "go over the town", nullptr, nullptr},
    {"WhyIsTheThing", {}, "why is the bench old", "examine the bench", "examine the bench"},
    {"AreThereUnknownThings", {}, "are there snakes here", "look", "look"},
    // A tool the rules do not take.
    {"WithATool", {}, "open suitcase with hat", "open suitcase", "open suitcase"},
    // A person addressed by name.
    {"PersonAddressed",
     {"east", "north"},
     "joe, look at the piano",
     "talk to joe",
     "talk to joe, look at the piano"},

    // "her" / "him" for the one woman / man here.
    {"PronounForTheOnePersonHere",
     {"take newspaper", "east", "east", "south"},
     "show him newspaper",
     "show the newspaper to the sheriff",
     "show the newspaper to the sheriff"},
    {"PronounWithTwoPeopleHere", {"east", "north"}, "ask him about the piano", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, NearMisses, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The plural after "and": a world whose vocabulary has no plural spellings.
TEST(NearMissesPlural, PluralAfterAndIsReadAsItsSingular) {
    const fs::path root = qb::testing::freshScratchDir("learner-help-plural");
    fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world", root, fs::copy_options::recursive);
    // Without "+matches" and "+boxes" the vocabulary knows only "match" and "box".
    const fs::path words = root / "Quillbrook" / "data" / "WordID.dat";
    std::string text;
    {
        std::ifstream in(words, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const std::string gone : {"+matches\r\n", "+boxes\r\n"}) {
        const auto at = text.find(gone);
        ASSERT_NE(at, std::string::npos);
        text.erase(at, gone.size());
    }
    std::ofstream(words, std::ios::binary) << text;

    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "help" : "strict");
        Session session(root, 1);
        session.setLearnerHelp(help);
        session.newGame();
        // Twenty actions bring noon, when the store opens.
        for (int n = 0; n < 20; ++n)
            session.submit("wait");
        session.submit("east");
        session.submit("south");
        ASSERT_EQ(session.game().state().currentRoom, 5); // the store, open at noon
        const auto report = session.submit("take apple and matches");
        const std::string all = echoes(report);
        if (help) {
            EXPECT_NE(all.find("> matches (I understood: take match)"), std::string::npos) << all;
            EXPECT_EQ(session.game().state().itemLocation[57], qb::kCarried);
        } else {
            EXPECT_EQ(all.find("(I understood"), std::string::npos) << all;
            EXPECT_NE(session.game().state().itemLocation[57], qb::kCarried);
        }
        EXPECT_EQ(session.game().state().itemLocation[58], qb::kCarried);
    }
}

TEST(NotUnderstoodReplies, AreTheFallbackRepliesForUnknownWordsOnly) {
    EXPECT_TRUE(qb::isNotUnderstoodReply("I don't understand."));
    EXPECT_TRUE(qb::isNotUnderstoodReply(" I don't know what you're talking about."));
    EXPECT_TRUE(qb::isNotUnderstoodReply("Sorry, I don't understand the command at all."));
    EXPECT_FALSE(qb::isNotUnderstoodReply("I can't do that."));
    EXPECT_FALSE(qb::isNotUnderstoodReply("I can't."));
    EXPECT_FALSE(qb::isNotUnderstoodReply("Okay, I take the rope. I don't understand."));
}

// A thing of the story the player has never met: with the help the reply
// says it is not here instead of taking its name for a word the game does
// not know; nothing else of the turn changes.
TEST(UnmetThings, AreSaidNotToBeHere) {
    struct Unmet {
        const char* before; // typed first, or nullptr
        const char* typed;
        const char* helped; // nullptr: the reply stays the rules' own
    };
    const Unmet cases[] = {
        {nullptr, "where is the sheriff", "I can't see any sheriff here."},
        {nullptr, "examine the gold", "I can't see any gold here."},
        {nullptr, "take xyzzy", nullptr},     // no word the game knows
        {nullptr, "take newspaper", nullptr}, // understood
        {nullptr, "talk to joe", nullptr},    // the rules' own answer for a person
        {"east", "take the sheriff", "I can't see any sheriff here."},
        {"east", "take the store", nullptr},                    // the street's text names the store
        {nullptr, "take the hat", "I can't see any hat here."}, // "that" is no hat
    };
    for (const Unmet& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<std::vector<std::string>> answers;
        std::vector<std::vector<std::string>> states;
        for (bool help : {false, true}) {
            const fs::path root = qb::testing::freshScratchDir("learner-help-unmet");
            fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world", root, fs::copy_options::recursive);
            Session session(root, 1);
            session.setLearnerHelp(help);
            session.newGame();
            if (c.before) session.submit(c.before);
            answers.push_back(replies(session.submit(c.typed)));
            states.push_back(session.stateLines());
            if (help && c.helped) {
                EXPECT_EQ(session.game().turn().clausesNotUnderstood, 0);
            }
        }
        EXPECT_EQ(states[0], states[1]);
        if (c.helped) {
            ASSERT_FALSE(answers[0].empty());
            EXPECT_EQ(answers[0].front(), "I don't know what you're talking about.");
            ASSERT_FALSE(answers[1].empty());
            EXPECT_EQ(answers[1].front(), c.helped);
        } else {
            EXPECT_EQ(answers[0], answers[1]);
        }
    }
}

} // namespace
