// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/room_description.h"

#include "common/data_error.h"
#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"

#include <vector>

namespace qb {

const std::array<const char*, 14>& directionWords() {
    static const std::array<const char*, 14> words{
        "",          "north",     "south",     "east",      "west", "up",  "down",
        "northeast", "northwest", "southeast", "southwest", "in",   "out", "back"};
    return words;
}

ItemNames nameItem(std::string_view record) {
    ItemNames names;
    names.indefiniteName = fieldText(record, "nm1:");
    if (auto definite = fieldValue(record, "nm2:")) {
        names.definiteName = *definite;
    } else {
        std::string_view base = names.indefiniteName;
        for (std::string_view article : {"a ", "an ", "some "}) {
            if (startsWithNoCase(base, article)) {
                base.remove_prefix(article.size());
                break;
            }
        }
        names.definiteName = "the " + std::string(base);
    }
    names.objectName = fieldText(record, "nm3:");
    if (names.objectName == "the..") names.objectName = names.definiteName;
    return names;
}

void firstSightScore(World& world, int item) {
    const std::string& record = world.itemRecord(item);
    if (hasMarker(record, "ifs:1")) world.state.score = addWithinField(world.state.score, 1);
    if (hasMarker(record, "ifs:2")) world.state.score = addWithinField(world.state.score, 2);
    if (hasMarker(record, "ifs:3")) world.state.score = addWithinField(world.state.score, 3);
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

static std::string itemsSentence(World& world) {
    GameState& s = world.state;
    std::vector<int> seen, noticed;
    for (int item = 1; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] != s.currentRoom) continue;
        if (world.itemHidden[item]) {
            if (s.itemUnseen[item] == kNeverMentioned) s.itemUnseen[item] = kFamiliar;
            continue;
        }
        (s.itemUnseen[item] == kFamiliar ? seen : noticed).push_back(item);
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
        names.push_back(nameItem(world.itemRecord(item)).definiteName);
    sentence += joinHighlighted(names, " and ");
    if (!seen.empty() && !noticed.empty()) sentence += ". I also notice ";
    names.clear();
    for (int item : noticed) {
        names.push_back(nameItem(world.itemRecord(item)).indefiniteName);
        if (s.itemUnseen[item] == kNeverMentioned) firstSightScore(world, item);
    }
    sentence += joinHighlighted(names, " and ");
    return sentence + ".";
}

RoomView describeRoom(World& world, const RoomEffects& effects) {
    GameState& s = world.state;
    // Room n is slot n - 1; a slot that does not exist or is empty ends the game.
    const int slot = s.currentRoom - 1;
    if (slot < 0 || slot >= static_cast<int>(world.roomRecords.size()) ||
        world.roomRecords[slot].empty())
        throw CriticalError();
    if (s.roomKnown[s.currentRoom] == kNeverVisited) s.roomKnown[s.currentRoom] = kVisited;
    const std::string& record = world.roomRecords[slot];

    RoomView view;
    // The default description runs from character 11 to the next "/".
    if (record.size() > 10) {
        const std::size_t end = record.find('/', 10);
        view.roomText = record.substr(10, end == std::string::npos ? std::string::npos : end - 10);
    }
    if (s.roomKnown[s.currentRoom] == kVisitedAndLeft)
        if (auto again = fieldValue(record, "rbt:")) view.roomText = *again;
    if (effects.roomTextVariant >= 1 && effects.roomTextVariant <= 4) {
        const std::string tag = "at" + std::to_string(effects.roomTextVariant) + ":";
        if (auto variant = fieldValue(record, tag)) view.roomText = *variant;
    }

    view.exitDigits = fieldText(record, "exs:");
    if (effects.roomExitVariant >= 1 && effects.roomExitVariant <= 4) {
        static const char* const tags[] = {"", "ae1:", "ae2:", "ae3:", "ae1:"};
        if (auto variant = fieldValue(record, tags[effects.roomExitVariant]))
            view.exitDigits = *variant;
    }
    for (int d = 1; d <= 12; ++d) {
        const std::size_t at = static_cast<std::size_t>(d - 1) * 2;
        view.exits[d] = at < view.exitDigits.size()
                            ? parseNumber(std::string_view(view.exitDigits).substr(at, 2))
                            : 0;
    }
    view.exits[kDirectionBack] = 0;
    view.roomGroup = fieldNumber(record, "rgr:", 0);

    view.exitsSentence = exitsSentence(view, world.previousRoom);
    view.showExits = fieldNumber(record, "shw:", 0);
    view.itemsSentence = itemsSentence(world);

    std::string& text = view.panelText;
    text = view.roomText;
    if (!effects.extraRoomText.empty()) text += " " + effects.extraRoomText;
    if (!effects.roomIsDark)
        text += "!p" + view.itemsSentence;
    else
        text += "!pEverything is dark.";
    if (view.showExits == 1 && !effects.roomIsDark) text += "!p" + view.exitsSentence;
    if (!effects.addedRoomText.empty()) text += "!p" + effects.addedRoomText;
    return view;
}

} // namespace qb
