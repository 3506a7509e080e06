// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/normaliser.h"

#include "language/word_classes.h"

namespace qb {
namespace {

struct QuoteKind {
    const char* opening; // a space and the quote character
    const char* kind;
    char closing;
};

// Tried in this order; the first kind that occurs anywhere wins, even when a
// later kind stands earlier in the text.  "\xB4" is the acute accent.
constexpr QuoteKind kQuoteKinds[] = {
    {" \"", "34", '"'}, {" '", "'", '\''}, {" \xB4", "\xB4", '\xB4'},
    {" /", "/", '/'},   {" >", "<", '<'},
};

constexpr int kRandomItemDrawLocation = -25;
constexpr int kRandomItemValues = 23; // locations -2 .. -24

} // namespace

std::optional<DirectSpeechSpan> findDirectSpeech(std::string_view text) {
    for (const QuoteKind& kind : kQuoteKinds) {
        const std::size_t space = text.find(kind.opening);
        if (space == std::string_view::npos) continue;
        const std::size_t closing = text.find(kind.closing, space + 2);
        return DirectSpeechSpan{space, closing, kind.kind, kind.closing};
    }
    return std::nullopt;
}

void extractDirectSpeech(ParserState& state) {
    std::string& text = state.workText;
    const auto span = findDirectSpeech(text);
    if (!span) return;
    state.quoteKind = span->kind;
    const std::size_t speechStart = span->space + 2;
    std::size_t closing = span->closing;
    if (closing == std::string::npos) {
        // An unclosed quote is closed at the end of the text.
        text.push_back(span->closingMark);
        closing = text.size() - 1;
    }
    state.directSpeech = text.substr(speechStart, closing - speechStart);
    text =
        text.substr(0, span->space + 1) + " " + kDirectSpeechPlaceholder + text.substr(closing + 1);
}

std::optional<int> drawRandomItem(const World& world, RandomSource& random) {
    if (world.state.itemLocation[kRandomItem] != kRandomItemDrawLocation) return std::nullopt;
    random.seedFromTimeOfDay();
    int value = random.below(kRandomItemValues);
    if (value < 0 || value >= kRandomItemValues) value = 0;
    return -(value + 2);
}

void splitWords(ParserState& state) {
    for (int i = 0; i < kWordCells; ++i) {
        state.words[i].clear();
        state.wordClasses[i].clear();
    }

    // Commas become " and", so that a list splits into chained commands;
    // runs of spaces become one space.
    std::string text;
    text.reserve(state.workText.size() + 16);
    for (char c : state.workText) {
        if (c == ',') {
            if (!text.empty() && text.back() == ' ') {
                text += "and";
            } else {
                text += " and";
            }
        } else if (c == ' ' && !text.empty() && text.back() == ' ') {
            // one space of a run is enough
        } else {
            text.push_back(c);
        }
    }
    // End punctuation and trailing spaces go.
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '.' || text.back() == '?' || text.back() == '!'))
        text.pop_back();

    // At most 29 words; whatever follows the 29th is ignored.
    int position = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string::npos) {
            state.words[position] = text.substr(start);
            break;
        }
        state.words[position] = text.substr(start, space - start);
        start = space + 1;
        if (position == kMaxWords - 1) break;
        ++position;
    }
    state.lastWordIndex = position;
    state.workText.clear();
}

void tokeniseInput(ParserState& state, const World& world, const Lexicon& lexicon,
                   RandomSource& random) {
    if (auto drawn = drawRandomItem(world, random))
        state.requestedChanges.randomItemLocation = drawn;
    splitWords(state);
    classifyWords(state, lexicon);
}

} // namespace qb
