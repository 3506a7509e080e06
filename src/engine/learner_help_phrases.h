// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phrase lists the learner help reads by (learner_help.h): the words of
// moving and giving, the directions, the frames learners put around a
// command, the question words, the short forms.  Data only; the readings
// that use them are in learner_help_readings.cpp.  Lower case.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace qb::help {

// Verbs of moving, and the directions the help reads after them.
inline const std::set<std::string> kMovingVerbs = {"go",   "walk", "run", "travel",
                                                   "head", "ride", "come"};
inline const std::vector<std::string> kDirections = {
    "north", "south",     "east",      "west",      "up",
    "down",  "northeast", "northwest", "southeast", "southwest"};
// Ways that are no compass direction.
inline const std::set<std::string> kWaysIn = {"in", "out", "back", "inside", "outside"};

// Verbs of giving a thing to a person.
inline const std::set<std::string> kGivingVerbs = {"give", "show", "offer", "hand"};
inline const std::set<std::string> kGivingBackVerbs = {"give", "show",  "offer",
                                                       "hand", "bring", "return"};

// A polite frame around a command.  A frame before a verb is left out; a
// frame that asks for a thing asks the rules' way ("want ...").  Longer
// frames first: "can i have" before "can i".
struct PoliteFrame {
    std::vector<std::string> words;
    bool asksForAThing;
};
inline const std::vector<PoliteFrame> kPoliteFrames = {
    {{"i", "would", "like", "to", "have"}, true},
    {{"i'd", "like", "to", "have"}, true},
    {{"can", "i", "have"}, true},
    {{"could", "i", "have"}, true},
    {{"may", "i", "have"}, true},
    {{"can", "i", "get"}, true},
    {{"i", "would", "like", "to"}, false},
    {{"i'd", "like", "to"}, false},
    {{"i", "am", "going", "to"}, false},
    {{"i'm", "going", "to"}, false},
    {{"i", "would", "like"}, true},
    {{"i'd", "like"}, true},
    {{"i", "want", "to"}, false},
    {{"i", "need", "to"}, false},
    {{"i", "have", "to"}, false},
    {{"i", "try", "to"}, false},
    {{"i", "must"}, false},
    {{"i", "will"}, false},
    {{"i'll"}, false},
    {{"let", "me"}, false},
    {{"let", "us"}, false},
    {{"can", "i"}, false},
    {{"could", "i"}, false},
    {{"may", "i"}, false},
    {{"can", "you"}, false},
    {{"could", "you"}, false},
    {{"try", "to"}, false},
    {{"please"}, false},
};

// The words before "about" that ask a person about a thing ("do you know
// anything about the gang" -> "ask about the gang").
inline const std::set<std::string> kAskingAboutFrames = {
    "do you know anything",
    "do you know something",
    "do you know",
    "what do you know",
    "tell me",
    "can you tell me",
    "could you tell me",
    "what can you tell me",
    "you know anything",
    "do you know somthing",
    "what about",
    "and",
};

