// SPDX-License-Identifier: GPL-3.0-or-later
// The markup layout: the transcript of a history, its painted line boxes,
// the room panel and the story screens' runs.  The input is up to twenty
// exchanges, one a line, command and reply separated by a tab.
#include "engine/room_description.h"
#include "engine/transcript.h"
#include "fuzz/fuzz_support.h"
#include "screens/story_markup.h"

#include <array>
#include <string>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::array<std::string, kHistorySize> commands{}, replies{};
    int entry = 0;
    for (const std::string& line : fuzz::pieces(input, '\n', kHistorySize, 4000)) {
        const std::size_t tab = line.find('\t');
        commands[entry] = line.substr(0, tab);
        replies[entry] = tab == std::string::npos ? std::string() : line.substr(tab + 1);
        ++entry;
    }
    TranscriptLayout layout = layoutTranscript(commands, replies);
    fuzz::require(layout.lineCount() <= kTranscriptLineCells,
                  "the transcript holds more lines than its boxes");
    for (int top : {0, layout.scrollMaximum() / 2, layout.scrollMaximum(), 1000}) {
        layout.setScrollTop(top);
        fuzz::require(layout.scrollTop >= 0 && layout.scrollTop <= layout.scrollMaximum(),
                      "the scroll position is outside the scroll bar");
        for (bool analysis : {false, true})
            fuzz::require(renderVisibleLines(layout, analysis).size() == kVisibleLines,
                          "the transcript is not painted into its line boxes");
    }
    for (const std::string& reply : replies)
        for (const std::string& line : breakReply(reply))
            plainText(renderReplyLine(line, false));
    const std::string whole(input);
    renderRoomPanel(whole);
    storyRuns(whole);
    removeHiddenSpans(whole);
    nameItem(whole);
    return 0;
}
