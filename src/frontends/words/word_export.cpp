// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/word_export.h"

#include "common/text.h"
#include "dictionary/terminal_lookup.h"

namespace qb::words {

namespace {

// One field of a tab-separated line: no tab, no line break, and no double
// quote at its start (Anki would read the field as quoted).
std::string tsvField(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (!text.empty() && text.front() == '"') text.front() = '\'';
    return text;
}

std::string csvField(const std::string& text) {
    // Nothing needs quoting without a comma, quote or line break, so the text passes through as it
    // is. Otherwise it is wrapped in quotes and each inner quote is doubled: say "hi" becomes "say
    // ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string ipaOf(const LearnerWord& w) {
    // The result goes into the output without toUtf8, unlike the other fields, so it has to be
    // UTF-8 already.
    return transcriptionAsIpa(w.soundField);
}

} // namespace

std::string cardFront(const LearnerWord& w) {
    std::string front = toUtf8(w.english);
    const std::string ipa = ipaOf(w);
    if (!ipa.empty()) front += " /" + ipa + "/";
    return front;
}

std::string cardBack(const LearnerWord& w) {
    std::string back = toUtf8(w.czech);
    if (!w.definition.empty()) back += " \xE2\x80\x93 " + toUtf8(w.definition); // " – "
    return back;
}

std::string ankiText(const std::vector<LearnerWord>& words) {
    std::string out = "#separator:tab\n#html:false\n#tags:quillbrook\n";
    for (const auto& w : words)
        out += tsvField(cardFront(w)) + '\t' + tsvField(cardBack(w)) + '\n';
    return out;
}

std::string csvText(const std::vector<LearnerWord>& words) {
    std::string out = "\xEF\xBB\xBF"
                      "English,Transcription,Czech,Definition,Sentence,Due\r\n";
    for (const auto& w : words) {
        // The order here must match the six names of the header row. A due time of 0 means no time
        // and leaves the last column empty.
        out += csvField(toUtf8(w.english)) + ',' + csvField(ipaOf(w)) + ',' +
               csvField(toUtf8(w.czech)) + ',' + csvField(toUtf8(w.definition)) + ',' +
               csvField(toUtf8(w.sentence)) + ',' +
               (w.memory.due == 0 ? std::string() : formatUtc(w.memory.due)) + "\r\n";
    }
    return out;
}

} // namespace qb::words
