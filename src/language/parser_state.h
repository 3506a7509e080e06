// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of the command parser: the words of one command, its classes,
// its sentence, its objects and their resolution, and the few values that
// outlive one analysis (the pronoun memory above all).
//
// Lifetimes, and what the turn loop has to do about them:
// - Per typed line: call clearForTypedInput() once before the first clause
//   of a line the player typed.  It empties the word, class and sentence
//   arrays, the particle and preposition found last and directSpeech (which
//   is then kept through every chained clause of that line).
// - Per clause: put the clause text into workText and call parseCommand()
//   (or the single steps in its order).  Everything in ClauseState except the
//   per-line values above is rebuilt by the analysis.  The analysis leaves
//   the rest of the line in pendingInput.
// - Per executed command: call clearObjectScopes() after the command has
//   been carried out, so that the scopes of objects 1 to 3 are empty when
//   the next analysis begins.
// - Per game: ParserMemory lives as long as the game.  Reset it with
//   resetParserMemory() when a game starts or is loaded.  The turn loop sets
//   previousVerbPhrase = verbPhrase after every clause and reads
//   pendingInput; the "prn:" action of the scripts writes lastObjectItems.
//   None of it is saved with a game.
#include "model/state_changes.h"

#include <array>
#include <string>

namespace qb {

// Fixed capacities of the parser.
constexpr int kWordCells = 31;      // words, classes, sentence arrays: cells 0..30
constexpr int kMaxWords = 29;       // a command is cut after its 29th word (positions 0..28)
constexpr int kMaxNouns = 5;        // nounPositions / nounWords cells 1..5
constexpr int kMaxObjects = 3;      // objects 1..3 are resolved and coded
constexpr int kCandidateCells = 21; // candidateItems 0..20: at most 20 candidates
constexpr int kMaxCandidates = 20;
constexpr int kMatchCells = 16; // matchedItems 0..15: at most 16 matches

// Word classes.
inline constexpr const char* kClassNoun = "*n";
inline constexpr const char* kClassAdjective = "*adj";
inline constexpr const char* kClassVerb = "*vb";
inline constexpr const char* kClassPreposition = "*prep";
inline constexpr const char* kClassConjunction = "*conj";
inline constexpr const char* kClassAdverb = "*adv";
inline constexpr const char* kClassDeterminer = "*det";
inline constexpr const char* kClassPronoun = "*pron";
inline constexpr const char* kClassParticle = "*particle";
inline constexpr const char* kClassUnknown = "???";

// Object scopes.
inline constexpr const char* kScopeHere = "here";
inline constexpr const char* kScopeInventory = "inv";
inline constexpr const char* kScopeWorn = "worn";
inline constexpr const char* kScopeElsewhere = "elsewhere";
inline constexpr const char* kScopeNotFound = "notfound";
inline constexpr const char* kScopeUnclearPronoun = "UnclearPronounReference";
inline constexpr const char* kScopeNonexistentNoun = "nonexistent noun";

// The placeholder that stands in the word list where the direct speech was.
inline constexpr const char* kDirectSpeechPlaceholder = "-direct-";

// Verb numbers the parser itself gives a meaning to.
constexpr int kVerbUnknown = 399;  // no verb recognised
constexpr int kVerbFragment = 103; // a clause without a verb of its own
constexpr int kVerbGoTo = 501;     // go to a place: an ambiguous object still names one
// The code of a fragment that found no verb to borrow: the world's hint
// for a clause without a verb answers it.
inline constexpr const char* kBareFragmentCode = "103";
// Verbs above this number say or type a code (the code-entry test).
constexpr int kLastVerbWithoutCode = 900;

// The ranges of verb numbers the parser and the replies give a meaning to.
struct VerbRange {
    int first;
    int last;
    constexpr bool holds(int verb) const { return verb >= first && verb <= last; }
};
// Taking: the object is looked for in the room first.
constexpr VerbRange kTakingVerbs{101, 199};
// The object is looked for among the carried things first.
constexpr VerbRange kCarriedFirstVerbs{201, 699};
// With a carried object found, the objects in the room count too.
constexpr VerbRange kRoomTooVerbs{301, 699};
// Actions on a held object: a takeable object in the room is picked up first.
constexpr VerbRange kHeldObjectVerbs{401, 499};
constexpr VerbRange kWearingVerbs{601, 699};
// Taking off: the object is looked for among the worn things first.
constexpr VerbRange kTakingOffVerbs{701, 799};

// Values rebuilt for every analysis of a clause (and the per-line arrays).
struct ClauseState {
    // Normalising and tokenising.
    std::string workText;  // the text being analysed; left empty by tokeniseInput
    std::string quoteKind; // scratch: which quote opened the direct speech
    std::array<std::string, kWordCells> words{};
    std::array<std::string, kWordCells> wordClasses{};
    int lastWordIndex = 0;
    std::string currentSection; // scratch of the classifier

