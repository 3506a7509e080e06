// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner help's view of a clause: its words (lower case, at most the
// rules' 29), its sentences and its short forms (learner_help.h).
#include "language/lexicon.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::help {

// The words of a clause, lower case, without end punctuation; at most the
// rules' kMaxWords.
std::vector<std::string> splitClause(std::string_view clause);
std::string joinWords(const std::vector<std::string>& words, std::size_t from = 0,
                      std::size_t to = std::string::npos);
// The words of a clause up to its first conjunction or comma.
std::vector<std::string> clauseWords(std::string_view clause, const Lexicon& lexicon);
// The part of a clause the rules read: its first kMaxWords words.
std::string_view withinRulesCaps(std::string_view clause);
// Where the first of several sentences ends, or npos.
std::size_t firstSentenceEnd(std::string_view clause);
// The words with their short forms written out, or nothing when none has one.
std::optional<std::vector<std::string>> shortFormsWritten(const std::vector<std::string>& words);

// The words after a polite frame that stands before a verb ("please look on
// the map", "can you open the door" -> "look on the map", "open the door");
// nothing when there is none.
std::optional<std::vector<std::string>>
withoutFrameBeforeVerb(const std::vector<std::string>& words);
// The words without the talk around the command ("hey", "ok", "lol",
// "excuse me" at the start or the end); nothing when there is none, or when
// nothing else is left.
std::optional<std::vector<std::string>> withoutChat(const std::vector<std::string>& words);
// The command told in the past or with "am ...ing" ("took the eagle", "am
// going out"), in the present the rules read ("take the eagle", "go out"):
// the first word, when the verb table does not know it, read as the verb it
// is a form of; nothing when it is no such form.
std::optional<std::vector<std::string>> presentTense(const std::vector<std::string>& words,
                                                     const Lexicon& lexicon);

// The command without the reason or the place learners add at its end
// ("wear the hat because of the sun", "give the feather to the chief as a
// present", "go to the canyon to find the bandits", "take the newspaper for
// the sheriff" -> "wear the hat", "give the feather to the chief", "go to
// the canyon", "take the newspaper"); nothing
// when there is none.  At least a verb and a word stay.
std::optional<std::vector<std::string>>
withoutTrailingAdjunct(const std::vector<std::string>& words, const Lexicon& lexicon);

// The sentence without the words that only address the listener, set off by
// a comma ("madam, how much is the rope", "thank you very much, sir" ->
// "how much is the rope", "thank you very much"); as it is when nothing else
// would be left.
std::string withoutAddress(const std::string& sentence);

// Leaves out an "and" or "then" a sentence begins with ("and the
// matches?"); true when there was one and words follow it.
bool withoutLeadingAnd(std::string& sentence);

// True for a line that asks for the last line again in more words than
// "again" ("try again", "omg again", "one more time", "do it again").
bool meansAgain(std::string_view line);

// The command after a remark in front of it ("thats creepy omg look at the
// stone" -> "look at the stone"): the remark's words (learner_help_phrases.h),
// one of them a feeling, then a verb; nothing when there is none.
std::optional<std::vector<std::string>> withoutRemarkBefore(const std::vector<std::string>& words,
                                                            const Lexicon& lexicon);

// A greeting and the name after its comma as one clause ("Good day, Joe"
// -> "Good day Joe": the rules would greet twice, the second time by the
// name alone); the sentence as it is otherwise.
std::string greetingJoined(const std::string& sentence);

// What is said after a greeting and a person's name ("hi mrs parker how
// much is the rope" -> "how much is the rope"); nothing when the words do
// not begin so or nothing follows.
std::optional<std::vector<std::string>>
withoutGreetingAndName(const std::vector<std::string>& words, const World& world,
                       const Lexicon& lexicon);

bool isDeterminer(const Lexicon& lexicon, const std::string& word);
bool hasVerb(const std::vector<std::string>& words, const Lexicon& lexicon);
// True when `typed` is `word` with one letter changed, missing or extra, or
// two neighbouring letters swapped.
bool oneSlipApart(const std::string& typed, const std::string& word);

} // namespace qb::help
