// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/builtin_verbs.h"

#include "common/numbers.h"
#include "common/text.h"
#include "engine/fallback_replies.h"

#include <optional>
#include <vector>

namespace qb {

// Answers a command by offering it to a row of small handlers that share one BuiltInContext. A
// handler returns nothing for a command it does not know; otherwise it changes world.state where
// needed, calls the hooks so the room panel or a screen follows, and returns the reply text.
// runBuiltInVerb runs the row and turns to the fallback reply when no text results. showInventory
// and showScore need just the world, so they also work outside a command.
bool looksAround(const ParserState& parser) {
    return parser.verbNumber == verbs::kLookAround ||
           (parser.verbNumber == verbs::kExamine && parser.objectCount == 0);
}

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

// Items here without a getMarker are passed over and not mentioned. If nothing qualifies, no state
// changes.
std::string takeAll(World& world) {
    GameState& s = world.state;
    std::vector<std::string> names;
    for (int item = 1; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] != s.currentRoom || !world.item(item).getMarker) continue;
        names.push_back(world.item(item).names.objectName);
        s.itemLocation[item] = kCarried;
        s.itemUnseen[item] = kFamiliar;
    }
    if (names.empty()) return "I can't take anything here.";
    return "Okay, I take " + listNames(names) + ".";
}

// Worn items stay on, since only kCarried ones are dropped; a player who merely wears things is
// told that nothing is carried.
std::string dropAll(World& world) {
    GameState& s = world.state;
    std::vector<std::string> names;
    for (int item = 1; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] != kCarried) continue;
        names.push_back(world.item(item).names.objectName);
        s.itemLocation[item] = s.currentRoom;
        s.itemUnseen[item] = kFamiliar;
    }
    if (names.empty()) return "I am not carrying anything.";
    return "Okay, I drop " + listNames(names) + ".";
}

// previousRoom has to be saved before currentRoom is overwritten, because "back" swaps the two.
// Callers run enterRoom afterwards, once both are set.
void moveTo(BuiltInContext& c, int room) {
    c.world.previousRoom = c.world.state.currentRoom;
    c.world.state.currentRoom = room;
}

// "go to" an item with "gtl:": a place the player has been to.
std::optional<std::string> goToPlace(BuiltInContext& c) {
    // The code is three digits of verb and three of item: one that ends in 017 after the "go to"
    // number means item 17.
    const std::string& code = c.parser.commandCode;
    if (code.size() != 6 || code.compare(0, 3, std::to_string(kVerbGoTo)) != 0) return {};
    const int item = parseNumber(std::string_view(code).substr(3, 3));
    const auto room = c.world.item(item).placeRoom;
    if (!room) return {};
    GameState& s = c.world.state;
    // The range tests come before the array access, so a room number outside roomKnown counts as
    // unknown instead of being used as an index.
    const bool known = *room >= 0 && *room < kRoomKnownCells && s.roomKnown[*room] != kNeverVisited;
    const std::string name = c.world.item(item).names.objectName;
    // Another room is entered only if known and refused otherwise. If the player is already there,
    // the room text is the answer, whether or not the room is marked as known.
    if (*room != s.currentRoom && known) {
        moveTo(c, *room);
        c.hooks.enterRoom();
        return "Okay, I go to " + name + ".";
    }
    if (*room != s.currentRoom) return "I can't. I don't know where " + name + " is.";
    return c.room.roomText;
}

std::optional<std::string> take(BuiltInContext& c, int item, const std::string& scope,
                                const std::string& name) {
    if (item == kEverythingItem) return takeAll(c.world);
    if (isScope(scope, {kScopeInventory, kScopeWorn}))
        return "I can't. I already have " + name + ".";
    // An item in any other scope gets no answer here, which leaves the explanation to the fallback
    // reply.
    if (scope != kScopeHere) return {};
    if (!c.world.item(item).takeable) return "I can't take " + name + ".";
    // The location changes before describeRoom, so that the rebuilt panel no longer counts the
    // item as lying here.
    c.world.state.itemLocation[item] = kCarried;
    c.hooks.describeRoom();
    return "Okay, I take " + name + ".";
}

// A worn item can be dropped directly, without being taken off first. For a thing the player does
// not have, getMarker picks the wording of the refusal.
std::optional<std::string> drop(BuiltInContext& c, int item, const std::string& scope,
                                const std::string& name) {
    if (item == kEverythingItem) return dropAll(c.world);
    if (isScope(scope, {kScopeHere, kScopeElsewhere}))
        return c.world.item(item).getMarker ? "I can't. I don't have " + name + "."
                                            : "I can't do that. Sorry.";
    if (!isScope(scope, {kScopeInventory, kScopeWorn})) return {};
    c.world.state.itemLocation[item] = c.world.state.currentRoom;
    c.hooks.describeRoom();
    return "Okay, I drop " + name + ".";
}

