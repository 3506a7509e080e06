// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's side of the learner help (learner_help.h, teaching_replies.h):
// another reading of a clause the rules did not understand runs instead of
// it when the rules understand that one; when none does, the reply says
// what the game did not understand.
#include "common/numbers.h"
#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/game.h"
#include "engine/learner_help.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/teaching_replies.h"

namespace qb {

void Game::helpNearMiss(const std::string& clause, bool afterConjunction,
                        const ClauseRecord* asked) {
    // A clause the rules understood but could not carry out ("give note
    // sheriff", "leave the suitcase", "joe where is the sheriff") may mean
    // another command as well; a reading of it must then be carried out, not
    // refused again.
    const ClauseOutcome first = turn_.clause.record.outcome;
    const bool noScript =
        !turn_.clause.wordsNotUnderstood &&
        (first == ClauseOutcome::NoScript || first == ClauseOutcome::ThingNotHere);
    if (parser_.commandCode == kSilentCommandCode ||
        (!turn_.clause.wordsNotUnderstood && !noScript) || turn_.helpReadingsLeft <= 0) {
        teach();
        return;
    }
    ClauseContext context;
    context.afterConjunction = afterConjunction;
    context.bySentence = turn_.helpSentencesLeft > 0;
    if (asked && !asked->clause.empty()) context.asked = asked;
    // A question a person asked ends the reply: '... What is the password?"'.
    const std::string& lastReply = world_.state.historyReplies[0];
    context.askedAQuestion = endsWithNoCase(trim(lastReply), "?\"") ||
                             endsWithNoCase(trim(lastReply), "?\"" + std::string(1, '\x94'));
    if (!helpVocabulary_)
        helpVocabulary_ = std::make_unique<help::HelpVocabulary>(world_, lexicon_);
    const std::vector<NearMiss> misses =
        nearMisses(clause, context, world_, lexicon_, *helpVocabulary_);

    // What the clause left behind; a reading that is not understood either
    // is undone.  Only a not-understood reply ran, so nothing outside the
    // state, the parser and the turn values has changed.
    const GameState state = world_.state;
    const int previousRoom = world_.previousRoom;
    const ParserState parser = parser_;
    const TurnState turn = turn_;
    auto undo = [&] {
        const int left = turn_.helpReadingsLeft;
        world_.state = state;
        world_.previousRoom = previousRoom;
        parser_ = parser;
        turn_ = turn;
        turn_.helpReadingsLeft = left;
    };
    // A reading that ran with the rest of the line after its sentence.
    auto sentenceRead = [&](const NearMiss& miss) {
        if (miss.rest) --turn_.helpSentencesLeft;
    };
    // A reading replaces the clause: when a line of the world answered the
    // clause (the verb-less hint), the clause does not count as an action as
    // well.  False when the reading holds direct speech (it is not tried).
    auto run = [&](const NearMiss& miss, bool& borrowed) {
        --turn_.helpReadingsLeft;
        if (turn.lineMatched) world_.actionCounter() = addWithinField(world_.actionCounter(), -1);
        borrowed = parseClause(miss.clause, afterConjunction);
        // The rest of the line stays as typed, or, after the first of
        // several sentences, the sentences that follow.
        parser_.pendingInput = miss.rest ? *miss.rest : parser.pendingInput;
        if (!parser_.directSpeech.empty()) return false;
        executeCommand();
        turn_.clause.record.clause = clause;
        return true;
    };
    for (const NearMiss& miss : misses) {
        if (turn_.helpReadingsLeft <= 0) break;
        bool borrowed = false;
        if (!run(miss, borrowed)) {
            undo();
            continue;
        }
        // A reading that only asks "which one?" again is no better.
        const ClauseOutcome outcome = turn_.clause.record.outcome;
        if (!turn_.clause.wordsNotUnderstood && outcome != ClauseOutcome::Ambiguous &&
            (!noScript || outcome == ClauseOutcome::Ran)) {
            const std::string shown =
                borrowed ? parser.previousVerbPhrase + " " + miss.shown : miss.shown;
            // A sentence read as it stands is echoed as itself.
            if (!miss.shown.empty()) {
                parser_.sentenceText = parser.sentenceText + understoodNote(shown);
                turn_.clause.record.readAs = shown;
            }
            parser_.directSpeech = parser.directSpeech;
            sentenceRead(miss);
            return; // the rules' reply to the reading stands
        }
        undo();
    }
    // Several sentences, the first not understood in any reading: it keeps
    // its reply, and the sentences after it still run.
    if (!misses.empty() && misses.front().rest && misses.front().shown.empty() &&
        turn_.helpReadingsLeft > 0) {
        bool borrowed = false;
        if (run(misses.front(), borrowed)) {
            sentenceRead(misses.front());
            teach();
            return;
        }
        undo();
    }
    teach();
}

// The reply that says what the game did not understand, from the clause's
// record (teaching_replies.h); the rules' reply stays where it gives a reason.
void Game::teach() {
    if (auto reply = teachingReply(turn_.clause.record, world_, turn_.room.panelText))
        turn_.replyText = std::move(*reply);
}

} // namespace qb
