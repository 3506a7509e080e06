// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/victory_text.h"

#include "frontends/text/text_session.h"

#if __has_include("engine/story_texts.h")
#include "engine/story_texts.h"
#define QB_HAVE_STORY_TEXTS 1
#endif

namespace qb::text {

// Draws three numbers, sets them into marked-up victory text and lets plainParagraphs turn that
// into plain lines, each ended by a line feed. The story's header supplies the text when it is
// present at build time; otherwise a short built-in text is used.
std::string plainVictoryText(RandomSource& random) {
    int numbers[3];
    for (int& n : numbers) {
        random.seedFromTimeOfDay();
        n = random.below(9);
    }
#ifdef QB_HAVE_STORY_TEXTS
    const std::string marked = victoryStoryText() + "!i" +
                               makeVictoryCode(numbers[0], numbers[1], numbers[2]) + "i!!p" +
                               kVictoryCodePurpose;
#else
    // The sum follows the digits without padding: draws of 3, 0 and 8 give 30811.
    const std::string marked = "!pThe treasure is ours!!p!pVICTORY CODE:!p!i" +
                               std::to_string(numbers[0]) + std::to_string(numbers[1]) +
                               std::to_string(numbers[2]) +
                               std::to_string(numbers[0] + numbers[1] + numbers[2]) + "i!";
#endif
    std::string out;
    for (const auto& line : plainParagraphs(marked))
        out += line + "\n";
    return out;
}

} // namespace qb::text
