// SPDX-License-Identifier: GPL-3.0-or-later
// The turn's side of the learner help (learner_help.h, teaching_replies.h):
// another reading of a clause the rules did not understand runs instead of
// it when the rules understand that one; when none does, the reply says
// what the game did not understand.
#include "common/numbers.h"
#include "common/text.h"
#include "engine/builtin_verbs.h"
#include "engine/czech_reading.h"
#include "engine/game.h"
#include "engine/learner_help.h"
#include "engine/learner_help_people.h"
#include "engine/learner_help_phrases.h"
#include "engine/learner_help_readings.h"
#include "engine/learner_help_vocabulary.h"
#include "engine/learner_help_words.h"
#include "engine/teaching_replies.h"

#include <utility>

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
    // "ugh so hot", "yesss i got it": a remark, no command, read before any
    // other reading (which would find "i" the inventory); after a command,
    // a comment on it ("..., maybe it brings luck").
    if (unknownCzech_.empty() && first != ClauseOutcome::Ran) {
        if (auto remark = remarkReply(clause, afterConjunction)) {
            turn_.replyText = std::move(*remark);
            return;
        }
    }
    // A Czech word without English: the learner is asked for English.
    if (parser_.commandCode == kSilentCommandCode ||
        (!turn_.clause.wordsNotUnderstood && !noScript) || turn_.helpReadingsLeft <= 0 ||
        !unknownCzech_.empty()) {
        teach();
        return;
    }
    ClauseContext context;
    context.afterConjunction = afterConjunction;
    context.bySentence = turn_.helpSentencesLeft > 0;
    context.previousVerb = lowerCase(parser_.previousVerbPhrase);
    context.personSpokenTo = personSpokenTo_;
    context.beganWithAnd = turn_.sentenceBeganWithAnd;
    if (asked && !asked->clause.empty()) context.asked = asked;
    // A question a person asked ends the reply: '... What is the password?"'.
    const std::string& lastReply = world_.state.historyReplies[0];
    context.askedAQuestion = endsWithNoCase(trim(lastReply), "?\"") ||
                             endsWithNoCase(trim(lastReply), "?\"" + std::string(1, '\x94'));
    const std::vector<NearMiss> misses =
        nearMisses(clause, context, world_, lexicon_, helpVocabulary());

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
        parser_.lastObjectItems = turn.pronounsBefore;
        parser_.candidateItems[0] = turn.candidateBefore;
        borrowed = parseClause(miss.clause, afterConjunction);
        // The rest of the line stays as typed, or, after the first of
        // several sentences, the sentences that follow.
        parser_.pendingInput = miss.rest ? *miss.rest : parser.pendingInput;
        if (!parser_.directSpeech.empty()) return false;
        executeCommand();
        // The conventions answer a reading as they answer a typed clause
        // ("the way to the sheriff" read as "where is the sheriff").
        answerConvention();
        turn_.clause.record.clause = clause;
        return true;
    };
    auto accept = [&](const NearMiss& miss, bool borrowed) {
        const std::string shown =
            borrowed ? parser.previousVerbPhrase + " " + miss.shown : miss.shown;
        // A sentence read as it stands is echoed as itself.
        if (!miss.shown.empty()) {
            parser_.sentenceText = parser.sentenceText + understoodNote(shown);
            turn_.clause.record.readAs = shown;
        }
        parser_.directSpeech = parser.directSpeech;
        sentenceRead(miss);
    };
    // A reading understood but carried out by nothing ("take the gloves
    // from the ground": "I can't.") is kept while a later one may run.
    const NearMiss* understoodOnly = nullptr;
    for (const NearMiss& miss : misses) {
        if (turn_.helpReadingsLeft <= 0) break;
        // "Good day, Joe. My name is Jiri.": the person greeted a clause
        // before is not greeted again; the reply says they listen.
        if (miss.clause.rfind("talk to ", 0) == 0 && turn_.personThisLine != 0 &&
            help::personNamed(world_, lexicon_, miss.clause.substr(8)) == turn_.personThisLine) {
            turn_.replyText = listeningReply(world_, turn_.personThisLine);
            turn_.clause.wordsNotUnderstood = false;
            turn_.clause.record.outcome = ClauseOutcome::Ran;
            return;
        }
        bool borrowed = false;
        if (!run(miss, borrowed)) {
            undo();
            continue;
        }
        // A reading that only asks "which one?" again is no better.
        const ClauseOutcome outcome = turn_.clause.record.outcome;
        if (!turn_.clause.wordsNotUnderstood && outcome != ClauseOutcome::Ambiguous &&
            ((!noScript && !miss.mustRun) || outcome == ClauseOutcome::Ran)) {
            if (outcome == ClauseOutcome::NoScript && !understoodOnly) {
                understoodOnly = &miss;
                undo();
                continue;
            }
            accept(miss, borrowed);
            return; // the rules' reply to the reading stands
        }
        undo();
    }
    if (understoodOnly) {
        bool borrowed = false;
        if (run(*understoodOnly, borrowed)) {
            accept(*understoodOnly, borrowed);
            return;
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
// An unknown word gets the corrector's suggestion; a Czech word the game has
// no English for asks for English.
void Game::teach() {
    ClauseRecord& record = turn_.clause.record;
    if (record.outcome == ClauseOutcome::UnknownWord && !unknownCzech_.empty()) {
        turn_.replyText = help::writeInEnglishReply(unknownCzech_);
        return;
    }
    // "omg bandits lol": the word that matters is not the talk around it: a
    // word not known, or a thing the game knows but cannot see here.
    if (record.outcome == ClauseOutcome::UnknownWord &&
        help::kChatWords.count(lowerCase(record.word))) {
        for (const std::string& word : help::splitClause(record.clause)) {
            if (help::kChatWords.count(word) || word.size() < 2) continue;
            if (lexicon_.canonicalForm(word, kClassNoun)) {
                record.outcome = ClauseOutcome::ThingNotHere;
                record.item = 0;
            } else if (!lexicon_.exactClass(word).empty() || helpVocabulary().knows(word)) {
                continue;
            }
            record.word = word;
            break;
        }
    }
    if (record.outcome == ClauseOutcome::UnknownWord && record.suggestion.empty() &&
        record.word.find(' ') == std::string::npos) {
        const std::string word = lowerCase(record.word);
        const std::vector<std::string> words = help::splitClause(record.sentence);
        const bool first = !words.empty() && words.front() == word;
        const help::HelpVocabulary& vocabulary = helpVocabulary();
        auto correction = vocabulary.correct(word, first);
        if (!first) correction = help::nearestThingInReach(correction, world_, lexicon_);
        if (correction) {
            record.suggestion = correction->word;
        } else if (first && vocabulary.isEnglish(word) && !help::kChatWords.count(word)) {
            // A real word is never changed, but one that begins the clause
            // and is clearly a slip of one of the game's verbs is offered
            // ("trow dice": Did you mean THROW?).
            const auto nearest = vocabulary.nearestWord(word, true);
            if (nearest && nearest->sure && vocabulary.isVerb(nearest->word))
                record.suggestion = nearest->word;
        }
    }
    // The clause with the word offered, for a "yes" on the next line.
    if (!record.suggestion.empty()) {
        std::vector<std::string> words = help::splitClause(record.clause);
        for (std::string& word : words)
            if (word == lowerCase(record.word)) {
                word = record.suggestion;
                offeredLine_ = help::joinWords(words);
                break;
            }
    }
    if (auto reply = teachingReply(record, world_, turn_.room.panelText))
        turn_.replyText = std::move(*reply);
}

void Game::notePersonSpokenTo() {
    if (turn_.clause.record.outcome != ClauseOutcome::Ran) return;
    for (int k = 1; k <= std::min(parser_.objectCount, kMaxObjects); ++k) {
        const int item = parser_.objectItems[k];
        if (item > 0 && item < static_cast<int>(world_.itemWords.size()) &&
            world_.itemWordsOf(item).isPerson()) {
            personSpokenTo_ = item;
            turn_.personThisLine = item;
            return;
        }
    }
}

const help::HelpVocabulary& Game::helpVocabulary() {
    if (helpVocabulary_) return *helpVocabulary_;
    if (helpWords_)
        helpVocabulary_ = std::make_unique<help::HelpVocabulary>(
            helpWords_->words(world_, sharedLexicon_, wordKnowledge_));
    else
        helpVocabulary_ = std::make_unique<help::HelpVocabulary>(
            world_, lexicon_, wordKnowledge_ ? *wordKnowledge_ : help::noWordKnowledge());
    return *helpVocabulary_;
}

void Game::setWordKnowledge(std::shared_ptr<const WordKnowledge> knowledge) {
    wordKnowledge_ = std::move(knowledge);
    helpVocabulary_.reset();
}

EarlyReading Game::readEarly(const std::string& clause, bool firstClause) {
    unknownCzech_.clear();
    // "Did you mean THROW?" - "yes": the line before with the word offered.
    if (firstClause) {
        const std::string offered = std::exchange(offeredLine_, std::string());
        const std::vector<std::string> words = help::splitClause(clause);
        if (!offered.empty() && words.size() <= 2 && !words.empty() &&
            help::kYesWords.count(help::joinWords(words))) {
            EarlyReading early;
            early.clause = offered;
            early.shown = offered;
            early.echo = clause + understoodNote(offered);
            return early;
        }
    }
    if (firstClause) helpVocabulary().forgetCorrections();
    EarlyReading early = readBeforeRules(clause, world_, lexicon_, helpVocabulary());
    unknownCzech_ = early.unknownCzech;
    return early;
}

// The typed words with the note on the reading the rules ran.
void Game::echoEarly(const EarlyReading& early) {
    if (early.clause.empty()) return;
    parser_.sentenceText = early.echo;
    turn_.clause.record.readAs = early.shown;
}

} // namespace qb
