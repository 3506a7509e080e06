// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's side of the help for near misses (learner_help.h): another
// reading of a clause the rules did not understand runs instead of it when
// the rules understand that one.
#include "common/numbers.h"
#include "common/text.h"
#include "engine/game.h"
#include "engine/learner_help.h"

namespace qb {

void Game::helpNearMiss(const std::string& clause, bool afterConjunction) {
    if (parser_.commandCode == "831" ||
        !clauseNotUnderstood(parser_, turn_.replyText, turn_.lineMatched))
        return;
    ClauseContext context;
    context.afterConjunction = afterConjunction;
    const std::string& lastReply = world_.state.historyReplies[0];
    if (trim(lastReply).rfind("Which ", 0) == 0 &&
        endsWithNoCase(trim(lastReply), "do you mean? Be more specific."))
        context.askedWhich = parser_.previousVerbPhrase;
    // A question a person asked ends the reply: '... What is the password?"'.
    context.askedAQuestion = endsWithNoCase(trim(lastReply), "?\"") ||
                             endsWithNoCase(trim(lastReply), "?\"" + std::string(1, '\x94'));
    const std::vector<NearMiss> misses = nearMisses(clause, context, world_, lexicon_);

    // What the clause left behind; a reading that is not understood either
    // is undone.  Only a not-understood reply ran, so nothing outside the
    // state, the parser and the turn values has changed.
    const GameState state = world_.state;
    const int previousRoom = world_.previousRoom;
    const ParserState parser = parser_;
    const TurnState turn = turn_;
    auto undo = [&] {
        world_.state = state;
        world_.previousRoom = previousRoom;
        parser_ = parser;
        turn_ = turn;
    };
    // A reading replaces the clause: when a line of the world answered the
    // clause (the verb-less hint), the clause does not count as an action as
    // well.  False when the reading holds direct speech (it is not tried).
    auto run = [&](const NearMiss& miss, bool& borrowed) {
        if (turn.lineMatched) world_.actionCounter() = addWithinField(world_.actionCounter(), -1);
        borrowed = parseClause(miss.clause, afterConjunction);
        // The rest of the line stays as typed, or, after the first of
        // several sentences, the sentences that follow.
        parser_.pendingInput = miss.rest ? *miss.rest : parser.pendingInput;
        if (!parser_.directSpeech.empty()) return false;
        executeCommand();
        sayThingIsNotHere();
        return true;
    };
    for (const NearMiss& miss : misses) {
        bool borrowed = false;
        if (!run(miss, borrowed)) {
            undo();
            continue;
        }
        if (!clauseNotUnderstood(parser_, turn_.replyText, turn_.lineMatched)) {
            const std::string shown =
                borrowed ? parser.previousVerbPhrase + " " + miss.shown : miss.shown;
            // A sentence read as it stands is echoed as itself.
            if (!miss.shown.empty())
                parser_.sentenceText = parser.sentenceText + understoodNote(shown);
            parser_.directSpeech = parser.directSpeech;
            return;
        }
        undo();
    }
    // Several sentences, the first not understood in any reading: it keeps
    // its reply, and the sentences after it still run.
    if (!misses.empty() && misses.front().rest && misses.front().shown.empty()) {
        bool borrowed = false;
        if (run(misses.front(), borrowed)) return;
        undo();
    }
    sayThingIsNotHere();
}

// The rules answer a thing of the story the player has not met yet as if
// its name were not English ("I don't know what you're talking about.");
// the player learns more from hearing that it is not here.
void Game::sayThingIsNotHere() {
    if (turn_.lineMatched || parser_.verbNumber == kVerbUnknown || turn_.unmetThing.empty() ||
        trim(turn_.replyText) != "I don't know what you're talking about.")
        return;
    // A thing the room's text names (the island seen across the lake) is
    // there to see, even though the player has not met it as a thing yet.
    const std::string& thing = turn_.unmetThing;
    const std::size_t lastWord = thing.rfind(' ');
    const std::string noun = lastWord == std::string::npos ? thing : thing.substr(lastWord + 1);
    const std::string panel = lowerCase(turn_.room.panelText);
    const std::string word = lowerCase(noun);
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; };
    for (std::size_t at = panel.find(word); at != std::string::npos;
         at = panel.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(panel[at - 1])) && (end == panel.size() || !isLetter(panel[end])))
            return; // "hat" in "that" does not count
    }
    turn_.replyText = "I can't see any " + thing + " here.";
}

} // namespace qb