std::optional<std::string> wear(BuiltInContext& c, int item, const std::string& scope,
                                const std::string& name) {
    if (item == kEverythingItem) return {}; // wearing knows no "everything"
    if (scope == kScopeWorn) return "I can't. I'm already wearing " + name + ".";
    // An item lying in the room may be put on straight away; it becomes kWorn without being
    // carried in between.
    if (!isScope(scope, {kScopeInventory, kScopeHere})) return {};
    if (!c.world.item(item).wearable) return "I can't put " + name + " on.";
    c.world.state.itemLocation[item] = kWorn;
    c.hooks.describeRoom();
    return "Okay, I put " + name + " on.";
}

std::optional<std::string> takeOff(BuiltInContext& c, int item, const std::string& scope,
                                   const std::string& name) {
    if (item == kEverythingItem) return {}; // taking off knows no "everything"
    if (isScope(scope, {kScopeHere, kScopeElsewhere, kScopeInventory}))
        return c.world.item(item).wearMarker ? "I can't. I'm not wearing " + name + "."
                                             : "I can't do that. Sorry.";
    if (scope != kScopeWorn) return {};
    // The item ends up in the player's hands, not in the room.
    c.world.state.itemLocation[item] = kCarried;
    return "Okay, I take " + name + " off.";
}

// Take, drop, wear and take off, with exactly one object found.
std::optional<std::string> oneObjectVerb(BuiltInContext& c) {
    const ParserState& p = c.parser;
    // Object slots count from 1. This test also ensures that the item number is positive before it
    // is used to look up the item.
    if (p.objectFound[1] != 1 || p.objectItems[1] <= 0 || p.objectCount != 1) return {};
    const int item = p.objectItems[1];
    const std::string& scope = p.objectScope[1];
    const std::string name = c.world.item(item).names.objectName;
    switch (p.verbNumber) {
    case verbs::kTake:
        return take(c, item, scope, name);
    case verbs::kDrop:
        return drop(c, item, scope, name);
    case verbs::kWear:
        return wear(c, item, scope, name);
    case verbs::kTakeOff:
        return takeOff(c, item, scope, name);
    default:
        return {};
    }
}

std::optional<std::string> inventory(BuiltInContext& c) {
    const std::string& code = c.parser.commandCode;
    if (code != codes::kInventory && code != codes::kTakeInventory) return {};
    return showInventory(c.world);
}

std::optional<std::string> goDirection(BuiltInContext& c) {
    const std::string& codeText = c.parser.commandCode;
    if (codeText.size() != 3 || codeText[0] != '5') return {};
    const int code = parseNumber(codeText);
    GameState& s = c.world.state;
    if (code >= kCodeFirstExit && code <= kCodeLastExit) {
        // Exits count from 1: code 505 gives d = 1, 509 gives 5 and 514 gives 10.
        const int d = code - kCodeFirstExit + 1;
        const std::string& name = c.room.directionNames[d];
        // "back ..." and the directions 5 and 6 (up, down) read without "the".
        const bool bare = containsNoCase(name, "back") || d == 5 || d == 6;
        // An exit value below 1 means there is no way in that direction; the player stays and
        // previousRoom is kept.
        if (c.room.exits[d] < 1)
            return bare ? "I can't go " + name + "." : "I can't go to the " + name + ".";
        moveTo(c, c.room.exits[d]);
        // The reply is put together before enterRoom because name refers into c.room, which the
        // hook may describe anew for the room just entered.
        std::string reply = bare ? "Okay, I go " + name + "." : "Okay, I go to the " + name + ".";
        c.hooks.enterRoom();
        return reply;
    }
    if (code == kCodeUp || code == kCodeDown) {
        const int d = code == kCodeUp ? 11 : 12;
        const std::string& name = c.room.directionNames[d];
        if (c.room.exits[d] < 1) return "I can't go " + name + ".";
        moveTo(c, c.room.exits[d]);
        std::string reply = "Okay, I go " + name + ".";
        c.hooks.enterRoom();
        return reply;
    }
    if (code == kCodeBack) {
        // A previousRoom of 0 or 1 counts as having nowhere to return to.
        if (c.world.previousRoom < 2) return "I can't go back.";
        // Swapping lets "back" be repeated: from room 7 with previous room 4 the player goes to 4,
        // and the next "back" leads to 7 again.
        std::swap(s.currentRoom, c.world.previousRoom);
        c.hooks.enterRoom();
        return "Okay, I go back.";
    }
    return {};
}

