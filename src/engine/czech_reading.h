// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands typed in Czech, with or without the accents: "vezmi kufr",
// "otevri kufr", "jdi na vychod", "kde jsem", "pomoc".  A line whose first
// word is Czech (a command of the table below, or a word with Czech
// letters) is read word by word: whole phrases first ("kde jsem"), then the
// little words ("na", "do", "s"), the verbs in the imperative or the
// infinitive (a table, then rules that make an infinitive of the
// imperative: "prozkoumej" -> "prozkoumat"), directions, and the other words
// through the Czech-English dictionary, their case endings taken off when
// the word is not found as typed ("klíčem" -> "klíč", "nože" -> "nůž").  A
// translation is taken only when it is a word of the world's vocabulary.
// The help echoes the English "(In English: TAKE THE SUITCASE)".
// Windows-1250, lower case.
#include "engine/word_knowledge.h"
#include "language/lexicon.h"
#include "model/world.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::help {

class HelpVocabulary;

// The letter without its Czech accent ("č" -> 'c'); other bytes unchanged.
char plainLetter(unsigned char c);
std::string withoutAccents(std::string_view word);
// True when the text holds a letter that only Czech writes (an accent).
bool hasCzechLetters(std::string_view text);

struct CzechReading {
    std::string english;     // the command in English, lower case; empty with unknownWord
    std::string unknownWord; // a Czech word the game has no English for, as typed
};

// The line's words read as Czech, or nothing when they are not Czech.
std::optional<CzechReading> readCzech(const std::vector<std::string>& words,
                                      const HelpVocabulary& vocabulary, const World& world,
                                      const Lexicon& lexicon);

// What the echo of a line read as Czech says: " (In English: TAKE THE HAT)".
std::string inEnglishNote(std::string_view english);
// The reply to a Czech word the game has no English for.
std::string writeInEnglishReply(std::string_view word);

} // namespace qb::help
