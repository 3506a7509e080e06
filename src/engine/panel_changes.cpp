// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/panel_changes.h"

#include "common/text.h"
#include "engine/transcript.h"

#include <algorithm>

namespace qb {
namespace {

// A paragraph's words as the player reads them: the runs, blanks around trimmed.
std::string readText(const StyledParagraph& paragraph) {
    std::string text;
    for (const auto& run : paragraph)
        text += run.text;
    return std::string(trim(text));
}

std::vector<std::string> readTexts(std::string_view panelText) {
    std::vector<std::string> texts;
    for (const auto& paragraph : renderRoomPanel(panelText))
        texts.push_back(readText(paragraph));
    return texts;
}

} // namespace

PanelBefore panelBefore(const RoomView& view, int currentRoom) {
    return {currentRoom, view.panelText, view.listedItems};
}

void notePanelChanges(TurnResult& result, const PanelBefore& before, const RoomView& now,
                      int currentRoom) {
    // Or-ed with its old value, so an entry already recorded in result survives a call that ends
    // in the same room. The other fields here are overwritten.
    result.roomEntered = result.roomEntered || currentRoom != before.room;
    result.thingsChanged = now.listedItems != before.listedItems;
    result.roomPanelChanged = now.panelText != before.panelText;
    result.newPanelParagraphs.clear();
    // Stays -1 when the panel text is unchanged or has no things sentence. Otherwise the
    // paragraphs before that sentence's "!p" are counted, which gives its zero-based index:
    // thingsAt 20 cuts the text at 18, and two paragraphs there give 2.
    result.thingsParagraph = -1;
    if (!result.roomPanelChanged) return;
    const std::vector<std::string> old = readTexts(before.panelText);
    // Paragraphs are compared by rendered text wherever they stood, so one that only moved is not
    // new.
    for (const std::string& text : readTexts(now.panelText))
        result.newPanelParagraphs.push_back(std::find(old.begin(), old.end(), text) == old.end());
    // The things sentence follows the paragraphs of the description.
    if (now.thingsAt != std::string::npos && now.thingsAt >= 2)
        result.thingsParagraph = static_cast<int>(
            renderRoomPanel(std::string_view(now.panelText).substr(0, now.thingsAt - 2)).size());
}

} // namespace qb
