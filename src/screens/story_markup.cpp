// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/story_markup.h"

namespace qb {

// Cuts the text into paragraphs at "!p" and each paragraph into normal and emphasised runs,
// consuming it from the front. "a!p!pb" gives a, gap, gap, b, gap.
std::vector<StoryRun> storyRuns(const std::string& markedUp) {
    std::vector<StoryRun> runs;
    auto add = [&](StoryRun::Kind kind, std::string text) {
        if (!text.empty()) runs.push_back({kind, std::move(text)});
    };
    std::string rest = markedUp;
    // Runs at least once, so an empty text still yields one gap.
    do {
        std::string next;
        if (auto p = rest.find("!p"); p != std::string::npos) {
            next = rest.substr(p + 2);
            rest.resize(p);
        }
        for (auto i = rest.find("!i"); i != std::string::npos; i = rest.find("!i")) {
            add(StoryRun::Kind::Normal, rest.substr(0, i));
            rest.erase(0, i + 2);
            auto close = rest.find("i!");
            if (close == std::string::npos) {
                add(StoryRun::Kind::Emphasis, rest);
                rest.clear();
            } else {
                // The first "i!" closes: "!iGold!i!?" gives "Gold!" as emphasis, then "?" as
                // normal text.
                add(StoryRun::Kind::Emphasis, rest.substr(0, close));
                rest.erase(0, close + 2);
            }
        }
        add(StoryRun::Kind::Normal, rest);
        runs.push_back({StoryRun::Kind::ParagraphGap, {}});
        rest = std::move(next);
    } while (!rest.empty());
    return runs;
}

} // namespace qb
