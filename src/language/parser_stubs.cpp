// Placeholder bodies so that the turn loop can be built against the parser's
// interface while the parser itself is being written.
#include "language/parser.h"

namespace qb {

// Gives the parser's interface bodies that do next to nothing, so that a command passed through
// here ends as an unknown verb. parseCommand goes straight to analyseSentence, which sets the verb
// number and a matching code, while the other steps leave the state as it was. The look-ups answer
// with an empty string, zero, false or no value.
Lexicon::Lexicon(const std::vector<std::string>&, const std::vector<std::string>&) {}
std::string Lexicon::exactClass(std::string_view) const { return {}; }
std::string Lexicon::prefixClass(std::string_view) const { return {}; }
std::string Lexicon::expandAbbreviation(std::string_view word, std::string_view) const {
    // The word comes back unchanged, since an empty result would lose what was typed.
    return std::string(word);
}
std::optional<std::string> Lexicon::canonicalForm(std::string_view, std::string_view) const {
    return std::nullopt;
}
int Lexicon::prepositionNumber(std::string_view) const { return 0; }
std::optional<Lexicon::VerbMatch> Lexicon::lookUpVerb(std::string_view) const {
    return std::nullopt;
}

void extractDirectSpeech(ParserState&) {}
void drawRandomItem(World&, RandomSource&) {}
void splitWords(ParserState&) {}
void tokeniseInput(ParserState&, World&, const Lexicon&, RandomSource&) {}
void classifyWords(ParserState&, const Lexicon&) {}
void applyNeighbourRules(std::array<std::string, kWordCells>&, int) {}
bool isClass(std::string_view, std::string_view) { return false; }
void analyseSentence(ParserState& state, World&, const Lexicon&) {
    // Number and code are set together so that they agree: kVerbUnknown is 399, and with no
    // objects the code is just those digits.
    state.verbNumber = kVerbUnknown;
    state.commandCode = "399";
}
void splitAtConjunction(ParserState&) {}
void rearrangeUseTo(ParserState&) {}
void rearrangeGiveTo(ParserState&) {}
void findVerbAndObjects(ParserState&, const World&) {}
bool isTwoNounObject(const World&, std::string_view, std::string_view) { return false; }
void lookUpVerb(ParserState&, World&, const Lexicon&) {}
void buildCommandCode(ParserState&) {}
void buildParseTrace(ParserState&) {}
void resolveObjects(ParserState&, const World&, const Lexicon&) {}
void resolvePronoun(ParserState&, const World&, int) {}
void rememberObjects(ParserState&, World&) {}
bool isPronounWord(std::string_view) { return false; }
std::string singularOf(std::string_view word) { return std::string(word); }
// Only the analysis step is called, so workText is not consumed and the random source is not drawn
// from.
void parseCommand(ParserState& state, World& world, const Lexicon& lexicon, RandomSource&) {
    analyseSentence(state, world, lexicon);
}

} // namespace qb
