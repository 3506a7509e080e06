// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/script_records.h"

#include "common/numbers.h"
#include "common/record.h"
#include "common/text.h"

#include <algorithm>

namespace qb {
namespace {

// Every tag of a line is looked for in its folded copy (common/record.h).
using FoldedLine = FoldedRecord;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The first of the fixed texts prefix + "1" .. prefix + "4" in the line (the
// lowest number written so), or 0.
int firstVariant(const FoldedLine& line, std::string_view prefix) {
    // 0 means nothing found yet, so it must not take part in the comparison. With prefix "at:", a
    // line holding "at:3" and later "at:1" gives 1: the number decides, not the position.
    int first = 0;
    for (std::size_t at = line.find(prefix); at != std::string::npos;
         at = line.find(prefix, at + 1)) {
        const char c = line.at(at + prefix.size());
        if (c >= '1' && c <= '4' && (first == 0 || c - '0' < first)) first = c - '0';
    }
    return first;
}

// Keeps a missing field (nothing) apart from a field that is there, whatever number its value
// reads as. The actions need the difference, since 0 is a value of its own.
std::optional<int> numberField(const FoldedLine& line, std::string_view tag) {
    if (auto value = line.value(tag)) return parseNumber(*value);
    return std::nullopt;
}

// The room number after a visit tag: up to the next "/".
int visitRoom(const FoldedLine& line, std::string_view tag) {
    // The caller must have made sure the tag is there: with npos the sum below would wrap round
    // and read from the start of the line. The position comes from the folded copy but indexes the
    // raw record, so both must keep the same offsets.
    const std::size_t at = line.find(tag);
    const std::string_view value = line.record().substr(at + tag.size());
    return parseNumber(value.substr(0, value.find('/')));
}

// Splits the value at ":" and keeps the order of the elements. "12=7:0=rm" becomes subject 12 with
// number 7, then subject 0 with the current room as its target.
std::vector<Change> decodeChanges(const FoldedLine& line) {
    std::vector<Change> changes;
    const auto value = line.value("chg:");
    if (!value) return changes;
    std::string_view rest = *value;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view element = rest.substr(0, colon);
        // The last element has no ":" after it and empties `rest`, which ends the loop. It is cut
        // off before the operator test, so the `continue` below cannot loop on the same element.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);

        // "=" wins wherever it stands; "x" is tried only when the element has none. Both operators
        // mean the same here, whereas in "con:" the "x" negates.
        std::size_t op = element.find('=');
        if (op == std::string_view::npos) op = findNoCase(element, "x");
        if (op == std::string_view::npos) continue; // an element without operator does nothing
        Change change;
        change.subject = parseNumber(element.substr(0, op));
        const std::string_view target = element.substr(op + 1);
        // The word must be the whole target; anything longer or shorter is read as a number.
        if (equalsNoCase(target, "ri"))
            change.target = Change::Target::TestedItemPlace;
        else if (equalsNoCase(target, "rm"))
            change.target = Change::Target::CurrentRoom;
        else
            change.number = parseNumber(target);
        changes.push_back(change);
    }
    return changes;
}

// Turns the elements of "con:" into conditions in written order. "0=14:-1x3" gives the current
// room equal to 14, then the previous room, negated, with 3.
Conditions decodeConditions(const FoldedLine& line) {
    Conditions conditions;
    const auto value = line.value("con:");
    // Only the exact value "0" counts as no condition. A "con:" with an empty value goes on and
    // leaves `always` false with no elements, which is a list that does not hold.
    if (!value || *value == "0") return conditions;
    conditions.always = false;

    std::string_view rest = *value;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        // The element keeps its ":", so "ri:" reads as "ri" below.
        const std::string_view element =
            rest.substr(0, colon == std::string_view::npos ? rest.size() : colon + 1);
        // The element includes its ":", so this removes the separator too, and it must happen
        // before any `continue` below.
        rest.remove_prefix(element.size());

        Condition c;
        std::size_t op = element.find('=');
        if (op == std::string_view::npos) {
            op = findNoCase(element, "x");
            c.negated = true;
            if (op == std::string_view::npos) {
                // Nothing after it is ever tested.
                c.kind = Condition::Kind::NoOperator;
                // The element is stored, not skipped as in decodeChanges, because it has to make
                // the whole test fail when it is reached. Elements before it are kept.
                conditions.elements.push_back(c);
                break;
            }
        }
        c.subject = parseNumber(element.substr(0, op));
        std::string_view object = element.substr(op + 1);
        object = object.substr(0, object.find(':'));

        // The three words are compared before the subject is looked at, so they are stored with
        // any subject. Only a numeric object has its kind chosen by the subject: "12=5" is an
        // item's location, "0=5" the current room.
        if (equalsNoCase(object, "ri"))
            c.kind = Condition::Kind::ItemHereOrCarried;
        else if (equalsNoCase(object, "rm"))
            c.kind = Condition::Kind::ItemHere;
        else if (equalsNoCase(object, "in"))
            c.kind = Condition::Kind::ItemCarried;
        else {
            c.number = parseNumber(object);
            if (c.subject >= 1)
                c.kind = Condition::Kind::ItemLocation;
            else if (c.subject == 0)
                c.kind = Condition::Kind::CurrentRoom;
            else if (c.subject == -1)
                c.kind = Condition::Kind::PreviousRoom;
            else if (c.subject == -2)
                c.kind = Condition::Kind::CurrentRoomGroup;
            else
                continue; // never tested: the result stays as it was
        }
        conditions.elements.push_back(c);
    }
    return conditions;
}

CodeTest decodeCodeTest(const FoldedLine& line) {
    CodeTest test;
    const auto value = line.value("cde:");
    if (!value) return test;
    const std::string& v = *value;
    using Kind = CodeTest::Kind;
    // An empty value also ends up here, as an exact test against empty text; it is not the same as
    // having no "cde:". The check for empty comes first because v[0] is read next.
    if (v.empty() || v[0] != '-') {
        test.kind = Kind::Exact;
        test.text = v;
        return test;
    }
    // The whole value must match, so "-chr-" with more text after it falls through to the forms
    // below and ends as Never.
    if (equalsNoCase(v, "-chr-")) {
        test.kind = Kind::AnyText;
        return test;
    }
    if (equalsNoCase(v, "-num-")) {
        test.kind = Kind::Numeric;
        return test;
    }
    // Only the sixth character is read as the length.
    test.length = v.size() > 5 ? parseNumber(std::string_view(v).substr(5, 1)) : 0;
    // The first five characters choose the form and the sixth gives the length: "-num>4" is
    // NumericLongerThan with 4, while "-chr=12" reads a length of 1. Without a sixth character the
    // length is 0.
    const std::string_view head = std::string_view(v).substr(0, 5);
    static const std::pair<const char*, Kind> kForms[] = {
        {"-num=", Kind::NumericLengthEquals}, {"-num>", Kind::NumericLongerThan},
        {"-num<", Kind::NumericShorterThan},  {"-chr=", Kind::LengthEquals},
        {"-chr>", Kind::LongerThan},          {"-chr<", Kind::ShorterThan},
    };
    // Set before the search so that a form missing from the table keeps it.
    test.kind = Kind::Never;
    for (const auto& [form, kind] : kForms)
        if (equalsNoCase(head, form)) {
            test.kind = kind;
            break;
        }
    return test;
}

VisitTests decodeVisitTests(const FoldedLine& line) {
    VisitTests tests;
    // The presence test is what visitRoom relies on. The two tags cannot match at the same place,
    // since their fourth characters differ, so a line may set both.
    if (line.has("rbt:")) tests.visitedRoom = visitRoom(line, "rbt:");
    if (line.has("rbtx")) tests.unvisitedRoom = visitRoom(line, "rbtx");
    return tests;
}

// Two-digit forms first, so that "ap:1" does not claim "ap:12": the lowest
// of "ap:10" .. "ap:28" written anywhere, else the lowest of "ap:1" ..
// "ap:9", else "ap:0".
std::optional<PictureRequest> decodePicture(const FoldedLine& line) {
    std::size_t at = line.find("ap:");
    if (at == std::string::npos) return std::nullopt;
    // -1 marks "none seen" for both. All occurrences are gathered first and the choice is made
    // after the loop, so their order in the line does not matter.
    int twoDigits = -1, oneDigit = -1;
    bool zero = false;
    for (; at != std::string::npos; at = line.find("ap:", at + 1)) {
        const char first = line.at(at + 3), second = line.at(at + 4);
        if (isDigit(first) && isDigit(second)) {
            // A pair outside 10..28 is not taken as two digits, but its first digit still counts
            // below. "ap:45" alone gives variant 4, and "ap:05" gives 0.
            const int n = (first - '0') * 10 + (second - '0');
            if (n >= 10 && n <= 28 && (twoDigits < 0 || n < twoDigits)) twoDigits = n;
        }
        if (first >= '1' && first <= '9' && (oneDigit < 0 || first - '0' < oneDigit))
            oneDigit = first - '0';
        if (first == '0') zero = true;
    }
    PictureRequest request;
    // "ap:12" notes 12 and also the single digit 1; the two-digit result is preferred, so 12 is
    // returned. A line whose "ap:" has no digit after it gives -1, which differs from the empty
    // optional of a line without the tag.
    request.variant = twoDigits >= 0 ? twoDigits : oneDigit >= 0 ? oneDigit : zero ? 0 : -1;
    return request;
}

// Each field is searched for independently over the whole line, so the order in which they are
// written makes no difference here. Only the elements of "chg:" keep their written order.
ScriptActions decodeActions(const FoldedLine& line) {
    ScriptActions a;
    a.text = line.value("txt:");
    a.roomTextVariant = firstVariant(line, "at:");
    a.roomExitVariant = firstVariant(line, "ae:");
    a.darkens = line.has("dk:1");
    a.picture = decodePicture(line);
    a.extraRoomText = line.value("ext:");
    a.addedRoomText = line.value("adt:");
    a.takeablesHereTo = numberField(line, "mit:");
    a.carriedTo = numberField(line, "mmi:");
    a.everythingHereTo = numberField(line, "mal:");
    a.changes = decodeChanges(line);
    a.points = numberField(line, "sco:");
    if (auto code = line.value("ret:")) a.returnCode = std::string(trim(*code));
    if (auto value = line.value("prn:")) {
        std::string_view text = *value;
        PronounSetting pronoun;
        // The "+" is removed before the number is read: "+12" gives a forced setting for item 12,
        // "12" an unforced one.
        pronoun.forced = !text.empty() && text[0] == '+';
        if (pronoun.forced) text.remove_prefix(1);
        pronoun.item = parseNumber(text);
        a.pronoun = pronoun;
    }
    return a;
}

} // namespace

