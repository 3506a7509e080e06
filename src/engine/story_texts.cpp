#include "engine/story_texts.h"

namespace qb {

const std::string& openingStoryText() {
    static const std::string text =
        "!pThey say that long ago a famous chief of the Quill River people buried an immense treasure of gold "
        "on a small island in the middle of a lake, and that high rocks stand all around that lake. Nobody has "
        "found it since. A few weeks ago an old treasure map came into my hands, and I am sure that it shows "
        "the way to the island. But I have never been to the Wild West, and I can't do it alone."
        "!p!pSo I am asking you, partner: come with me! Help me find the gold of !iQuillbrooki!, and we will "
        "share its wealth and its fame.";
    return text;
}

const std::string& victoryStoryText() {
    static const std::string text =
        "!pMy heart stops for a moment. There, in the hole under the huge boulder, lies a heap of glittering "
        "gold, more than I ever dreamed of. Is it worth a hundred thousand dollars? A million? Partner, you "
        "were wonderful: without you I would never have come this far. The treasure of !iQuillbrooki! is "
        "ours at last!!p!pVICTORY CODE:!p";
    return text;
}

std::string makeVictoryCode(int a, int b, int c) {
    std::string code;
    code += kVictoryCodePieces[0];
    code += std::to_string(a);
    code += kVictoryCodePieces[1];
    code += std::to_string(b);
    code += kVictoryCodePieces[2];
    code += std::to_string(c);
    code += kVictoryCodePieces[3];
    code += std::to_string(a + b + c);
    return code;
}

} // namespace qb
