// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replies that teach (learner help on): when no other reading of a
// clause helped, the reply says in short A1 sentences what the game did not
// understand, from the clause's record:
//   a word not known      I don't know the word "frobnicate". (Did you mean TAKE?)
//   a verb phrase unknown I know the word "take", but not "take out of".
//   a thing not here      I know the word "chest", but I can't see a chest here.
//   a pronoun unclear     I don't know what "it" means here. Please say the name.
//   nothing carries it    I understand "open the chest with the crowbar", but that does not work.
//   a verb alone          What do you want me to open?
//   several things fit    Which rope do you mean: the bell rope or the long rope?
//   no verb               I don't see a verb. Please begin with a verb, for example LOOK.
//   a remark alone        OK. What do you want to do now?
//   greeted already       Joe is listening.
//   where a thing is      The wide cowboy hat is not here. I saw it at "Railway Station".
// Replies that already give a reason (a thing seen elsewhere, the world's own
// hint for a clause without a verb) stay the rules' own.  With the help off
// the rules' texts stand; the state of the game is the same either way.
#include "engine/clause_outcome.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The teaching reply for the record, or nothing to keep the rules' reply.
// `roomPanel` is the room's text as shown: a thing it names is there to
// see, so a command about it "does not work" rather than "can't see".
std::optional<std::string> teachingReply(const ClauseRecord& record, const World& world,
                                         std::string_view roomPanel);

// A remark with no command in it ("ugh so hot", "nice", "this is so cool")
// gets a friendly word back instead of a word not known; nothing for any
// other sentence.  `afterACommand`: the clause follows another on the line,
// where a comment on it ("maybe it brings luck", "I don't need it") is a
// remark too.
std::optional<std::string> remarkReply(std::string_view sentence, bool afterACommand = false);

// A person greeted once in a line and spoken to again in it: "Joe is
// listening."
std::string listeningReply(const World& world, int person);

// "where is the hat" when the hat is not here: where the player saw it
// last, as far as the player knows.  `item` is the thing the rules found
// (0 for none), `noun` the words the player used for it ("the note"), `be`
// "is" or "are".
std::string whereReply(const World& world, int item, const std::string& noun,
                       const std::string& be);

// True when the reply to the record asked the player for a thing: which
// of several things, or a verb alone that the world takes only with a thing
// (its command lines for the verb all name one: "drink" answered by "What
// do you want me to drink?", or by the help's "What do you want me to
// open?").  The next line may answer it.
bool asksForAThing(const ClauseRecord& record, const World& world);

} // namespace qb
