#include "engine/script_conditions.h"

#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"

#include <array>

namespace qb {

std::optional<int> itemLocationOf(const World& world, int item) {
    if (item < 0 || item >= kItemCells) return std::nullopt;
    return world.state.itemLocation[item];
}

int currentRoomGroup(const World& world) {
    const int slot = world.state.currentRoom - 1;
    if (slot < 0 || slot >= static_cast<int>(world.roomRecords.size())) return 0;
    return fieldNumber(world.roomRecords[slot], "rgr:", 0);
}

static bool isWildcard(std::string_view group) {
    return equalsNoCase(group, "hre") || equalsNoCase(group, "inv") || equalsNoCase(group, "any");
}

// verb 1-3, first object 4-6, preposition 7-8, second object 9-11.
static std::array<std::string, 4> codeGroups(std::string_view code) {
    std::array<std::string, 4> groups;
    const std::size_t n = code.size();
    groups[0] = std::string(code.substr(0, 3));
    if (n > 5) groups[1] = std::string(code.substr(3, 3));
    if (n > 7) groups[2] = std::string(code.substr(6, 2));
    if (n > 10) groups[3] = std::string(code.substr(8, 3));
    return groups;
}

static bool itemFits(const World& world, int item, std::string_view wildcard) {
    const auto location = itemLocationOf(world, item);
    if (!location) return false;
    const bool here = *location == world.state.currentRoom;
    const bool carried = *location == kCarried;
    if (equalsNoCase(wildcard, "hre")) return here;
    if (equalsNoCase(wildcard, "inv")) return carried;
    return here || carried;
}

bool matchCommandLine(std::string_view line, const CommandUnderTest& command, const World& world) {
    const std::size_t slash = line.find('/');
    const std::string_view list = line.substr(0, slash);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t colon = list.find(':', pos);
        const std::string_view pattern = list.substr(
            pos, colon == std::string_view::npos ? std::string_view::npos : colon - pos);
        if (equalsNoCase(pattern, command.commandCode)) return true;
        const bool hasWildcard = containsNoCase(pattern, "any") || containsNoCase(pattern, "hre") ||
                                 containsNoCase(pattern, "inv");
        if (hasWildcard && parseNumber(pattern.substr(0, 3)) == command.verbNumber) {
            auto code = codeGroups(command.commandCode);
            const auto wanted = codeGroups(pattern);
            const int items[4] = {0, command.objectItem1, 0, command.objectItem2};
            for (int g : {1, 3}) {
                if (isWildcard(wanted[g]) && items[g] > 0 && itemFits(world, items[g], wanted[g]))
                    code[g] = wanted[g];
            }
            if (equalsNoCase(code[0] + code[1] + code[2] + code[3], pattern)) return true;
        }
        if (colon == std::string_view::npos) return false;
        pos = colon + 1;
    }
}

bool testConditions(std::string_view line, const World& world, bool& testedItemCarried) {
    testedItemCarried = false;
    const auto value = fieldValue(line, "con:");
    if (!value || *value == "0") return true;

    const GameState& s = world.state;
    bool result = false;
    std::string_view rest = *value;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // The element keeps its ":", so "ri:" reads as "ri" below.
        const std::string_view element =
            rest.substr(0, colon == std::string_view::npos ? rest.size() : colon + 1);
        rest.remove_prefix(element.size());

        std::size_t op = element.find('=');
        bool equals = true;
        if (op == std::string_view::npos) {
            op = findNoCase(element, "x");
            equals = false;
            if (op == std::string_view::npos) return false;
        }
        const int subject = parseNumber(element.substr(0, op));
        std::string_view object = element.substr(op + 1);
        object = object.substr(0, object.find(':'));

        bool holds;
        if (equalsNoCase(object, "ri") || equalsNoCase(object, "rm") ||
            equalsNoCase(object, "in")) {
            const auto location = subject >= 1 ? itemLocationOf(world, subject) : std::nullopt;
            if (!location) return false;
            const bool here = *location == s.currentRoom;
            const bool carried = *location == kCarried;
            if (equalsNoCase(object, "ri")) {
                if (carried) testedItemCarried = true;
                holds = here || carried;
            } else {
                holds = equalsNoCase(object, "rm") ? here : carried;
            }
        } else {
            const int wanted = parseNumber(object);
            std::optional<int> actual;
            if (subject >= 1)
                actual = itemLocationOf(world, subject);
            else if (subject == 0)
                actual = s.currentRoom;
            else if (subject == -1)
                actual = world.previousRoom;
            else if (subject == -2)
                actual = currentRoomGroup(world);
            else
                continue; // not evaluated: the result stays as it was
            holds = actual && *actual == wanted;
        }
        if (!equals) holds = !holds;
        if (!holds) return false;
        result = true;
    }
    return result;
}

