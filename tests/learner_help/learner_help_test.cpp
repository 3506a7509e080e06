// SPDX-License-Identifier: GPL-3.0-or-later
// The help for near misses, case by case on the demo world.  Every case is
// played twice from a new game, once with the help and once without
// (strict): a reading the help runs must answer exactly as the rules answer
// the corrected command typed in strict play, and a command the help leaves
// alone must answer exactly as in strict play.
#include "common/text.h"
#include "engine/learner_help.h"
#include "engine/learner_help_people.h"
#include "engine/teaching_replies.h"
#include "frontends/text/text_session.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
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

// The case as test names and failures show it: by its name (without a
// printer the bytes of the struct would stand there, new with every build).
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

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
        const fs::path root = qb::testing::scratchCopyOfWorld("world", "learner-help-" + copy);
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

    // Left alone, the clause keeps the rules' reply or gets the sentence
    // that says what was not understood (the table of kinds below).
    auto expected = replies(withoutHelp);
    if (!c.understood && !expected.empty() && !withHelp.clauses.empty())
        if (auto taught = qb::teachingReply(withHelp.clauses.back(), helped->game().world(),
                                            helped->game().roomPanelText()))
            expected.front() = *taught;
    EXPECT_EQ(replies(withHelp), expected) << echoes(withHelp);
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

// The guard has refused a wrong password and asks again.
std::vector<const char*> afterAWrongPassword() {
    std::vector<const char*> route = kToTheGuard;
    route.push_back("say blue fox");
    return route;
}

