// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/script_conditions.h"

#include "common/numbers.h"
#include "common/text.h"

namespace qb {

// Decides which command line answers a parsed command and whether a before-line fires.
// findCommandLine tries the world's lines in order and puts each through its patterns, conditions,
// code test and visit tests; the first line to pass them all wins. beforeLineFires needs only the
// conditions and visit tests. The world is only read. Besides the result, enteredCode and
// testedItemCarried carry values out, and they may come from a line that failed a later test. The
// overloads that take text decode it and call the decoded form.
std::optional<int> itemLocationOf(const World& world, int item) {
    if (item < 0 || item >= kItemCells) return std::nullopt;
    return world.state.itemLocation[item];
}

int currentRoomGroup(const World& world) {
    const Room* room = world.roomInSlot(world.state.currentRoom);
    return room ? room->group : 0;
}

// --- Patterns ----------------------------------------------------------------

static bool isWildcard(std::string_view group) {
    return equalsNoCase(group, "hre") || equalsNoCase(group, "inv") || equalsNoCase(group, "any");
}

static bool itemFits(const World& world, int item, std::string_view wildcard) {
    const auto location = itemLocationOf(world, item);
    if (!location) return false;
    const bool here = *location == world.state.currentRoom;
    const bool carried = *location == kCarried;
    if (equalsNoCase(wildcard, "hre")) return here;
    if (equalsNoCase(wildcard, "inv")) return carried;
    // The caller has already checked for a wildcard, so only "any" is left here.
    return here || carried;
}

// A wildcard pattern: the command's object groups whose items fit the
// pattern's wildcards take the wildcard's text; then the whole code must
// equal the pattern.
static bool wildcardMatches(const CommandPattern& pattern, const CommandUnderTest& command,
                            const World& world) {
    std::string code[4];
    splitCodeGroups(command.commandCode, code);
    // Lined up with the code groups: 1 and 3 are the objects, while 0 and 2 have no item to test.
    const int items[4] = {0, command.objectItem1, 0, command.objectItem2};
    for (int g : {1, 3}) {
        const std::string& wanted = pattern.groups[g];
        if (isWildcard(wanted) && items[g] > 0 && itemFits(world, items[g], wanted))
            code[g] = wanted;
    }
    // An item that does not fit leaves its group as it was, so the comparison fails. For pattern
    // "005hre" and code "005017" with item 17 in the room, "017" becomes "hre" and the codes
    // agree.
    return equalsNoCase(code[0] + code[1] + code[2] + code[3], pattern.text);
}

bool matchCommandLine(const CommandLine& line, const CommandUnderTest& command,
                      const World& world) {
    for (const CommandPattern& pattern : line.patterns) {
        if (equalsNoCase(pattern.text, command.commandCode)) return true;
        // The verb is compared first, so the code is split and rebuilt only for patterns of the
        // same verb.
        if (pattern.hasWildcard && pattern.verbNumber == command.verbNumber &&
            wildcardMatches(pattern, command, world))
            return true;
    }
    return false;
}

bool matchCommandLine(std::string_view line, const CommandUnderTest& command, const World& world) {
    return matchCommandLine(decodeCommandLine(std::string(line)), command, world);
}

// --- Conditions --------------------------------------------------------------

namespace {

// "ri", "rm" and "in": where the item is.  A subject that is no item cell
// fails the whole test.
bool itemPlaceHolds(const Condition& c, const World& world, bool& testedItemCarried) {
    const auto location = c.subject >= 1 ? itemLocationOf(world, c.subject) : std::nullopt;
    // Returns before the negation is applied, so a negated test on such a subject fails too.
    if (!location) return false;
    const bool here = *location == world.state.currentRoom;
    const bool carried = *location == kCarried;
    bool holds;
    if (c.kind == Condition::Kind::ItemHereOrCarried) {
        // Set even when the element is negated and therefore fails.
        if (carried) testedItemCarried = true;
        holds = here || carried;
    } else {
        holds = c.kind == Condition::Kind::ItemHere ? here : carried;
    }
    return holds != c.negated;
}

// A subject compared with a number.
bool valueHolds(const Condition& c, const World& world) {
    std::optional<int> actual;
    if (c.kind == Condition::Kind::ItemLocation)
        actual = itemLocationOf(world, c.subject);
    else if (c.kind == Condition::Kind::CurrentRoom)
        actual = world.state.currentRoom;
    else if (c.kind == Condition::Kind::PreviousRoom)
        actual = world.previousRoom;
    else
        actual = currentRoomGroup(world);
    // A subject outside the item cells has no value and equals no number, so its negated test
    // holds. This differs from itemPlaceHolds, where such a subject fails either way.
    const bool equal = actual && *actual == c.number;
    return equal != c.negated;
}

bool elementHolds(const Condition& c, const World& world, bool& testedItemCarried) {
    switch (c.kind) {
    case Condition::Kind::NoOperator:
        // Fails whether or not the element is negated.
        return false;
    case Condition::Kind::ItemHereOrCarried:
    case Condition::Kind::ItemHere:
    case Condition::Kind::ItemCarried:
        return itemPlaceHolds(c, world, testedItemCarried);
    default:
        return valueHolds(c, world);
    }
}

} // namespace

bool testConditions(const Conditions& conditions, const World& world, bool& testedItemCarried) {
    // Cleared before the early return, so a line that always holds does not pass on the flag of a
    // line tested earlier. Testing stops at the first failing element, so a "ri" element after it
    // cannot set the flag.
    testedItemCarried = false;
    if (conditions.always) return true;
    // Every element must hold, and a list with none tested does not hold.
    for (const Condition& c : conditions.elements)
        if (!elementHolds(c, world, testedItemCarried)) return false;
    return !conditions.elements.empty();
}

bool testConditions(std::string_view line, const World& world, bool& testedItemCarried) {
    return testConditions(decodeConditions(line), world, testedItemCarried);
}

// --- Entered codes -----------------------------------------------------------

// A numeric code holds only the characters '0' (48) to ':' (58): the
// digits and the colon.
constexpr unsigned char kFirstNumericCodeChar = '0';
constexpr unsigned char kLastNumericCodeChar = ':';

bool isNumericCode(std::string_view code) {
    // Empty text passes, since no character is rejected; "12:30" passes as well.
    for (unsigned char c : code)
        if (c < kFirstNumericCodeChar || c > kLastNumericCodeChar) return false;
    return true;
}

void updateEnteredCode(const ParserState& parser, std::string& enteredCode) {
    // Up to three sources are tried, and a later one overrides an earlier one: the word after the
    // verb, the word after a marker, then direct speech. If none applies, the old code stays.
    const int verb = parser.verbIndex;
    const int last = parser.lastSentenceIndex;
    auto wordAt = [&parser, last](int i) {
        return i >= 0 && i <= last && i < kWordCells ? parser.sentenceWords[i] : std::string();
    };
    if (parser.verbNumber > kLastVerbWithoutCode) {
        // With no word after the verb this empties the code rather than keeping the old one.
        enteredCode = wordAt(verb + 1);
        if (verb + 1 <= last && verb + 1 < kWordCells) {
            const std::string& cls = parser.sentenceClasses[verb + 1];
            // Steps over a single particle or adjective; a second one would itself be taken as the
            // code.
            if (equalsNoCase(cls, kClassParticle) || equalsNoCase(cls, kClassAdjective))
                enteredCode = wordAt(verb + 2);
        }
    }
    static const char* const markers[] = {"code",        "number", "numbers", "password",
                                          "combination", "word",   "with"};
    // Stops before the last word because a marker needs a word after it. The inner break ends only
    // the marker search, so the last marker wins: in "open safe with code 1234", "with" first
    // gives "code", then "code" gives "1234".
    for (int p = verb + 1; p < last && p < kWordCells - 1; ++p) {
        for (const char* marker : markers) {
            if (equalsNoCase(parser.sentenceWords[p], marker)) {
                enteredCode = parser.sentenceWords[p + 1];
                break;
            }
        }
    }
    if (!parser.directSpeech.empty()) enteredCode = parser.directSpeech;
}

bool codeTestPasses(const CodeTest& test, std::string_view enteredCode) {
    // Lengths count bytes, colons included, so "12:30" has length 5.
    const int length = static_cast<int>(enteredCode.size());
    using Kind = CodeTest::Kind;
    switch (test.kind) {
    case Kind::None:
    case Kind::AnyText:
        return true;
    case Kind::Exact:
        return equalsNoCase(enteredCode, test.text);
    case Kind::Numeric:
        return isNumericCode(enteredCode);
    case Kind::NumericLengthEquals:
        return isNumericCode(enteredCode) && length == test.length;
    case Kind::NumericLongerThan:
        return isNumericCode(enteredCode) && length > test.length;
    case Kind::NumericShorterThan:
        return isNumericCode(enteredCode) && length < test.length;
    case Kind::LengthEquals:
        return length == test.length;
    case Kind::LongerThan:
        return length > test.length;
    case Kind::ShorterThan:
        return length < test.length;
    case Kind::Never:
        return false;
    }
    return false;
}

bool codeTestPasses(std::string_view line, std::string_view enteredCode) {
    return codeTestPasses(decodeCodeTest(line), enteredCode);
}

// --- Visits ------------------------------------------------------------------

static int visitState(const World& world, int room) {
    // A room number outside the table counts as never visited: it fails a visitedRoom test and
    // passes an unvisitedRoom one.
    if (room < 0 || room >= kRoomKnownCells) return kNeverVisited;
    return world.state.roomKnown[room];
}

bool visitTestsHold(const VisitTests& tests, const World& world) {
    auto visited = [&world](int room) {
        const int known = visitState(world, room);
        return known == kVisited || known == kVisitedAndLeft;
    };
    // An absent test is passed over, so a line with neither always holds.
    if (tests.visitedRoom && !visited(*tests.visitedRoom)) return false;
    if (tests.unvisitedRoom && visited(*tests.unvisitedRoom)) return false;
    return true;
}

bool visitTestsHold(std::string_view line, const World& world) {
    return visitTestsHold(decodeVisitTests(line), world);
}

// --- Whole lines -------------------------------------------------------------

int findCommandLine(const World& world, const ParserState& parser, std::string& enteredCode,
                    bool& testedItemCarried) {
    // The code is a view into the parser's string, so parser must stay unchanged while the lines
    // are tried. Object items 1 and 2 belong to code groups 1 and 3.
    const CommandUnderTest command{parser.commandCode, parser.verbNumber, parser.objectItems[1],
                                   parser.objectItems[2]};
    for (std::size_t i = 0; i < world.commands.size(); ++i) {
        const CommandLine& line = world.commands[i];
        if (!matchCommandLine(line, command, world)) continue;
        if (!testConditions(line.conditions, world, testedItemCarried)) continue;
        // Must come before the code test, which reads the result. It runs only for a line whose
        // pattern and conditions hold, and the new code stays even if that line is then rejected.
        updateEnteredCode(parser, enteredCode);
        if (!codeTestPasses(line.codeTest, enteredCode)) continue;
        if (!visitTestsHold(line.visitTests, world)) continue;
        return static_cast<int>(i);
    }
    return -1;
}

bool beforeLineFires(const BeforeLine& line, const World& world, bool& testedItemCarried) {
    // The conditions run first, so testedItemCarried is refreshed even when the visit tests then
    // fail.
    return testConditions(line.conditions, world, testedItemCarried) &&
           visitTestsHold(line.visitTests, world);
}

} // namespace qb
