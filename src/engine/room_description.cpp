// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/room_description.h"

#include "common/data_error.h"
#include "common/numbers.h"
#include "common/text.h"

#include <vector>

namespace qb {

// Builds the room panel: picks the description and the exits in force, words the exits and the
// things here, and joins the parts with "!p" into panelText. The exits must be in the view before
// their sentence is made, because that step reads them and may fill the "back" slot. Building a
// view also changes the world: it marks the room visited, moves items' mention states on and
// scores first sightings, so a second call can word the same room differently.
const std::array<const char*, 14>& directionWords() {
    static const std::array<const char*, 14> words{
        "",          "north",     "south",     "east",      "west", "up",  "down",
        "northeast", "northwest", "southeast", "southwest", "in",   "out", "back"};
    return words;
}

void firstSightScore(World& world, int item) {
    const auto& points = world.item(item).firstSightPoints;
    // Each of the three flags is worth its own number, so flags 1 and 3 together add 4.
    for (int n = 1; n <= 3; ++n)
        if (points[n - 1]) world.state.score = addWithinField(world.state.score, n);
    // Leaving kNeverMentioned is what keeps itemsSentence from scoring the item again.
    world.state.itemUnseen.at(item) = kNamed;
}

// Names joined with ", " and " and " before the last, each highlighted.
static std::string joinHighlighted(const std::vector<std::string>& names, const char* lastJoin) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += (i + 1 == names.size()) ? lastJoin : ", ";
        out += "!i" + names[i] + "i!";
    }
    return out;
}

static std::string exitsSentence(RoomView& view, int previousRoom) {
    const auto& words = directionWords();
    for (int d = 1; d <= kDirectionBack; ++d)
        view.directionNames[d] = words[d];
    bool backAmongTen = false;
    for (int d = 1; d <= 10; ++d) {
        if (view.exits[d] == previousRoom) {
            view.directionNames[d] = "back " + view.directionNames[d];
            backAmongTen = true;
        }
    }
    // Directions 11 and 12 are not named in the sentence, so a way back through them is offered as
    // plain "back", unless one of the first ten already leads there.
    if (!backAmongTen && (view.exits[11] == previousRoom || view.exits[12] == previousRoom))
        view.exits[kDirectionBack] = previousRoom;

    std::vector<std::string> ahead, back;
    for (int d = 1; d <= kDirectionBack; ++d) {
        if (d == 11 || d == 12 || view.exits[d] <= 0) continue;
        const std::string& name = view.directionNames[d];
        (startsWithNoCase(name, "back") ? back : ahead).push_back(name);
    }
    ahead.insert(ahead.end(), back.begin(), back.end());
    if (ahead.empty()) return "There are no obvious exits from here.";
    return "I can go " + joinHighlighted(ahead, " or ") + ".";
}

static std::string itemsSentence(World& world, std::vector<int>& listed) {
    GameState& s = world.state;
    std::vector<int> seen, noticed;
    for (int item = 1; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] != s.currentRoom) continue;
        if (world.itemHidden[item]) {
            // A hidden item is not listed, but it turns familiar, so once revealed it is among the
            // things seen and earns no first-sight points here.
            if (s.itemUnseen[item] == kNeverMentioned) s.itemUnseen[item] = kFamiliar;
            continue;
        }
        (s.itemUnseen[item] == kFamiliar ? seen : noticed).push_back(item);
        listed.push_back(item);
    }
    if (seen.empty() && noticed.empty()) return {};

    std::string sentence;
    if (!seen.empty() && !noticed.empty())
        sentence = "I can see ";
    else if (!noticed.empty())
        sentence = "I notice ";
    else
        sentence = "I can only see ";

    std::vector<std::string> names;
    for (int item : seen)
        names.push_back(world.item(item).names.definiteName);
    sentence += joinHighlighted(names, " and ");
    if (!seen.empty() && !noticed.empty()) sentence += ". I also notice ";
    names.clear();
    for (int item : noticed) {
        names.push_back(world.item(item).names.indefiniteName);
        // The noticed list also holds items named before but not yet familiar; those do not score
        // again.
        if (s.itemUnseen[item] == kNeverMentioned) firstSightScore(world, item);
    }
    sentence += joinHighlighted(names, " and ");
    return sentence + ".";
}

RoomView describeRoom(World& world, const RoomEffects& effects) {
    GameState& s = world.state;
    // Room n is slot n - 1; a slot that does not exist or is empty ends the game.
    const Room* room = world.roomInSlot(s.currentRoom);
    if (room == nullptr || room->text.empty()) throw CriticalError();
    // Only a never visited room changes state. One visited and left keeps its state, which the
    // choice of againDescription below depends on.
    if (s.roomKnown[s.currentRoom] == kNeverVisited) s.roomKnown[s.currentRoom] = kVisited;

    RoomView view;
    view.roomText = room->description;
    if (s.roomKnown[s.currentRoom] == kVisitedAndLeft && room->againDescription)
        view.roomText = *room->againDescription;
    // A variant outranks both other descriptions; when the room lacks the one asked for, the text
    // chosen so far stays.
    if (effects.roomTextVariant >= 1 && effects.roomTextVariant <= 4)
        if (const auto& variant = room->variantDescriptions[effects.roomTextVariant - 1])
            view.roomText = *variant;

    const RoomExits* exits = &room->exits;
    // Variant 4 asks for the first set of other exits again.
    if (effects.roomExitVariant >= 1 && effects.roomExitVariant <= 4)
        if (const auto& variant = room->exitVariants[(effects.roomExitVariant - 1) % 3])
            exits = &*variant;
    view.exitDigits = exits->digits;
    for (int d = 1; d <= 12; ++d)
        view.exits[d] = exits->rooms[d];
    view.exits[kDirectionBack] = 0;
    view.roomGroup = room->group;

    view.exitsSentence = exitsSentence(view, world.previousRoom);
    view.showExits = room->showExits;
    view.itemsSentence = itemsSentence(world, view.listedItems);

    std::string& text = view.panelText;
    text = view.roomText;
    if (!effects.extraRoomText.empty()) text += " " + effects.extraRoomText;
    if (!effects.roomIsDark) {
        text += "!p";
        // Taken after "!p" is appended and before the sentence: a 30-character text so far gives
        // 32.
        if (!view.itemsSentence.empty()) view.thingsAt = text.size();
        text += view.itemsSentence;
    } else {
        // The items were still worked out above, for their mention states and points; only the
        // list is dropped.
        view.listedItems.clear();
        text += "!pEverything is dark.";
    }
    if (view.showExits == 1 && !effects.roomIsDark) text += "!p" + view.exitsSentence;
    if (!effects.addedRoomText.empty()) text += "!p" + effects.addedRoomText;
    return view;
}

} // namespace qb