// Whole sentences learners ask that mean a command of their own.
inline const std::unordered_map<std::string, std::string> kSentencesMeaning = {
    {"what is this place", "look"},
    {"what place is this", "look"},
    {"where is this", "look"},
    {"what is this town", "look"},
    {"where are we", "look"},
    {"what is around me", "look"},
    {"what should i do", "hint"},
    {"what should i do now", "hint"},
    {"what do i do now", "hint"},
    {"what can i do now", "hint"},
    {"what i must do", "hint"},
    {"what must i do", "hint"},
    {"what i should do", "hint"},
    {"what i have", "inventory"},
    {"what have i", "inventory"},
    {"what i have got", "inventory"},
    {"x room", "look"},
    {"examine room", "look"},
    {"look at room", "look"},
    {"examine the room", "look"},
    {"search room", "look"},
    {"search the room", "look"},
    {"what do i do with this", "hint"},
    {"what do i do with it", "hint"},
    {"hi there", "hello"},
    {"hello there", "hello"},
    {"excuse me", "hello"},
    {"what is up", "hello"},
    {"what is going on", "hello"},
    {"how are you", "hello"},
    {"how are you doing", "hello"},
    {"how is it going", "hello"},
    {"can i help you", "hello"},
    {"nice to meet you", "hello"},
    {"good morning", "hello"},
    {"good afternoon", "hello"},
    {"good evening", "hello"},
    {"what do i have", "inventory"},
    {"what have i got", "inventory"},
    {"what i have in my bag", "inventory"},
    {"what do i have in my bag", "inventory"},
    {"what is in my bag", "inventory"},
    {"what i have in my pocket", "inventory"},
    {"what is in my pocket", "inventory"},
    {"what is in my pockets", "inventory"},
    {"what is in my bags", "inventory"},
    {"what do i have in my pockets", "inventory"},
    {"what i have in my pockets", "inventory"},
    {"what have i got in my bag", "inventory"},
    {"what i have with me", "inventory"},
    {"what do i have with me", "inventory"},
    {"what do i carry", "inventory"},
    {"what am i carrying", "inventory"},
    {"what i carry", "inventory"},
    {"excuse me please", "hello"},
    {"can you help me", "hello"},
    {"can you help", "hello"},
    {"i can help you", "hello"},
    {"i can help", "hello"},
    {"can i help", "hello"},
    {"i want to help you", "hello"},
    {"i want to help", "hello"},
    {"i will help you", "hello"},
    {"i am here to help", "hello"},
    {"i am here to help you", "hello"},
    {"how can i help you", "hello"},
    {"what are you doing", "hello"},
    {"what is new", "hello"},
    {"who you", "who are you"},
    {"who are u", "who are you"},
    {"can you help me out", "hello"},
    {"help me out", "hello"},
    {"do not worry", "hello"},
    {"x me", "inventory"},
    {"x myself", "inventory"},
    {"examine me", "inventory"},
    {"examine myself", "inventory"},
    {"look at me", "inventory"},
    {"look at myself", "inventory"},
    {"halo", "hello"},
    {"helo", "hello"},
    {"hallo", "hello"},
    {"you ok", "hello"},
    {"are you ok", "hello"},
    {"are you okay", "hello"},
    {"you okay", "hello"},
    {"i am lost", "hint"},
    {"i am stuck", "hint"},
    {"i do not know what to do", "hint"},
    {"i don't know what to do", "hint"},
    {"i dont know what to do", "hint"},
    {"what can i do", "hint"},
    {"what i can do", "hint"},
    {"what i can do now", "hint"},
    {"what can i do here", "hint"},
    {"let me see", "look"},
    {"let us see", "look"},
    {"let me look", "look"},
    {"let me look around", "look"},
    {"what i do", "hint"},
    {"what i do now", "hint"},
    {"what do i do", "hint"},
    {"what now", "hint"},
    {"what next", "hint"},
    {"what to do", "hint"},
    {"what i must do now", "hint"},
    {"what should i do next", "hint"},
    {"anything else here", "look"},
    {"anything else", "look"},
    {"what else is here", "look"},
    {"what else is there", "look"},
    {"anything here", "look"},
    {"is there anything else", "look"},
    {"is there anything else here", "look"},
    {"what is here", "look"},
    {"who is here", "look"},
    {"what is around", "look"},
    {"what is around here", "look"},
    {"what can i see", "look"},
    {"where am i now", "look"},
};

// The beginnings of an offer of help ("I want to help your people").
inline const std::vector<std::vector<std::string>> kHelpOffers = {
    {"i", "want", "to", "help"},
    {"i", "can", "help"},
    {"can", "i", "help"},
    {"i", "will", "help"},
    {"i", "am", "here", "to", "help"},
    {"let", "me", "help"},
    {"i", "would", "like", "to", "help"}};

// Words before a name that introduce the player ("I am Jitka", "my name is
// Jitka"): a greeting.
inline const std::vector<std::vector<std::string>> kIntroductions = {
    {"i", "am"}, {"my", "name", "is"}, {"call", "me"}};

// Statements of a thing found for a person here ("I found your eagle",
// "I have your eagle", "I found a note"): "your" gives it back, else it is
// shown.
inline const std::set<std::string> kFoundVerbs = {"have",  "found",  "brought", "got",
                                                  "bring", "return", "give"};

// The whole sentences above that greet: with a person's name before or
// after them they greet that person ("hey joe whats up" -> "talk to joe").
inline const std::string kGreeting = "hello";
// Words of greeting before a person's name ("hey joe ...").
inline const std::set<std::string> kGreetingWords = {"hello", "hi",   "hey", "howdy",
                                                     "hallo", "ahoj", "yo"};

