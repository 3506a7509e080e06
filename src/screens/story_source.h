#pragma once
// The opening story, the victory text and the fixed pieces of the victory
// code, as the screens take them.
#include <string>

namespace qb::story {

std::string openingStory();
std::string victoryText();
extern const char* const kVictoryCodePiece1; // seven characters
extern const char* const kVictoryCodePiece2; // one character
extern const char* const kVictoryCodePiece3; // two characters
extern const char* const kVictoryCodePiece4; // one character

} // namespace qb::story
