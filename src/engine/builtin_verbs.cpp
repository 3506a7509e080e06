#include "engine/builtin_verbs.h"

#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"
#include "engine/fallback_replies.h"

#include <vector>

namespace qb {
namespace {

// When the state file cannot be written, the screen that would read it
// stays closed (it would show an older game).
constexpr const char* kStateNotWritten =
    "I can't do that now: the game could not be written to disk.";

bool isScope(const std::string& scope, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (scope == name) return true;
    return false;
}

// "!ia lampi!, !ia ropei! and !ia knifei!"
std::string listNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += (i + 1 == names.size()) ? " and " : ", ";
        out += "!i" + names[i] + "i!";
    }
    return out;
}

std::string takeAll(World& world) {
    GameState& s = world.state;
    std::vector<std::string> names;
    for (int item = 1; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] != s.currentRoom || !hasMarker(world.itemRecord(item), "get:1"))
            continue;
        names.push_back(nameItem(world.itemRecord(item)).objectName);
        s.itemLocation[item] = kCarried;
        s.itemUnseen[item] = kFamiliar;
    }
    if (names.empty()) return "I can't take anything here.";
    return "Okay, I take " + listNames(names) + ".";
}

std::string dropAll(World& world) {
    GameState& s = world.state;
    std::vector<std::string> names;
    for (int item = 1; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] != kCarried) continue;
        names.push_back(nameItem(world.itemRecord(item)).objectName);
        s.itemLocation[item] = s.currentRoom;
        s.itemUnseen[item] = kFamiliar;
    }
    if (names.empty()) return "I am not carrying anything.";
    return "Okay, I drop " + listNames(names) + ".";
}

std::string goToPlace(BuiltInContext& c, int item) {
    GameState& s = c.world.state;
    const int room = fieldNumber(c.world.itemRecord(item), "gtl:", 0);
    const bool known = room >= 0 && room < kRoomKnownCells && s.roomKnown[room] != kNeverVisited;
    const std::string name = nameItem(c.world.itemRecord(item)).objectName;
    if (room != s.currentRoom && known) {
        c.world.previousRoom = s.currentRoom;
        s.currentRoom = room;
        c.hooks.enterRoom();
        return "Okay, I go to " + name + ".";
    }
    if (room != s.currentRoom) return "I can't. I don't know where " + name + " is.";
    return c.room.roomText;
}

std::string goDirection(BuiltInContext& c, int code) {
    GameState& s = c.world.state;
    auto move = [&c, &s](int to) {
        c.world.previousRoom = s.currentRoom;
        s.currentRoom = to;
    };
    if (code >= 505 && code <= 514) {
        const int d = code - 504;
        const std::string& name = c.room.directionNames[d];
        const bool bare = containsNoCase(name, "back") || d == 5 || d == 6;
        if (c.room.exits[d] < 1)
            return bare ? "I can't go " + name + "." : "I can't go to the " + name + ".";
        move(c.room.exits[d]);
        const std::string reply =
            bare ? "Okay, I go " + name + "." : "Okay, I go to the " + name + ".";
        c.hooks.enterRoom();
        return reply;
    }
    if (code == 503 || code == 504) {
        const int d = code == 503 ? 11 : 12;
        const std::string& name = c.room.directionNames[d];
        if (c.room.exits[d] < 1) return "I can't go " + name + ".";
        move(c.room.exits[d]);
        const std::string reply = "Okay, I go " + name + ".";
        c.hooks.enterRoom();
        return reply;
    }
    if (code == 515) {
        if (c.world.previousRoom < 2) return "I can't go back.";
        std::swap(s.currentRoom, c.world.previousRoom);
        c.hooks.enterRoom();
        return "Okay, I go back.";
    }
    return {};
}

} // namespace

std::string showScore(const World& world) {
    return "Your score is!i" + formatNumber(world.state.score) + "i! out of 100, in" +
           formatNumber(world.state.turnCount) + " turns.";
}

std::string showInventory(World& world) {
    GameState& s = world.state;
    std::vector<std::string> carried, worn;
    std::vector<int> wornItems;
    for (int item = kFirstInventoryItem; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] == kCarried)
            carried.push_back(nameItem(world.itemRecord(item)).indefiniteName);
        else if (s.itemLocation[item] == kWorn) {
            worn.push_back(nameItem(world.itemRecord(item)).indefiniteName);
            wornItems.push_back(item);
        }
    }
    std::string reply =
        carried.empty() ? "I am not carrying anything" : "I am carrying " + listNames(carried);
    if (!worn.empty()) {
        reply += ".!p I am wearing " + listNames(worn);
        for (int item : wornItems)
            s.itemUnseen[item] = kNamed;
    }
    return reply + ".";
}