// Words a question to a person begins with ("joe, do you have a lamp?").
inline const std::set<std::string> kQuestionStarts = {"do",   "have", "can", "could", "where",
                                                      "what", "who",  "is",  "are",   "why",
                                                      "how",  "when", "did", "does",  "will"};

// Question words in front of a yes/no question ("why is the tree dead?").
inline const std::set<std::string> kQuestionWords = {"why", "how", "when", "who"};
// Words of a question that point into a thing ("is there anything in the chest?").
inline const std::set<std::string> kPlaceWords = {"in", "inside", "into", "under", "behind"};
// Words of a question that point at something unnamed ("is somebody here?").
inline const std::set<std::string> kPointerWords = {
    "there",  "this",     "that",      "it",     "somebody", "someone", "anybody",
    "anyone", "anything", "something", "nobody", "here",     "any",     "some"};

// Short forms, with or without the apostrophe.
inline const std::unordered_map<std::string, std::string> kShortForms = {
    {"what's", "what is"},
    {"whats", "what is"},
    {"where's", "where is"},
    {"wheres", "where is"},
    {"who's", "who is"},
    {"whos", "who is"},
    {"it's", "it is"},
    {"that's", "that is"},
    {"thats", "that is"},
    {"there's", "there is"},
    {"theres", "there is"},
    {"i'm", "i am"},
    {"im", "i am"},
    {"let's", "let us"},
    {"what're", "what are"},
    {"pls", "please"},
    {"plz", "please"},
    {"thx", "thanks"},
    {"thanx", "thanks"},
    {"u", "you"},
    {"dont", "do not"},
    {"don't", "do not"},
    {"cant", "can not"},
    {"ur", "your"},
    {"wanna", "want to"},
    {"gonna", "going to"},
    {"gimme", "give me"},
    {"ya", "you"},
    {"lets", "let us"},
    {"ye", "yes"},
    {"yep", "yes"},
    {"yup", "yes"},
    {"nope", "no"},
    {"ty", "thank you"},
    {"r", "are"},
    {"dunno", "do not know"},
    {"idk", "i do not know"},
    {"gotta", "got to"},
    {"wat", "what"},
    {"wut", "what"},
    {"cuz", "because"},
    {"coz", "because"},
    {"bc", "because"},
    {"yea", "yes"},
    {"nah", "no"},
    {"k", "ok"},
    {"whatcha", "what are you"},
    {"y", "why"},
    {"nvm", "never mind"},
    {"wots", "what is"},
    {"wats", "what is"},
    {"whot", "what"},
    {"lemme", "let me"},
};

// Past forms of the verbs learners tell their moves in ("I took the
// eagle" -> "take the eagle"); the regular ones ("opened", "dropped") are
// read by rule (learner_help_words.h).
inline const std::unordered_map<std::string, std::string> kPastForms = {
    {"took", "take"},     {"went", "go"},       {"gave", "give"},     {"got", "get"},
    {"saw", "see"},       {"ate", "eat"},       {"drank", "drink"},   {"ran", "run"},
    {"came", "come"},     {"found", "find"},    {"brought", "bring"}, {"threw", "throw"},
    {"wore", "wear"},     {"told", "tell"},     {"said", "say"},      {"spoke", "speak"},
    {"made", "make"},     {"left", "leave"},    {"sat", "sit"},       {"stood", "stand"},
    {"held", "hold"},     {"bought", "buy"},    {"paid", "pay"},      {"rode", "ride"},
    {"swam", "swim"},     {"dug", "dig"},       {"lit", "light"},     {"hid", "hide"},
    {"shot", "shoot"},    {"caught", "catch"},  {"fell", "fall"},     {"woke", "wake"},
    {"broke", "break"},   {"wrote", "write"},   {"rang", "ring"},     {"sang", "sing"},
    {"slept", "sleep"},   {"kept", "keep"},     {"showed", "show"},   {"drew", "draw"},
    {"blew", "blow"},     {"began", "begin"},   {"flew", "fly"},      {"knew", "know"},
    {"thought", "think"}, {"sent", "send"},     {"spent", "spend"},   {"won", "win"},
    {"taken", "take"},    {"given", "give"},    {"eaten", "eat"},     {"seen", "see"},
    {"gone", "go"},       {"shown", "show"},    {"thrown", "throw"},  {"worn", "wear"},
    {"drunk", "drink"},   {"hidden", "hide"},   {"spoken", "speak"},  {"broken", "break"},
    {"ridden", "ride"},   {"written", "write"}, {"swum", "swim"},
};
// Forms of "have" before a verb's past form ("I have found a note").
inline const std::set<std::string> kHaveForms = {"have", "has", "had", "'ve"};
// Words of talk around a command that mean nothing for it ("ok lets go
// east lol", "hey whats this place"): left out at the start and the end of a
// sentence.
inline const std::set<std::string> kChatWords = {
    "hey",   "ok",   "okay",   "oh",    "wow", "lol",  "omg",   "yay",  "sure",
    "so",    "um",   "hmm",    "cool",  "ah",  "haha", "hehe",  "yeah", "excuse",
    "sorry", "now",  "mister", "madam", "sir", "lmao", "lmfao", "rofl", "xd",
    "oof",   "bruh", "yo",     "dude",  "bro", "sus",  "rip"};