    // Sentence analysis.
    std::array<std::string, kWordCells> sentenceWords{};
    std::array<std::string, kWordCells> sentenceClasses{};
    int lastSentenceIndex = 0;
    std::string sentenceText;
    int verbIndex = 0;
    std::string verbWord;
    std::string particle;
    std::string verbPhrase;
    int nounCount = 0;
    std::array<int, kMaxNouns + 1> nounPositions{};         // cells 1..nounCount
    std::array<std::string, kMaxNouns + 1> nounWords{};     // cells 1..nounCount
    int objectCount = 0;                                    // cut to 3 by resolveObjects
    std::array<std::string, kMaxObjects + 1> objectTexts{}; // cells 1..3
    std::array<int, kMaxObjects + 1> objectStart{};
    std::array<int, kMaxObjects + 1> objectHead{};
    int nounsUsed = 0;
    int prepIndex = 0;
    std::string prepWord;
    int prepNumber = 0;
    std::string canonicalWord; // scratch: canonical form of the last look-up
    int verbNumber = kVerbUnknown;
    std::string commandCode;
    std::string codeTrace;
    std::string parseTrace;

    // Noun-phrase resolution.
    std::array<int, kMatchCells> matchedItems{};
    int matchedCount = 0;
    std::array<int, kMaxObjects + 1> objectItems{}; // 0: none
    std::array<int, kMaxObjects + 1> objectFound{}; // 1 when a scope pass matched
    std::array<std::string, kMaxObjects + 1> objectScope{};
    std::array<int, kMaxObjects + 1> objectAmbiguous{}; // 1 when two different items matched

    // What this analysis asks the engine to change in the game state (the
    // random draw, items becoming familiar); parseCommand starts it empty.
    StateChanges requestedChanges;
};

// Values that outlive one analysis.
struct ParserMemory {
    // The rest of the typed line after the first conjunction: the turn loop
    // analyses it as the next clause.
    std::string pendingInput;
    // Set by the turn loop after each clause; a fragment (verb 103) borrows it.
    std::string previousVerbPhrase;
    // The quoted phrase of the typed line, without its quotes.
    std::string directSpeech;
    // The items of the previous analysis, for pronouns (cells 1..3; a 0 ends
    // the list).
    std::array<int, kMaxObjects + 1> lastObjectItems{};
    // Candidates of the object being resolved.  Cell 0 outlives the analysis:
    // it tells a pronoun whether an earlier object had a candidate.
    std::array<int, kCandidateCells> candidateItems{};
    std::array<int, kCandidateCells> candidateValid{};
    int candidateCount = 0;
};

struct ParserState : ClauseState, ParserMemory {};

// Before the first clause of a typed line.
void clearForTypedInput(ParserState& state);
// After every executed command: the scopes of objects 1 to 3 become empty.
void clearObjectScopes(ParserState& state);
// When a game starts or is loaded.
void resetParserMemory(ParserState& state);

} // namespace qb
