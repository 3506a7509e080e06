// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/story_texts.h"

namespace qb {

const std::string& openingStoryText() {
    static const std::string text = "!pThey say that long ago a famous chief of the Quill River "
                                    "people buried an immense treasure of "
                                    "gold on a small island in the middle of a lake, and that high "
                                    "rocks stand all around it. Not long "
                                    "ago the map of that treasure came into my hands. But I have "
                                    "never been to the Wild West, and I "
                                    "can't do it alone."
                                    "!p!pWill you come with me, partner? Help me find the gold of "
                                    "!iQuillbrooki!, and we will share its "
                                    "wealth and its fame!";
    return text;
}

const std::string& victoryStoryText() {
    static const std::string text =
        "!pMy heart stops when I see it: a huge heap of glittering gold, buried under the boulder! "
        "It must "
        "be worth a million dollars. Partner, you were wonderful, and I could never have done it "
        "without you. Half of the treasure of !iQuillbrooki! goes to the Quill River people, as "
        "we promised the chief, and we share the other half!!p!pVICTORY CODE:!p";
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
