// Stand-in texts until the world's own story texts are in the tree.
#include "screens/story_source.h"

namespace qb::story {

std::string openingStory() {
    return "!pThere is an old legend about a great chief who buried a treasure of gold on a small island "
           "in a lake among the rocks. I have the map, but I cannot do it alone.!p!pWill you come with me "
           "and find the gold of !iQuillbrook!i!?";
}

std::string victoryText() {
    return "!pThere it is: the gold under the boulder. It is ours at last, partner!!p!pVICTORY CODE:!p";
}

const char* const kVictoryCodePiece1 = "QB-GOLD";
const char* const kVictoryCodePiece2 = "-";
const char* const kVictoryCodePiece3 = "X7";
const char* const kVictoryCodePiece4 = "/";

} // namespace qb::story
