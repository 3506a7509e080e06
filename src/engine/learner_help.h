// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help for learners' near misses.  When the rules end a clause with a
// not-understood reply, the turn asks for other readings of the clause and
// runs the first one the rules understand instead:
//   1. short forms written out ("whats", "where's", "thx", "pls" -> "what is",
//      "where is", "thanks", "please");
//   2. one wrong letter (changed, missing, extra or two swapped) in an
//      unknown word of four letters or more, when the vocabulary allows only
//      one correction ("opne suitcase" -> "open suitcase");
//   3. a plural after "and" that the vocabulary knows only in the singular
//      ("take hat and gloves": "gloves" -> "glove");
//   4. "give / show / offer PERSON THING" -> "... THING to PERSON" when the
//      first noun names a person in the room;
//   5. "take THING from / out of / off PLACE" -> "take THING";
//   6. an answer without a verb, "the password is WORDS", or "it is WORDS"
//      where somebody is there to hear it -> "say WORDS";
//   7. a way in more words than the rules take, or with a slip in the
//      direction ("go to the south", "go north to the lake", "go wset",
//      "up", "out") -> "go south", "go north", "go west", "go up", "go out";
//   8. a person addressed by name ("Joe, ...") -> "talk to Joe";
//   9. "her" / "him" when one woman / one man is here -> that person;
//  10. a polite frame around a command ("I would like to buy the rope",
//      "can I have the matches") -> the command ("buy the rope", "want
//      the matches");
//  11. "go back to PLACE" -> "go to PLACE", "drink THING from PLACE" ->
//      "drink from PLACE";
//  12. after "Which ... do you mean?", a bare noun phrase -> the command
//      asked about with that phrase;
//  13. a tool named after the command ("paddle to the island with the
//      canoe") -> the command without it;
//  14. "go PLACE" -> "go to PLACE"; "give THING PERSON" -> "give THING to
//      PERSON"; "give THING back to PERSON" -> "give THING to PERSON";
//      "here is your THING" -> "give THING to PERSON" (the one person
//      here); "THING please" -> "want THING"; "do you know anything about
//      THING", "what do you know about THING", "tell me about THING" ->
//      "ask about THING";
//      a thing named alone ("bench") -> "examine bench"; a number alone
//      ("1886") -> "type 1886"; "look on THING" -> "look at THING"; "go out
//      from PLACE" -> "go out"; "go to PLACE of ..." -> "go to PLACE";
//      "give to PERSON THING" -> "give THING to PERSON";
//  15. a yes/no question about a thing ("is this the lake from my map?",
//      "why is the tree dead?", "is there anything in the chest?", "is
//      somebody here?", "are there snakes here?") -> "examine the lake",
//      "examine the tree", "look in the chest", "look", "look";
//  16. words alone right after a person asked a question -> "say WORDS".
// A line of several sentences ("Thank you, Pete. Where is the gold?") is
// read a sentence at a time, and "I" in front of a command ("I take the
// rope") is left out; the readings above are tried on what remains too.
// When no reading helps and the clause named a thing of the story the
// player has not met yet (and the room's text does not name it), the reply
// says it is not here instead of "I don't know what you're talking about.".
// Everything the rules understand stays as it is.  The text is Windows-1250.
#include "engine/clause_outcome.h"
#include "language/lexicon.h"
#include "language/parser_state.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

struct NearMiss {
    std::string clause;              // the clause to analyse instead
    std::string shown;               // how the help reads it to the player; empty: no note
    std::optional<std::string> rest; // what the line goes on with instead of its own rest
};

// What the turn knows around the clause.
struct ClauseContext {
    bool afterConjunction = false; // the clause followed "and" or "then"
    const ClauseRecord* asked = nullptr; // the clause of the line before, when its reply
                                         // asked for a thing ("Which rope do you mean?")
    bool askedAQuestion = false;   // the last reply ends with a question somebody asked
};

// The other readings of `clause`, in the order they are tried.
std::vector<NearMiss> nearMisses(std::string_view clause, const ClauseContext& context,
                                 const World& world, const Lexicon& lexicon);

// What the echo of a clause read another way says: " (I understood: ...)".
std::string understoodNote(std::string_view shown);

} // namespace qb
