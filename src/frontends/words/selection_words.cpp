// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/selection_words.h"

#include "common/text.h"

namespace qb::words {

namespace {

// Cuts a text into lower-case tokens, then filters them: the first pass gathers runs of word
// characters and trims joiners off their ends, the second drops or merges tokens, and the phrase
// comes last because it needs the final drop count.
bool isJoiner(QChar c) {
    return c == '\'' || c == QChar(0x2019) || c == '-';
}

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || isJoiner(c);
}

// A word the dictionary can hold: every character in the Central European
// code page.
bool inCodePage(const QString& word) {
    // A character the code page lacks does not survive the round trip, so the texts differ.
    const std::string bytes = fromUtf8(word.toStdString());
    return toUtf8(bytes) == word.toStdString();
}

} // namespace

SelectionWords selectionWords(const QString& fullText) {
    SelectionWords result;
    const QString text = fullText.left(SelectionWords::maxTextLength);
    QStringList tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isWordChar(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && isWordChar(text[i]))
            ++i;
        QString token = text.mid(start, i - start);
        qsizetype a = 0, b = token.size();
        // For "-don't-" a ends at 1 and b at 6, leaving "don't"; joiners alone leave nothing.
        while (a < b && isJoiner(token[a]))
            ++a;
        while (b > a && isJoiner(token[b - 1]))
            --b;
        token = token.mid(a, b - a).toLower();
        token.replace(QChar(0x2019), '\'');
        if (!token.isEmpty()) tokens << token;
    }
    for (const QString& t : tokens) {
        if (t.size() > SelectionWords::maxWordLength || !inCodePage(t)) {
            ++result.dropped;
            continue;
        }
        // Tested before the limit, so a repeat never counts as dropped, even with a full list.
        if (result.words.contains(t)) continue;
        if (result.words.size() >= SelectionWords::maxWords) {
            ++result.dropped;
            continue;
        }
        result.words << t;
    }
    // Repeats count here: "the the" gives one word but a two-word phrase.
    if (result.dropped == 0 && tokens.size() >= 2 && tokens.size() <= 4)
        result.phrase = tokens.join(' ');
    return result;
}

} // namespace qb::words
