// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a selected text, as the vocabulary manager looks them up: runs
// of letters and digits (with apostrophes and hyphens inside a word), the
// punctuation around them dropped.  Hostile text is cut down: only the start
// of a long text is read, a word longer than any headword is dropped, and at
// most `maxWords` different words are kept.
#include <QString>
#include <QStringList>

namespace qb::words {

struct SelectionWords {
    static constexpr int maxWords = 12;
    static constexpr int maxWordLength = 48;
    static constexpr int maxTextLength = 2000;

    QStringList words; // lower case, each once, in text order
    QString phrase;    // the words joined by blanks when there are two to four
    int dropped = 0;   // words left out (too long, too many, or not in the code page)
};

SelectionWords selectionWords(const QString& text);

} // namespace qb::words