// Remarks with no command in them ("ugh so hot", "nice", "this is so
// cool"): a sentence of these words alone, with at least one word that says
// how something feels, gets a friendly reply instead of a word not known.
inline const std::set<std::string> kRemarkFeelings = {
    "ugh",     "uh",      "oh",      "ah",      "wow",       "whoa",        "yay",       "nice",
    "cool",    "great",   "awesome", "amazing", "beautiful", "good",        "bad",       "funny",
    "scary",   "strange", "weird",   "hot",     "cold",      "interesting", "lovely",    "perfect",
    "sad",     "boring",  "fun",     "super",   "excellent", "fantastic",   "wonderful", "terrible",
    "hard",    "easy",    "crazy",   "haha",    "hehe",      "lol",         "omg",       "hmm",
    "yikes",   "oops",    "damn",    "dusty",   "pretty",    "sweet",       "wicked",    "creepy",
    "dark",    "quiet",   "big",     "huge",    "tired",     "hungry",      "thirsty",   "sunny",
    "aw",      "gg",      "ez",      "hooray",  "phew",      "yess",        "noo",       "idk",
    "dunno",   "meh",     "rude",    "die",     "dying",     "best",        "promise",   "nvm",
    "useless", "lucky",   "luck",    "hah",     "hmmm",      "uhh",         "huh",       "what?",
    "wtf",     "bruh",    "ew",      "eww",     "gross",     "random",      "kinda",     "wait",
};
inline const std::set<std::string> kRemarkFillers = {
    "so",      "very",   "really", "too",     "it",    "is",   "its",        "it's",  "this",
    "that",    "that's", "thats",  "was",     "the",   "a",    "an",         "what",  "here",
    "place",   "view",   "i",      "am",      "i'm",   "im",   "feel",       "me",    "my",
    "god",     "man",    "dude",   "quite",   "kind",  "of",   "how",        "such",  "day",
    "weather", "sun",    "game",   "now",     "well",  "yes",  "yeah",       "ok",    "okay",
    "and",     "but",    "all",    "again",   "sorry", "got",  "did",        "done",  "we",
    "are",     "you",    "there",  "finally", "at",    "last", "one",        "know",  "not",
    "no",      "hmm",    "gonna",  "going",   "to",    "be",   "wanna",      "just",  "really",
    "dont",    "don't",  "sure",   "idea",    "think", "see",  "understand", "sorta", "kind",
    "pretty",  "super",
};

// Remarks of a whole sentence ("i don't know", "never mind").
inline const std::set<std::string> kRemarkSentences = {
    "i do not know", "i don't know", "i dont know", "no idea",    "not sure",  "i see",
    "i understand",  "i think so",   "never mind",  "no problem", "i know",    "why not",
    "of course",     "i get it",     "got it",      "i am sorry", "i'm sorry", "im sorry"};

// A comment after a command that ran ("I take the horseshoe, maybe it
// brings luck", "I leave the newspaper, I don't need it"): a clause the
// rules do not understand that begins so is taken as a remark.
inline const std::vector<std::vector<std::string>> kCommentStarts = {
    {"maybe"},     {"it", "is"},       {"it's"},       {"its"},        {"i", "don't"},
    {"i", "dont"}, {"i", "do", "not"}, {"because"},    {"i", "think"}, {"i", "hope"},
    {"perhaps"},   {"it", "was"},      {"that", "is"}, {"that's"},     {"thats"}};