std::optional<std::string> examine(BuiltInContext& c) {
    const ParserState& p = c.parser;
    if (p.verbNumber != verbs::kExamine || p.objectCount != 1 || p.objectFound[1] != 1 ||
        p.objectItems[1] <= 0 ||
        !isScope(p.objectScope[1], {kScopeHere, kScopeInventory, kScopeWorn}))
        return {};
    // An item without examineText still gets an answer here. A text that is present but empty
    // leaves the reply empty, and then the fallback can step in.
    return c.world.item(p.objectItems[1]).examineText.value_or("I can't see anything special.");
}

std::optional<std::string> score(BuiltInContext& c) {
    const std::string& code = c.parser.commandCode;
    if (code != codes::kScoreWords && code != codes::kScore) return {};
    return showScore(c.world);
}

// The commands that open another screen.  The map and the save and load
// screens read the state file, so it is written first; when it cannot be,
// they stay closed.
std::optional<std::string> openScreen(BuiltInContext& c) {
    const std::string& code = c.parser.commandCode;
    auto afterWriting = [&c](auto open) -> std::string {
        if (!c.hooks.writeStateFile()) return kStateNotWritten;
        open();
        // The blank marks the command as answered; an empty string would make runBuiltInVerb add a
        // fallback reply on top of the opened screen.
        return " ";
    };
    if (code == codes::kMapWords || code == codes::kMap)
        return afterWriting([&c] { c.hooks.openMap(); });
    if (code == codes::kQuitWords || code == codes::kQuit) {
        c.hooks.openQuitDialog();
        return " ";
    }
    if (code == codes::kLoadWords || code == codes::kLoad)
        return afterWriting([&c] { c.hooks.openSaveLoadDialog(SaveLoadMode::Load); });
    if (code == codes::kSaveWords || code == codes::kSave)
        return afterWriting([&c] { c.hooks.openSaveLoadDialog(SaveLoadMode::Save); });
    if (code == codes::kDictionaryWords || code == codes::kDictionary) {
        c.hooks.openDictionary();
        return " ";
    }
    if (code == kSilentCommandCode) return " ";
    return {};
}

} // namespace

std::string listNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The joiner goes in front of each name but the first: two names give "a and b", three
        // give "a, b and c", and no names give an empty string.
        if (i > 0) out += (i + 1 == names.size()) ? " and " : ", ";
        out += "!i" + names[i] + "i!";
    }
    return out;
}

std::string showScore(const World& world) {
    // No blank stands before either number because formatNumber brings its own, so a turn count of
    // 42 reads "in 42 turns".
    return "Your score is!i" + formatNumber(world.state.score) + "i! out of 100, in" +
           formatNumber(world.state.turnCount) + " turns.";
}

// Takes the world as non-const because listing has a side effect: worn items are marked kNamed,
// while carried ones keep their mark. Item numbers below kFirstInventoryItem are not listed.
std::string showInventory(World& world) {
    GameState& s = world.state;
    std::vector<std::string> carried, worn;
    std::vector<int> wornItems;
    for (int item = kFirstInventoryItem; item <= s.itemCount; ++item) {
        if (s.itemLocation[item] == kCarried)
            carried.push_back(world.item(item).names.indefiniteName);
        else if (s.itemLocation[item] == kWorn) {
            worn.push_back(world.item(item).names.indefiniteName);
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
    // Darkness blocks every built-in, including moving and opening screens, and leaves both the
    // state and fellBack untouched.
    if (c.roomIsDark) return "Everything is dark... I'd rather not do anything right now.";

    // Each built-in that knows the command answers it, in this order; a later
    // answer replaces an earlier one ("take inventory" is an item's code too).
    std::string reply;
    // The loop does not stop at the first answer. A handler must therefore reject foreign commands
    // before it changes anything, since replacing its reply does not undo its changes. A new
    // handler needs the same signature as the others to fit in this list.
    for (auto builtIn :
         {goToPlace, oneObjectVerb, inventory, goDirection, examine, score, openScreen}) {
        if (auto answer = builtIn(c)) reply = std::move(*answer);
    }
    // This tests the text, not whether a handler answered, so an empty answer counts as none.
    if (reply.empty()) {
        reply = chooseFallbackReply(c.world, c.parser);
        c.fellBack = true;
    }
    return reply;
}

} // namespace qb
