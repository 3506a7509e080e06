// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of a world decoded once, when the world is loaded: the script
// lines, the items and the rooms.
//
// A command line is a pattern list up to the first "/" (patterns separated
// by ":"; a pattern is a command code, or one whose object groups are the
// wildcards "hre", "inv" or "any"), then fields: conditions ("con:"), a code
// test ("cde:"), visit tests ("rbt:", "rbtx") and actions.  A before-line has
// fields only.
//
// The decoding reads the text exactly as the field rules of common/record.h
// read it during a game: a tag is searched for anywhere in the line, first
// occurrence, without regard to case.  So a tag standing inside another
// field's value counts (the worlds rely on that in places), and the picture
// of "ap:" is looked for two-digit forms first ("ap:12" before "ap:1").
// The raw line stays beside its decoding for what must stay text.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// One element of "con:".
struct Condition {
    enum class Kind {
        NoOperator,        // neither "=" nor "x": the whole test fails here
        ItemHereOrCarried, // "ri": notes whether the item was carried
        ItemHere,          // "rm"
        ItemCarried,       // "in"
        ItemLocation,      // subject 1 and up: the item's location is `number`
        CurrentRoom,       // subject 0
        PreviousRoom,      // subject -1
        CurrentRoomGroup,  // subject -2: the "rgr:" of the current room
    };
    Kind kind = Kind::NoOperator;
    bool negated = false; // "x" instead of "="
    int subject = 0;
    int number = 0;
};

// "con:" as a whole.  Without the field (or with "con:0") the line's
// conditions hold; otherwise every element must hold and at least one must
// have been tested (elements with a subject below -2 are passed over, so a
// list of only those does not hold).
struct Conditions {
    bool always = true;
    std::vector<Condition> elements;
};

// "cde:": what the entered code must be.
struct CodeTest {
    enum class Kind {
        None,    // no "cde:" field
        Exact,   // equal to `text`, without regard to case
        AnyText, // "-chr-"
        Numeric, // "-num-"
        NumericLengthEquals,
        NumericLongerThan,
        NumericShorterThan,
        LengthEquals,
        LongerThan,
        ShorterThan,
        Never, // a "-" form the rules do not know
    };
    Kind kind = Kind::None;
    std::string text;
    int length = 0;
};

// "rbt:" and "rbtx": a room that must have been visited, or never.
struct VisitTests {
    std::optional<int> visitedRoom;
    std::optional<int> unvisitedRoom;
};

// One element of "chg:": `subject` 0 moves the player, -1 sets the previous
// room, 1 and up moves an item; other subjects do nothing.
struct Change {
    enum class Target {
        Number,          // the number `number`
        TestedItemPlace, // "ri": carried when the tested item was, else the current room
        CurrentRoom,     // "rm"
    };
    int subject = 0;
    Target target = Target::Number;
    int number = 0;
};

// "prn:": the item the pronouns refer to next; "+" forces it even while
// clauses of the typed line are pending.
struct PronounSetting {
    bool forced = false;
    int item = 0;
};

// What "ap:" asks for: the picture variant, or none readable (-1), in which
// case the room's current choice is shown again.
struct PictureRequest {
    int variant = -1;
};

// The actions of a script line, each decoded from its field.
struct ScriptActions {
    std::optional<std::string> text;          // "txt:"
    int roomTextVariant = 0;                  // first of "at:1".."at:4", 0 for none
    int roomExitVariant = 0;                  // first of "ae:1".."ae:4", 0 for none
    bool darkens = false;                     // "dk:1"
    std::optional<PictureRequest> picture;    // "ap:"
    std::optional<std::string> extraRoomText; // "ext:"
    std::optional<std::string> addedRoomText; // "adt:"
    std::optional<int> takeablesHereTo;       // "mit:" the takeable things here go to room n
    std::optional<int> carriedTo;             // "mmi:" everything carried goes to room n
    std::optional<int> everythingHereTo;      // "mal:" everything here goes to room n
    std::vector<Change> changes;              // "chg:"
    std::optional<int> points;                // "sco:"
    std::optional<std::string> returnCode;    // "ret:", trimmed
    std::optional<PronounSetting> pronoun;    // "prn:"
};