// Words that end a command with a reason or a place the rules do not take
// ("wear the hat because of the sun", "give the feather to the chief as a
// present", "take the note from the floor"): the command without them.
inline const std::vector<std::vector<std::string>> kTrailingAdjuncts = {
    {"because"},
    {"its"},
    {"it's"},
    {"maybe"},
    {"cuz"},
    {"as", "a", "present"},
    {"as", "a", "gift"},
    {"for", "a", "present"},
    {"as", "present"},
    {"as", "gift"},
    {"from", "the", "floor"},
    {"from", "the", "ground"},
    {"from", "floor"},
    {"from", "ground"},
    {"on", "the", "wall"},
    {"on", "the", "floor"},
    {"on", "the", "ground"},
    {"for", "me"},
    {"for", "you"},
    {"right", "now"},
    {"for", "the", "sun"},
    {"in", "my", "hand"},
    {"with", "my", "hands"},
    {"with", "my", "hand"},
};

// More words for "again" (a line of its own).
inline const std::set<std::string> kAgainPhrases = {
    "again",        "try again",     "once more",        "one more time",    "do it again",
    "same again",   "again again",   "repeat",           "repeat it",        "one more",
    "try it again", "do that again", "let me try again", "try one more time"};

// Yes to the help's "Did you mean ...?".
inline const std::set<std::string> kYesWords = {"yes", "y",        "yeah",   "yep",        "yup",
                                                "ok",  "okay",     "sure",   "yes please", "ano",
                                                "jo",  "yes i do", "yes yes"};

// Greetings that a name may follow after a comma ("Good day, Joe").
inline const std::set<std::string> kGreetingPhrases = {
    "hello",      "hi",           "hey",          "howdy",
    "good day",   "good morning", "good evening", "good afternoon",
    "good night", "goodbye",      "good bye",     "bye",
    "thanks",     "thank you",    "hallo",        "ahoj"};

// Words that only address the listener ("madam, how much is it?").
inline const std::set<std::string> kAddressWords = {
    "sir",       "madam",    "mister", "mr",     "mrs",    "miss", "maam",
    "ma'am",     "partner",  "buddy",  "dude",   "mate",   "lady", "guys",
    "everybody", "everyone", "please", "friend", "excuse", "me"};
// Titles before a person's name ("mrs parker", "mister brown").
inline const std::set<std::string> kTitles = {"mr", "mrs", "miss", "mister", "ms"};

// Real words learners type for a verb that sounds or looks like them, read
// only where the sentence has no verb ("red map", "by rope").
inline const std::unordered_map<std::string, std::string> kVerbsSpeltAsWords = {
    {"red", "read"}, {"reed", "read"}, {"by", "buy"}, {"bay", "buy"}, {"were", "where"},
};
// Forms of "be" in front of a verb's -ing form ("I am going out").
inline const std::set<std::string> kBeForms = {"am", "is", "are", "was", "were"};

// Ways of going in or out said in more words than the rules take ("go
// inside to the saloon" -> "go in the saloon").
inline const std::unordered_map<std::string, std::string> kWaysInMoreWords = {
    {"inside to", "in"}, {"to inside", "in"},   {"to in", "in"},         {"to outside", "out"},
    {"in to", "in"},     {"inside", "in"},      {"into", "in"},          {"inside of", "in"},
    {"outside", "out"},  {"out to", "out"},     {"outside of", "out"},   {"back in", "in"},
    {"back out", "out"}, {"back inside", "in"}, {"back outside", "out"},
};

// Places where a thing put down lies ("put the suitcase on the floor" ->
// "drop the suitcase").
inline const std::set<std::string> kFloorWords = {"floor", "ground", "earth"};

// Nouns that name no single piece ("I can't see any money here").
inline const std::set<std::string> kUncountableNouns = {
    "money",   "gold",     "water",  "coffee", "food",      "bread", "sand",
    "rubbish", "dust",     "whisky", "beer",   "wine",      "milk",  "tea",
    "oil",     "treasure", "smoke",  "grass",  "furniture", "news",  "information",
};

// Unknown words shorter than this are not corrected ("by", "ti" stay).
constexpr std::size_t kShortestCorrectedWord = 3;

} // namespace qb::help