// A later group is filled only when the text reaches its last character, so no partial object or
// preposition appears. "01200514033" splits into "012", "005", "14" and "033"; its first ten
// characters alone leave the fourth group empty. The verb group is the exception and takes
// whatever is there, even fewer than three characters.
void splitCodeGroups(std::string_view code, std::string (&groups)[4]) {
    const std::size_t n = code.size();
    groups[0] = std::string(code.substr(0, 3));
    groups[1] = n > 5 ? std::string(code.substr(3, 3)) : std::string();
    groups[2] = n > 7 ? std::string(code.substr(6, 2)) : std::string();
    groups[3] = n > 10 ? std::string(code.substr(8, 3)) : std::string();
}

// For callers that need one part only. decodeCommandLine and decodeBeforeLine fold the line once
// and hand the same copy to all their decoders.
Conditions decodeConditions(std::string_view line) {
    return decodeConditions(FoldedLine(line));
}

CodeTest decodeCodeTest(std::string_view line) {
    return decodeCodeTest(FoldedLine(line));
}

VisitTests decodeVisitTests(std::string_view line) {
    return decodeVisitTests(FoldedLine(line));
}

std::optional<PictureRequest> decodePicture(std::string_view line) {
    return decodePicture(FoldedLine(line));
}

ScriptActions decodeActions(std::string_view line) {
    return decodeActions(FoldedLine(line));
}

