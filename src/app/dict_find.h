// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands a word to the vocabulary manager Lexicard, whose program the
// per-user setting Lexicard/set/path names.  The program is started directly
// with the word as its one argument: no shell sees the word, so selected text
// can never run a command.
#include <QString>

namespace qb {

class DictFind {
  public:
    // Trims blanks at both ends and lowers the case; runs the manager with
    // what is left (an empty word does nothing).
    static void findWord(const QString& word);
    // The configured program, or the empty text when none is configured.
    static QString readManagerPath();
    // Starts the manager on the word; an empty setting does nothing, a
    // failed start shows the failure message.
    static void runManager(const QString& word);
};

} // namespace qb
