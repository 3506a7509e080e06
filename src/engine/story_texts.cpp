// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/story_texts.h"

namespace qb {

// Supplies the fixed opening and victory texts and assembles the victory code. Each text is a
// static local built on the first call and returned by reference, so callers share one copy and
// need not keep their own.
const std::string& openingStoryText() {
    static const std::string text =
        "!pLong ago, a famous chief of the Quill River people hid a treasure of gold. "
        "He hid it on a small island in the middle of a lake. High rocks stand all around the "
        "lake. "
        "Not long ago I found the map of that treasure. But I have never been to the "
        "Wild West, and I can't do it alone."
        "!p!pWill you come with me, partner? You tell me what to do, and I do it. Help me find the "
        "gold of !iQuillbrooki!, and we will share it!";
    return text;
}

const std::string& victoryStoryText() {
    static const std::string text =
        "!pI can't believe my eyes: there is so much gold under the boulder! It must be worth a "
        "million dollars. Partner, you were wonderful. I could never do it without you. Half of "
        "the treasure of !iQuillbrooki! goes to the Quill River people. We promised the chief. "
        "The other half is ours!!p!pVICTORY CODE:!p";
    return text;
}

// For 3, 5 and 8 the result is "GOLDWIN3-5QB8-16", 16 characters because the sum has two digits.
// The sum depends on the three numbers before it, so it can be worked out again from the code
// itself.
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