// Splits the pattern list first, then runs the field decoders over the whole line, pattern list
// included.
CommandLine decodeCommandLine(std::string line) {
    CommandLine decoded;
    const FoldedLine folded(line);
    // Without a "/" the whole line is the list. `lowerList` is cut to the same length so that one
    // position and length serve both texts.
    const std::string_view list = folded.record().substr(0, folded.record().find('/'));
    const std::string_view lowerList = folded.lower().substr(0, list.size());
    // One pattern more than there are colons: the loop also stores empty patterns, so an empty
    // list still yields one.
    decoded.patterns.reserve(static_cast<std::size_t>(std::count(list.begin(), list.end(), ':')) +
                             1);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t colon = list.find(':', pos);
        const std::size_t length =
            colon == std::string_view::npos ? std::string_view::npos : colon - pos;
        CommandPattern pattern;
        pattern.text = std::string(list.substr(pos, length));
        const std::string_view lower = lowerList.substr(pos, length);
        pattern.hasWildcard = lower.find("any") != std::string_view::npos ||
                              lower.find("hre") != std::string_view::npos ||
                              lower.find("inv") != std::string_view::npos;
        // The three characters are read even when they hold letters, so a wildcard pattern gets
        // its verb number the same way as a plain code.
        pattern.verbNumber = parseNumber(std::string_view(pattern.text).substr(0, 3));
        splitCodeGroups(pattern.text, pattern.groups);
        decoded.patterns.push_back(std::move(pattern));
        // Tested after the pattern is stored, so the last one is not lost. A list ending in ":"
        // goes round once more and adds an empty pattern.
        if (colon == std::string_view::npos) break;
        pos = colon + 1;
    }
    decoded.conditions = decodeConditions(folded);
    decoded.codeTest = decodeCodeTest(folded);
    decoded.visitTests = decodeVisitTests(folded);
    decoded.actions = decodeActions(folded);
    // Moved last: `folded` was built from `line`, and the decoders above must be done before the
    // text is taken away.
    decoded.text = std::move(line);
    return decoded;
}