std::string runBuiltInVerb(BuiltInContext& c) {
    if (c.roomIsDark) return "Everything is dark... I'd rather not do anything right now.";

    World& world = c.world;
    GameState& s = world.state;
    ParserState& p = c.parser;
    const std::string& code = p.commandCode;
    const int verb = p.verbNumber;
    std::string reply;

    // 2. Going to a place by the name of an item that leads there.
    if (code.size() == 6 && code.compare(0, 3, "501") == 0) {
        const int item = parseNumber(std::string_view(code).substr(3, 3));
        if (containsNoCase(world.itemRecord(item), "gtl:")) reply = goToPlace(c, item);
    }

    // 3. Single-object verbs.
    const bool oneObject = p.objectFound[1] == 1 && p.objectItems[1] > 0 && p.objectCount == 1;
    if (oneObject && (verb == 101 || verb == 201 || verb == 601 || verb == 701)) {
        const int item = p.objectItems[1];
        const std::string& scope = p.objectScope[1];
        const std::string& record = world.itemRecord(item);
        const std::string name = nameItem(record).objectName;
        if (item == 2 && verb == 101) {
            reply = takeAll(world);
        } else if (item == 2 && verb == 201) {
            reply = dropAll(world);
        } else if (item == 2) {
            // wear and take off know no "everything"
        } else if (verb == 101) {
            if (isScope(scope, {kScopeInventory, kScopeWorn})) {
                reply = "I can't. I already have " + name + ".";
            } else if (scope == kScopeHere) {
                if (fieldText(record, "get:") != "1") {
                    reply = "I can't take " + name + ".";
                } else {
                    reply = "Okay, I take " + name + ".";
                    s.itemLocation[item] = kCarried;
                    c.hooks.describeRoom();
                }
            }
        } else if (verb == 201) {
            if (isScope(scope, {kScopeHere, kScopeElsewhere})) {
                reply = hasMarker(record, "get:1") ? "I can't. I don't have " + name + "."
                                                   : "I can't do that. Sorry.";
            } else if (isScope(scope, {kScopeInventory, kScopeWorn})) {
                reply = "Okay, I drop " + name + ".";
                s.itemLocation[item] = s.currentRoom;
                c.hooks.describeRoom();
            }
        } else if (verb == 601) {
            if (scope == kScopeWorn) {
                reply = "I can't. I'm already wearing " + name + ".";
            } else if (isScope(scope, {kScopeInventory, kScopeHere})) {
                if (fieldText(record, "wer:") == "1") {
                    reply = "Okay, I put " + name + " on.";
                    s.itemLocation[item] = kWorn;
                    c.hooks.describeRoom();
                } else {
                    reply = "I can't put " + name + " on.";
                }
            }
        } else if (verb == 701) {
            if (isScope(scope, {kScopeHere, kScopeElsewhere, kScopeInventory})) {
                reply = hasMarker(record, "wer:1") ? "I can't. I'm not wearing " + name + "."
                                                   : "I can't do that. Sorry.";
            } else if (scope == kScopeWorn) {
                reply = "Okay, I take " + name + " off.";
                s.itemLocation[item] = kCarried;
            }
        }
    }

    // 4. Inventory.
    if (code == "801" || code == "101001") reply = showInventory(world);

    // 5. Directions.
    if (code.size() == 3 && code[0] == '5') {
        std::string moved = goDirection(c, parseNumber(code));
        if (!moved.empty()) reply = std::move(moved);
    }

    // 6. Examining.
    if (verb == 301 && p.objectCount == 1 && p.objectFound[1] == 1 && p.objectItems[1] > 0 &&
        isScope(p.objectScope[1], {kScopeHere, kScopeInventory, kScopeWorn})) {
        const std::string& record = world.itemRecord(p.objectItems[1]);
        auto text = fieldValue(record, "exm:");
        reply = text ? *text : "I can't see anything special.";
    }

    // 7 to 13. Score and the screens.
    if (code == "304003" || code == "802") reply = showScore(world);
    // "410006" is also the dictionary's code below: it opens only the
    // dictionary, never two screens at once.
    if (code == "304005" || code == "807") {
        reply = " ";
        if (c.hooks.writeStateFile())
            c.hooks.openMap();
        else
            reply = kStateNotWritten;
    }
    if (code == "806004" || code == "806") {
        reply = " ";
        c.hooks.openQuitDialog();
    }
    if (code == "803004" || code == "803") {
        reply = " ";
        if (c.hooks.writeStateFile())
            c.hooks.openSaveLoadDialog(SaveLoadMode::Load);
        else
            reply = kStateNotWritten;
    }
    if (code == "804004" || code == "804") {
        reply = " ";
        if (c.hooks.writeStateFile())
            c.hooks.openSaveLoadDialog(SaveLoadMode::Save);
        else
            reply = kStateNotWritten;
    }
    if (code == "410006" || code == "808") {
        reply = " ";
        c.hooks.openDictionary();
    }
    if (code == "831") reply = " ";

    if (reply.empty()) reply = chooseFallbackReply(world, p);
    return reply;
}

} // namespace qb