const Case kCases[] = {
    // One wrong letter in a word of four letters or more.
    {"ChangedLetter", {}, "examine suitcese", "examine suitcase", "examine suitcase"},
    {"MissingLetter", {}, "examine sutcase", "examine suitcase", "examine suitcase"},
    {"ExtraLetter", {}, "examine suitcasse", "examine suitcase", "examine suitcase"},
    {"SwappedLetters", {}, "opne suitcase", "open suitcase", "open suitcase"},
    {"SlipInAVerbOfDirection", {"east"}, "sotuh", "south", "south"},
    {"SpellingsOfOneWordCountAsOne", {"open suitcase"}, "take glovs", "take gloves", "take gloves"},
    // Words of three letters, and the spellings of Czech speakers.
    {"ThreeLetterVerb", {}, "opn suitcase", "open suitcase", "open suitcase"},
    {"CzechSoundSpelling", {}, "tejk newspaper", "take newspaper", "take newspaper"},
    // Topics and spoken words, which the rules take as typed, are spelt
    // before the rules read them.
    {"TopicAfterAbout",
     {"east", "north"},
     "ask joe abut sherif",
     "ask joe about sheriff",
     "ask joe about sheriff"},
    {"SpokenWords", kToTheGuard, "say red koyote", "say red coyote", "say red coyote"},
    {"QuotedSpokenWords", kToTheGuard, "say \"red koyote\"", nullptr, nullptr},
    // Near misses the help leaves alone.
    {"TwoCorrectionsAreLeftAlone", {}, "wnat coffee", nullptr, nullptr},
    {"TwoLetterWordsAreLeftAlone", {}, "op suitcase", nullptr, nullptr},
    {"NoCorrectionAtAll", {}, "examine xyzzyq", nullptr, nullptr},
    {"CorrectionTheRulesStillDoNotUnderstand", {}, "opn the xyzzy", nullptr, nullptr},
    // A correction, then a reading of the corrected words.
    {"CorrectionThenAThingNamedAlone", {}, "sutcase", "examine suitcase", "examine suitcase"},
    {"QuotedWordsAreThePlayers", {}, "say \"suitcse\"", nullptr, nullptr},
    {"CorrectionThenThePersonFirst",
     {"take newspaper", "east", "east", "south"},
     "gvie sheriff newspaper",
     "give the newspaper to the sheriff",
     "give the newspaper to the sheriff"},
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
    // The thing first and the person last, which the rules take for two
    // things nothing carries out.
    {"ThingThenPerson",
     {"take newspaper", "east", "east", "south"},
     "give newspaper sheriff",
     "give the newspaper to the sheriff",
     "give the newspaper to the sheriff"},
    // Taking a thing out of a place.
    {"TakeOutOf", {}, "take newspaper out of bench", "take the newspaper", "take newspaper"},
    // The rules refuse it without a reason; the thing alone is taken.
    {"TakeOffAPlaceTheRulesRefuse",
     {},
     "grab newspaper off bench",
     "grab the newspaper",
     "grab newspaper"},
    // A move told in the past or with "am ...ing".
    {"PastTense", {}, "I took the newspaper", "take the newspaper", "take the newspaper"},
    {"BeAndIng", {"east", "north"}, "I am going out", "go out", "go out"},
    {"PastOfARegularVerb", {}, "I opened the suitcase", "open the suitcase", "open the suitcase"},
    // A thing put down in more words.
    {"LeaveItHere",
     {"take newspaper"},
     "I leave the newspaper here",
     "drop the newspaper",
     "drop the newspaper"},
    {"PutItOnTheFloor",
     {"take newspaper"},
     "put the newspaper on the floor",
     "drop the newspaper",
     "drop the newspaper"},
    // A way in in more words; a polite frame around another reading.
    {"InsideTo", {"east"}, "go inside to the saloon", "go in the saloon", "go in the saloon"},
    {"FrameAroundLookOn",
     {},
     "please look on the newspaper",
     "look at the newspaper",
     "look at the newspaper"},
    // A question to a person named first; a question about the place.
    {"QuestionToAPersonNamedFirst",
     {"east", "north"},
     "joe where is the sheriff",
     "ask joe about sheriff",
     "ask joe about sheriff"},
    {"WhatIsThisPlace", {}, "what is this place", "look", "look"},
    // Round-five shapes: a reason or a place said after the command, a
    // greeting with a name, a thing taken from the ground.
    {"AReasonAfterTheCommand",
     {"open suitcase", "take hat"},
     "I must put on the hat because of the sun",
     "put on the hat",
     "put on the hat"},
    {"TakenFromTheGround",
     {"open suitcase"},
     "I am going to take the gloves from the ground",
     "take the gloves",
     "take the gloves"},
    {"GreetingWithAName", {"east", "north"}, "hey joe whats up", "talk to joe", "talk to joe"},
    // Round-six shapes: a purpose or a comment after the command, a remark
    // before it, "keep going", a thing given back, a way followed, a person
    // not here.
    {"APurposeAfterTheCommand",
     {},
     "I take the newspaper for the sheriff",
     "take the newspaper",
     "take the newspaper"},
    {"ARemarkBeforeTheCommand",
     {},
     "thats creepy omg look at the suitcase",
     "look at the suitcase",
     "look at the suitcase"},
    {"ACommentAfterTheCommand",
     {"take newspaper"},
     "drop the newspaper its useless",
     "drop the newspaper",
     "drop the newspaper"},
    {"KeepGoing", {}, "keep going east", "go east", "go east"},
    {"AWayFollowed", {}, "I follow the path to the east", "go east", "go east"},
    {"AnythingElseHere", {}, "anything else here", "look", "look"},
    {"AThingGivenBack",
     {"take newspaper", "east", "north"},
     "give the newspaper back to joe",
     "give the newspaper to joe",
     "give the newspaper to joe"},
    {"GivenToAPersonNotHere",
     {"take newspaper"},
     "give to the sheriff the newspaper",
     "give the newspaper to the sheriff",
     "give the newspaper to the sheriff"},
    // Round-seven shapes.
    {"CheckOut", {}, "check out the bench", "examine the bench", "examine the bench"},
    {"PocketsForTheInventory", {}, "what is in my pockets", "inventory", "inventory"},
    {"LookAtAfterAWay",
     {},
     "look to the east at the bench",
     "look at the bench",
     "look at the bench"},
    {"HereItIs",
     {"take newspaper", "east", "north", "talk to joe", "examine newspaper"},
     "here it is",
     "give it to joe",
     "give it to joe"},
    {"CzechHello", {"east", "north"}, "halo", "hello", "hello"},
    {"LostMeansAHint", {}, "im lost", "hint", "hint"},
    {"LetMeSee", {}, "lemme see", "look", "look"},
    {"GimmeTakes", {}, "gimme the newspaper", "take the newspaper", "take the newspaper"},
    {"ExamineMe", {}, "x me", "inventory", "inventory"},
    {"AskAPersonAThing",
     {"east", "north"},
     "ask joe rope",
     "ask joe about rope",
     "ask joe about rope"},
    {"AThingInAnotherWithoutAVerb",
     {"take newspaper"},
     "newspaper in suitcase",
     "put newspaper in suitcase",
     "put newspaper in suitcase"},
    {"WhatIsWrittenOn",
     {},
     "what is written on the newspaper",
     "read the newspaper",
     "read the newspaper"},
    {"SitDownIn", {}, "sit down on the bench", "sit on the bench", "sit on the bench"},
    {"LookAsACall",
     {"take newspaper", "east", "north", "talk to joe"},
     "look i found a newspaper",
     "show the newspaper to joe",
     "show the newspaper to joe"},
    // Round-nine shapes.
    {"AskAPersonWhere",
     {"east", "north"},
     "ask joe where is snake canyon",
     "ask joe about canyon",
     "ask joe about canyon"},
    {"ContinueAWay", {}, "I continue to the east", "go east", "go east"},
    {"WhoYou", {"east", "north"}, "who you", "who are you", "who are you"},
    {"AReasonIsNoQuestion",
     {"east", "north"},
     "now I will go to the store because it is noon",
     "go to the store",
     "go to the store"},
    {"InventoryInASentence", {"east", "south"}, "what I have in my bag", "inventory", "inventory"},
    // Round-two shapes: Czech prepositions, a number in a sentence, a real
    // word for a verb, talk around a command, "have" with a past form.
    {"LookTo", {}, "look to the suitcase", "look at the suitcase", "look at the suitcase"},
    {"GoToInside",
     {"east", "north"},
     "I go to inside the saloon",
     "go in the saloon",
     "go in the saloon"},
    {"NumberInASentence", {}, "set the wheels to 1886", "type 1886", "type 1886"},
    {"RealWordForAVerb", {}, "red newspaper", "read newspaper", "read newspaper"},
    {"TalkAroundACommand",
     {},
     "ok take the newspaper lol",
     "take the newspaper",
     "take the newspaper"},
    {"HaveWithAPastForm",
     {},
     "I have taken the newspaper",
     "take the newspaper",
     "take the newspaper"},
    {"WhatIHave", {}, "what I have", "inventory", "inventory"},
    // Round-three shapes.
    {"PutOnTheHead", {"open suitcase"}, "put the hat on my head", "wear the hat", "wear the hat"},
    {"TheVerbBeforeWithToo",
     {"open suitcase", "wear the hat"},
     "the gloves too",
     "wear the gloves",
     "wear the gloves"},
    {"ThrowItAway",
     {"take newspaper"},
     "throw the newspaper away",
     "drop the newspaper",
     "drop the newspaper"},
    {"WantAThingHere", {}, "want the newspaper", "take the newspaper", "take the newspaper"},
    {"SayToAPerson", {"east", "north"}, "I say to joe: hello", "say hello", "say hello"},
    {"ChatWordInFront",
     {},
     "now I am taking the newspaper",
     "take the newspaper",
     "take the newspaper"},
    // Round-four shapes.
    {"SitTo", {}, "sit to the bench", "sit on the bench", "sit on the bench"},
    {"WhatIsInsideAThing",
     {},
     "what is in the suitcase inside",
     "look in the suitcase",
     "look in the suitcase"},
    {"TieWithoutTo", {}, "tie newspaper bench", "tie newspaper to bench", "tie newspaper to bench"},
    {"TheRoom", {}, "search the room", "look", "look"},
    {"AQuestionToTheOnePersonHere",
     {"east", "east", "south"},
     "what happened to the eagle",
     "ask sheriff about eagle",
     "ask sheriff about eagle"},
    {"OutToAPlace", {"east", "north"}, "I go out to the street", "go out", "go out"},
    {"OneMoreTime",
     {"take newspaper", "drop newspaper"},
     "take the newspaper one more time",
     "take the newspaper",
     "take the newspaper"},
    {"HiThere", {"east", "north"}, "hi there", "hello", "hello"},
    // An answer without a verb is said.
    {"PasswordIs", kToTheGuard, "The password is red coyote", "say red coyote", "say red coyote"},
    {"ItIs", kToTheGuard, "it is red coyote", "say red coyote", "say red coyote"},
    {"NothingAfterIs", kToTheGuard, "the password is", nullptr, nullptr},
    {"AnswerToTheGuardsQuestion", kToTheGuard, "red coyote", "say red coyote", "say red coyote"},
    {"AnswerAfterAWrongPassword", afterAWrongPassword(), "red coyote", "say red coyote",
     "say red coyote"},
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
    {"ItIsWithNobodyToHearIt", {}, "it's red coyote", nullptr, nullptr},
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

// The help finds a thing by the parser's rule: the word's canonical noun
// (its singular, a "+" variant's plain line) names the items whose nouns
// begin with it.  At the start the station (nou=station:nou=platform) is here.
TEST(NearMissesWords, AThingWithinReachIsFoundAsTheParserFindsIt) {
    Session session(qb::testing::scratchCopyOfWorld("world", "learner-help-reach"), 1);
    session.newGame();
    const qb::World& world = session.game().world();
    const qb::Lexicon lexicon(world);
    EXPECT_EQ(qb::help::itemInReach(world, lexicon, "platform"), 11);
    EXPECT_EQ(qb::help::itemInReach(world, lexicon, "platforms"), 11);
    EXPECT_EQ(qb::help::itemInReach(world, lexicon, "PLATFORM"), 11);
    EXPECT_EQ(qb::help::itemInReach(world, lexicon, "platf"), 0);  // not a noun of its own
    EXPECT_EQ(qb::help::itemInReach(world, lexicon, "church"), 0); // not within reach
}

// The plural after "and": a world whose vocabulary has no plural spellings.
TEST(NearMissesPlural, PluralAfterAndIsReadAsItsSingular) {
    const fs::path root = qb::testing::scratchCopyOfWorld("world", "learner-help-plural");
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

// Each kind of reply the turn records, played from a new game twice: with
// the help off the rules' own text stands, with it on the reply says what
// the game did not understand; the state of the game is the same either way
// and the turn records the same kind.
TEST(TeachingReplies, EachKindWithTheHelpOnAndOff) {
    struct Kind {
        const char* world; // below the repository
        std::vector<const char*> before;
        const char* typed;
        qb::ClauseOutcome outcome;
        const char* word; // the record's word
        const char* strict;
        const char* helped; // nullptr: the rules' text stays
    };
    using O = qb::ClauseOutcome;
    const Kind kinds[] = {
        {"world",
         {},
         "open suitcase",
         O::Ran,
         "",
         "I open my suitcase. Inside there are my old cowboy hat and my leather gloves. I take "
         "them out and put them down next to the suitcase.",
         nullptr},
        {"world",
         {},
         "frobnicate the suitcase",
         O::UnknownWord,
         "frobnicate",
         "Sorry, I don't understand that. Maybe if you try different words...",
         "I don't know the word \"frobnicate\"."},
        {"world",
         {},
         "examine the gold",
         O::ThingNotHere,
         "gold",
         "I don't know what you're talking about.",
         "I know the word \"gold\", but I can't see any gold here."},
        {"world",
         {},
         "examine the sheriff",
         O::ThingNotHere,
         "sheriff",
         "I don't know what you're talking about.",
         "I know the word \"sheriff\", but I can't see any sheriff here."},
        // A remark, no command: a friendly word back.
        {"world",
         {},
         "ugh so hot",
         O::UnknownWord,
         "ugh",
         "Sorry, I don't understand that. Maybe if you try different words...",
         "OK. What do you want to do now?"},
        // "a silver dollar" is met as "money": no "a money".
        {"world",
         {},
         "examine the money",
         O::ThingNotHere,
         "money",
         "I don't know what you're talking about.",
         "I know the word \"money\", but I can't see any money here."},
        {"world",
         {},
         "go to the bench",
         O::NoScript,
         "",
         "I can't do that.",
         "The wooden bench is here, next to me."},
        {"world",
         {},
         "take the hat",
         O::ThingNotHere,
         "hat",
         "I don't know what you're talking about.",
         "I know the word \"hat\", but I can't see a hat here."},
        {"world",
         {"east"},
         "open the suitcase",
         O::ThingNotHere,
         "suitcase",
         "I can't, because the leather suitcase isn't here.",
         nullptr},
        {"world",
         {},
         "take it",
         O::ThingNotHere,
         "it",
         "I don't understand.",
         "I don't know what \"it\" means here. Please say the name."},
        {"world",
         {},
         "push the bench",
         O::NoScript,
         "",
         "I can't do that.",
         "I understand \"push the bench\", but that does not work."},
        {"world",
         {"east"},
         "take the store",
         O::ThingNotHere,
         "store",
         "I don't know what you're talking about.",
         "I understand \"take the store\", but that does not work."},
        {"world",
         {},
         "open",
         O::NoScript,
         "",
         "I don't understand.",
         "What do you want me to open?"},
        {"tests/fixtures/mini-world",
         {"east"},
         "take lamp",
         O::Ambiguous,
         "lamp",
         "Which lamp do you mean? Be more specific.",
         "Which lamp do you mean: the brass lamp or the old lamp?"},
        {"world",
         {},
         "the xyzzy",
         O::NoVerb,
         "",
         "What do you want me to do? Please begin with a verb. Try GO UP, TAKE THE ROPE or "
         "LOOK AT THE MAP.",
         nullptr},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.typed);
        std::vector<std::vector<std::string>> states;
        for (bool help : {false, true}) {
            const fs::path root = qb::testing::scratchCopyOfWorld(k.world, "learner-help-kinds");
            Session session(root, 1);
            session.setLearnerHelp(help);
            session.newGame();
            for (const char* command : k.before)
                session.submit(command);
            const auto report = session.submit(k.typed);
            const auto answer = replies(report);
            ASSERT_FALSE(answer.empty());
            EXPECT_EQ(answer.front(), help && k.helped ? k.helped : k.strict)
                << (help ? "help on" : "strict");
            ASSERT_EQ(report.clauses.size(), 1u);
            EXPECT_EQ(report.clauses[0].outcome, k.outcome) << qb::outcomeName(k.outcome);
            EXPECT_EQ(report.clauses[0].word, k.word);
            states.push_back(session.stateLines());
        }
        EXPECT_EQ(states[0], states[1]);
    }
}

// A suggestion of the corrector is offered with the word it corrects.
TEST(TeachingReplies, OfferTheCorrectorsSuggestion) {
    qb::ClauseRecord record;
    record.outcome = qb::ClauseOutcome::UnknownWord;
    record.word = "tkae";
    record.suggestion = "take";
    const qb::World world;
    EXPECT_EQ(qb::teachingReply(record, world, ""),
              "I don't know the word \"tkae\". Did you mean TAKE?");
    record.word = "take out of";
    record.suggestion.clear();
    EXPECT_EQ(qb::teachingReply(record, world, ""),
              "I know the word \"take\", but not \"take out of\".");
}

// "Which ... do you mean?" and "What do you want me to ...?" are answered
// by a noun phrase alone on the next line: the command that asked runs
// with it.
TEST(AnswersToTheGame, CompleteTheCommandThatAsked) {
    struct Answer {
        const char* world;
        std::vector<const char*> before;
        const char* asking;
        const char* answer;
        const char* understood; // the echo's note
        int item;               // the item that ends up carried or open
        int at;                 // where it is then
    };
    const Answer answers[] = {
        {"tests/fixtures/mini-world",
         {"east"},
         "take lamp",
         "the brass lamp",
         "take brass lamp",
         11,
         qb::kCarried},
        {"tests/fixtures/mini-world",
         {"east"},
         "take lamp",
         "brass",
         "take brass lamp",
         11,
         qb::kCarried},
        {"tests/fixtures/mini-world",
         {"east"},
         "take lamp",
         "the lamp of brass",
         "take brass lamp",
         11,
         qb::kCarried},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(std::string(a.asking) + " / " + a.answer);
        const fs::path root = qb::testing::scratchCopyOfWorld(a.world, "learner-help-answers");
        Session session(root, 1);
        session.newGame();
        for (const char* command : a.before)
            session.submit(command);
        session.submit(a.asking);
        const auto report = session.submit(a.answer);
        EXPECT_NE(echoes(report).find("(I understood: " + std::string(a.understood) + ")"),
                  std::string::npos)
            << echoes(report);
        EXPECT_EQ(session.game().state().itemLocation[a.item], a.at);
    }
}

// Lines far beyond what the rules read (a pasted page, a stuck key): the
// help reads no more of them than the rules do, their first 29 words, so
// each answers as its first 29 words answer, with the same state after.
// Once these crashed the game (a reading called itself once a word) or held
// it for seconds.
TEST(LongLines, AnswerAsTheirFirstWordsDo) {
    auto repeated = [](const std::string& unit, std::size_t bytes) {
        std::string out;
        while (out.size() + unit.size() <= bytes)
            out += unit;
        return out;
    };
    auto firstWords = [](const std::string& line) {
        std::string out;
        int words = 0;
        for (std::size_t at = 0; at < line.size(); ++at) {
            if (line[at] != ' ' && (at == 0 || line[at - 1] == ' ') && ++words > qb::kMaxWords)
                break;
            out += line[at];
        }
        return out;
    };
    const std::string lines[] = {
        repeated("why ", 80000),
        "examine " + repeated("abcdefghijklmnopqrstuvwxyz", 16000),
        repeated("q. ", 32768),
        repeated("take newspaper. ", 32768),
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 40));
        std::vector<std::vector<std::string>> answers, states;
        for (const std::string& typed : {line, firstWords(line)}) {
            const fs::path root = qb::testing::scratchCopyOfWorld("world", "learner-help-long");
            Session session(root, 1);
            session.newGame();
            answers.push_back(replies(session.submit(typed)));
            states.push_back(session.stateLines());
            EXPECT_FALSE(session.game().stopped());
        }
        EXPECT_FALSE(answers[0].empty());
        EXPECT_EQ(answers[0], answers[1]);
        EXPECT_EQ(states[0], states[1]);
    }
}

} // namespace