// Differs from a command line in that no patterns are split off and "cde:" is not decoded.
BeforeLine decodeBeforeLine(std::string line) {
    BeforeLine decoded;
    const FoldedLine folded(line);
    decoded.conditions = decodeConditions(folded);
    decoded.visitTests = decodeVisitTests(folded);
    decoded.actions = decodeActions(folded);
    decoded.text = std::move(line);
    return decoded;
}

ItemNames nameItem(std::string_view record) {
    ItemNames names;
    names.indefiniteName = fieldText(record, "nm1:");
    // A "nm2:" that is present is taken as it stands, and no article is added to it.
    if (auto definite = fieldValue(record, "nm2:")) {
        names.definiteName = *definite;
    } else {
        std::string_view base = names.indefiniteName;
        // The blank is part of each article, so "apple" does not lose its "a". At most one article
        // is dropped: "an old lamp" becomes "the old lamp".
        for (std::string_view article : {"a ", "an ", "some "}) {
            if (startsWithNoCase(base, article)) {
                base.remove_prefix(article.size());
                break;
            }
        }
        names.definiteName = "the " + std::string(base);
    }
    names.objectName = fieldText(record, "nm3:");
    // Needs the definite name settled above. The comparison is exact, including case.
    if (names.objectName == "the..") names.objectName = names.definiteName;
    return names;
}

Item decodeItem(std::string_view record) {
    Item item;
    item.getMarker = hasMarker(record, "get:1");
    item.takeable = fieldText(record, "get:") == "1";
    item.wearMarker = hasMarker(record, "wer:1");
    item.wearable = fieldText(record, "wer:") == "1";
    item.plural = hasMarker(record, "plu:1");
    // The presence test leaves `placeRoom` empty for an item without the field, where fieldNumber
    // alone would give a 0 that looks like a room number.
    if (containsNoCase(record, "gtl:")) item.placeRoom = fieldNumber(record, "gtl:", 0);
    item.examineText = fieldValue(record, "exm:");
    item.names = nameItem(record);
    for (int points = 1; points <= 3; ++points)
        item.firstSightPoints[points - 1] = hasMarker(record, "ifs:" + std::to_string(points));
    return item;
}

// Direction d sits at offset (d - 1) * 2: "0512" puts room 5 in cell 1 and room 12 in cell 2, and
// the other directions stay 0. Cell 0 is not used, so directions index the array directly.
RoomExits decodeExits(std::string digits) {
    RoomExits exits;
    for (int d = 1; d <= 12; ++d) {
        const std::size_t at = static_cast<std::size_t>(d - 1) * 2;
        // substr throws when it starts beyond the end, so a short text must be stopped here. An
        // odd last digit is read on its own.
        if (at < digits.size())
            exits.rooms[d] = parseNumber(std::string_view(digits).substr(at, 2));
    }
    exits.digits = std::move(digits);
    return exits;
}

// Reads the number and description by fixed position and everything else by tag. A record too
// short for a position leaves that part at its default, so an empty one still gives a usable blank
// room.
Room decodeRoom(std::string record) {
    Room room;
    // This view reads `record` itself, so the record may be moved into the room only after the
    // last field has been decoded.
    const std::string_view text = record;
    if (text.size() >= 5) room.number = parseNumber(text.substr(3, 2));
    if (text.size() > 10) {
        // The search starts at the description, so a "/" among the first ten characters does not
        // cut it short. The length is end - 10 because substr counts from the start of the
        // description.
        const std::size_t end = text.find('/', 10);
        room.description =
            std::string(text.substr(10, end == std::string_view::npos ? end : end - 10));
    }
    room.againDescription = fieldValue(text, "rbt:");
    for (int n = 1; n <= 4; ++n)
        room.variantDescriptions[n - 1] = fieldValue(text, "at" + std::to_string(n) + ":");
    room.exits = decodeExits(fieldText(text, "exs:"));
    // A variant that is not written stays empty, which keeps it apart from one that is written but
    // has no exits.
    for (int n = 1; n <= 3; ++n)
        if (auto digits = fieldValue(text, "ae" + std::to_string(n) + ":"))
            room.exitVariants[n - 1] = decodeExits(std::move(*digits));
    room.group = fieldNumber(text, "rgr:", 0);
    room.showExits = fieldNumber(text, "shw:", 0);
    room.name = fieldText(text, "nme:");
    room.text = std::move(record);
    return room;
}

} // namespace qb