// One pattern of a command line's list.
struct CommandPattern {
    std::string text;         // as written
    bool hasWildcard = false; // "any", "hre" or "inv" somewhere in it
    int verbNumber = 0;       // its first three characters read as a number
    // Groups: verb 1-3, first object 4-6, preposition 7-8, second object 9-11.
    std::string groups[4];
};

struct CommandLine {
    std::string text;
    std::vector<CommandPattern> patterns;
    Conditions conditions;
    CodeTest codeTest;
    VisitTests visitTests;
    ScriptActions actions;
};

struct BeforeLine {
    std::string text;
    Conditions conditions;
    VisitTests visitTests;
    ScriptActions actions;
};

// The names of an item.
struct ItemNames {
    std::string indefiniteName; // "nm1:"
    std::string definiteName;   // "nm2:", or "the " + nm1 without its article
    std::string objectName;     // "nm3:", "the.." standing for the definite name
};
ItemNames nameItem(std::string_view record);

// The fields of an item record the turn reads again and again.  Two rules
// read "get:" and "wer:": the marker anywhere in the record ("get:1" also in
// "get:12"), and the exact value.
struct Item {
    bool getMarker = false;       // "get:1" anywhere: "take all", "mit:" and "drop" go by it
    bool takeable = false;        // "get:" is exactly "1": "take" goes by it
    bool wearMarker = false;      // "wer:1" anywhere: "take off" goes by it
    bool wearable = false;        // "wer:" is exactly "1": "wear" goes by it
    bool plural = false;          // "plu:1"
    std::optional<int> placeRoom; // "gtl:": the room "go to" it leads to
    std::optional<std::string> examineText; // "exm:"
    ItemNames names;
    // "ifs:1", "ifs:2", "ifs:3", each looked for on its own: the points of
    // the first sighting are the sum of those present.
    std::array<bool, 3> firstSightPoints{};
};

// A set of exits: 24 digits, two for each of the directions 1..12, each the
// room that way (0 for none; missing digits read as no exit).
struct RoomExits {
    std::string digits;
    std::array<int, 13> rooms{}; // 1..12
};
RoomExits decodeExits(std::string digits);

// The fields of a room record the room panel and the conditions read.
struct Room {
    std::string text; // the record as written; empty for a blank slot
    // Characters 4 and 5 read as a number: the room the record says it is
    // (nothing when the record is shorter).
    std::optional<int> number;
    std::string description;                     // from character 11 to the next "/"
    std::optional<std::string> againDescription; // "rbt:": visited and left
    std::array<std::optional<std::string>, 4> variantDescriptions; // "at1:".."at4:"
    RoomExits exits;                                               // "exs:"
    std::array<std::optional<RoomExits>, 3> exitVariants;          // "ae1:".."ae3:"
    int group = 0;                                                 // "rgr:"
    int showExits = 0;                                             // "shw:"
    std::string name;                                              // "nme:"
};

// The verb groups of a command code or pattern: verb 1-3, first object
// 4-6, preposition 7-8, second object 9-11 (empty when the text is too short).
void splitCodeGroups(std::string_view code, std::string (&groups)[4]);

Conditions decodeConditions(std::string_view line);
CodeTest decodeCodeTest(std::string_view line);
VisitTests decodeVisitTests(std::string_view line);
// The picture of "ap:", or nothing when the line has no "ap:".
std::optional<PictureRequest> decodePicture(std::string_view line);
ScriptActions decodeActions(std::string_view line);
CommandLine decodeCommandLine(std::string line);
BeforeLine decodeBeforeLine(std::string line);
Item decodeItem(std::string_view record);
Room decodeRoom(std::string record);

} // namespace qb