bool isNumericCode(std::string_view code) {
    for (unsigned char c : code)
        if (c < 48 || c > 58) return false;
    return true;
}

void updateEnteredCode(const ParserState& parser, std::string& enteredCode) {
    const int verb = parser.verbIndex;
    const int last = parser.lastSentenceIndex;
    auto wordAt = [&parser, last](int i) {
        return i >= 0 && i <= last && i < kWordCells ? parser.sentenceWords[i] : std::string();
    };
    if (parser.verbNumber > 900) {
        enteredCode = wordAt(verb + 1);
        if (verb + 1 <= last && verb + 1 < kWordCells) {
            const std::string& cls = parser.sentenceClasses[verb + 1];
            if (equalsNoCase(cls, kClassParticle) || equalsNoCase(cls, kClassAdjective))
                enteredCode = wordAt(verb + 2);
        }
    }
    static const char* const markers[] = {"code",        "number", "numbers", "password",
                                          "combination", "word",   "with"};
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

bool codeTestPasses(std::string_view line, std::string_view enteredCode) {
    const auto value = fieldValue(line, "cde:");
    if (!value) return true;
    const std::string& v = *value;
    if (v.empty() || v[0] != '-') return equalsNoCase(enteredCode, v);
    if (equalsNoCase(v, "-chr-")) return true;
    const bool numeric = isNumericCode(enteredCode);
    if (equalsNoCase(v, "-num-")) return numeric;
    // Only the sixth character is read as the length.
    const int n = v.size() > 5 ? parseNumber(std::string_view(v).substr(5, 1)) : 0;
    const int length = static_cast<int>(enteredCode.size());
    const std::string_view head = std::string_view(v).substr(0, 5);
    if (equalsNoCase(head, "-num=")) return numeric && length == n;
    if (equalsNoCase(head, "-num>")) return numeric && length > n;
    if (equalsNoCase(head, "-num<")) return numeric && length < n;
    if (equalsNoCase(head, "-chr=")) return length == n;
    if (equalsNoCase(head, "-chr>")) return length > n;
    if (equalsNoCase(head, "-chr<")) return length < n;
    return false;
}

static int visitState(const World& world, std::string_view line, std::string_view tag) {
    const std::size_t at = findNoCase(line, tag);
    const std::string_view value = line.substr(at + tag.size());
    const int room = parseNumber(value.substr(0, value.find('/')));
    if (room < 0 || room >= kRoomKnownCells) return kNeverVisited;
    return world.state.roomKnown[room];
}

bool visitTestsHold(std::string_view line, const World& world) {
    if (containsNoCase(line, "rbt:")) {
        const int known = visitState(world, line, "rbt:");
        if (known != kVisited && known != kVisitedAndLeft) return false;
    }
    if (containsNoCase(line, "rbtx")) {
        const int known = visitState(world, line, "rbtx");
        if (known == kVisited || known == kVisitedAndLeft) return false;
    }
    return true;
}

int findCommandLine(const World& world, const ParserState& parser, std::string& enteredCode,
                    bool& testedItemCarried) {
    const CommandUnderTest command{parser.commandCode, parser.verbNumber, parser.objectItems[1],
                                   parser.objectItems[2]};
    for (std::size_t i = 0; i < world.commandLines.size(); ++i) {
        const std::string& line = world.commandLines[i];
        if (!matchCommandLine(line, command, world)) continue;
        if (!testConditions(line, world, testedItemCarried)) continue;
        updateEnteredCode(parser, enteredCode);
        if (!codeTestPasses(line, enteredCode)) continue;
        if (!visitTestsHold(line, world)) continue;
        return static_cast<int>(i);
    }
    return -1;
}

bool beforeLineFires(std::string_view line, const World& world, bool& testedItemCarried) {
    return testConditions(line, world, testedItemCarried) && visitTestsHold(line, world);
}

} // namespace qb
