// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/check/world_check.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "model/field_ranges.h"
#include "model/script_records.h"
#include "model/state_file.h"
#include "model/world.h"
#include "model/world_files.h"
#include "model/world_loader.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace qb::check {

namespace fs = std::filesystem;

// Gives "file:12: error: message". A line of 0 stands for the file as a whole and leaves the
// number out: "file: error: message".
std::string Finding::text() const {
    std::string t = file;
    if (line > 0) t += ":" + std::to_string(line);
    t += severity == Severity::Error ? ": error: " : ": warning: ";
    return t + message;
}

// Warnings alone do not count, and an empty list gives false.
bool hasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Finding::Severity::Error; });
}

namespace {

using Severity = Finding::Severity;

// The tags each kind of record is searched for.  A text value that holds one
// of them would be found in place of the real field (the search is by
// substring), so it is reported.
const std::vector<std::string> kItemTags = {"loc:", "hid:1", "nm1:", "nm2:", "nm3:",
                                            "ifs:", "get:",  "exm:", "wer:", "plu:1",
                                            "psn:", "2nn:1", "gtl:", "nou=", "adj="};
// A room text such as "see the map: on the wall" would be reported, because "map:" is one of these
// tags. A tag that a reader starts to look up in room records has to be added here, or texts that
// hold it pass unnoticed.
const std::vector<std::string> kRoomTags = {
    "rm:",  "nme:", "rbt:", "at1:", "at2:", "at3:", "at4:", "exs:", "ae1:",
    "ae2:", "ae3:", "rgr:", "shw:", "coo:", "map:", "sh1:", "mtc:", "mtx:"};
// Shared by the command lines and the before-lines. Some entries include the first character of
// the value, such as "at:1", so a text with "at:" and another character after it is not reported
// for that entry.
const std::vector<std::string> kScriptTags = {
    "con:", "cde:", "rbt:", "rbtx", "txt:", "mit:", "mmi:", "mal:", "chg:", "sco:", "ret:", "prn:",
    "at:1", "at:2", "at:3", "at:4", "ae:1", "ae:2", "ae:3", "ae:4", "dk:1", "ap:",  "ext:", "adt:"};

// The fields whose values are free text.
const std::vector<std::string> kItemTextTags = {"nm1:", "nm2:", "nm3:", "exm:"};
// The description is free text as well but has no tag, so checkRooms() passes it to
// checkTextValues() separately.
const std::vector<std::string> kRoomTextTags = {
    "nme:", "rbt:", "at1:", "at2:", "at3:", "at4:", "mtx:"};
const std::vector<std::string> kScriptTextTags = {"txt:", "ext:", "adt:", "cde:"};

// The order is a contract: index d belongs to rooms[d + 1] of the decoded exits, and the first ten
// entries match the ten exit codes of "map:" and the direction tables in checkRooms().
const char* const kDirectionNames[] = {"north",     "south",     "east",      "west",
                                       "up",        "down",      "northeast", "northwest",
                                       "southeast", "southwest", "in",        "out"};

// Collects findings over one world instead of stopping at the first problem. A table that could
// not be read stays empty as an optional; its error is already reported, and the checks that need
// it are skipped so that one broken file does not bring a flood of false reports. Rooms and items
// are known by their position in the table, counted from 1.
class Checker {
  public:
    explicit Checker(fs::path root) : root_(std::move(root)) {}

    // The order matters where one check feeds another. checkWords() gathers the nouns for
    // checkItemNouns(); checkRooms(), checkScripts() and checkInitialState() gather the exits, the
    // script moves and the starting room for checkReachable(), which therefore comes last.
    std::vector<Finding> run() {
        items_ = readTable(itemFileRules());
        rooms_ = readTable(roomFileRules());
        commands_ = readTable(commandFileRules());
        befores_ = readTable(beforeFileRules());
        words_ = readTable(wordFileRules());
        verbs_ = readTable(verbFileRules());
        if (rooms_) checkRooms();
        if (items_) checkItems();
        if (words_) checkWords();
        if (verbs_) checkVerbs();
        if (items_ && words_) checkItemNouns();
        if (commands_) checkScripts(*commands_, files::kCommands, true);
        if (befores_) checkScripts(*befores_, files::kBeforeLines, false);
        checkFieldRanges();
        if (words_) checkOtherWords();
        checkInitialState();
        if (rooms_) checkReachable();
        // Moves the list out, so a Checker is good for one run.
        return std::move(findings_);
    }

  private:
    // Findings keep the order in which the checks meet them; nothing here sorts them by file or
    // line.
    void report(Severity s, const std::string& file, int line, std::string message) {
        findings_.push_back({s, file, line, std::move(message)});
    }
    void error(const std::string& file, int line, std::string message) {
        report(Severity::Error, file, line, std::move(message));
    }
    void warning(const std::string& file, int line, std::string message) {
        report(Severity::Warning, file, line, std::move(message));
    }

    // The numbers that go into 16-bit fields, every offending line reported.
    void checkFieldRanges() {
        // The check functions throw at the first bad number, which would hide the rest of the
        // table. Handing over one line at a time, as a list of one, lets the loop go on with the
        // next line. A line with two bad numbers still gives a single error until the first is put
        // right.
        auto each = [this](const std::optional<std::vector<TableLine>>& lines, const char* file,
                           void (*check)(const std::vector<TableLine>&, const char*)) {
            if (!lines) return;
            for (const TableLine& line : *lines) {
                try {
                    check({line}, file);
                } catch (const DataError& e) {
                    error(e.file(), e.line(), e.message());
                }
            }
        };
        each(items_, files::kItems, checkItemNumbers);
        each(commands_, files::kCommands, checkScriptNumbers);
        each(befores_, files::kBeforeLines, checkScriptNumbers);
    }

    // Turns a reading error into a finding and an empty optional, so the other tables are still
    // read and checked.
    std::optional<std::vector<TableLine>> readTable(const TableFileRules& rules) {
        try {
            return readTableFile(root_, rules);
        } catch (const DataError& e) {
            error(e.file(), e.line(), e.message());
            return std::nullopt;
        }
    }

    // An unread table counts as 0, and then roomExists() is false for every number. Callers test
    // rooms_ or items_ first, or each reference would be reported as broken.
    int roomCount() const { return rooms_ ? static_cast<int>(rooms_->size()) : 0; }
    int itemCount() const { return items_ ? static_cast<int>(items_->size()) : 0; }
    bool roomExists(int n) const { return n >= 1 && n <= roomCount(); }

    // Text values must not hold a tag that some reader of the record looks for.
    void checkTextValues(const std::string& record, const std::string& file, int line,
                         const std::vector<std::string>& textTags,
                         const std::vector<std::string>& lookedUp,
                         const std::string& leadingValue = {},
                         const std::string& leadingName = {}) {
        // One error for each tag found, so a value holding two tags is reported twice. Case does
        // not matter: "MAP:" counts as "map:".
        auto checkValue = [&](const std::string& name, const std::string& value) {
            for (const auto& tag : lookedUp) {
                if (containsNoCase(value, tag))
                    error(
                        file, line,
                        "the value of " + name + " holds \"" + tag +
                            "\", which the program looks up in this record: write it another way");
            }
        };
        // The leading value is text that no tag introduces, as with a room's description; its name
        // is used only in the message.
        if (!leadingName.empty()) checkValue(leadingName, leadingValue);
        for (const auto& tag : textTags) {
            // Every occurrence of the field, not only the first: a second
            // "txt:" is itself a sign of a broken line.
            std::size_t at = findNoCase(record, tag);
            if (at == std::string::npos) continue;
            // The value runs from behind the tag to the next "/", or to the end of the record when
            // none follows.
            std::size_t start = at + tag.size();
            std::size_t end = record.find('/', start);
            checkValue(
                "\"" + tag + "\"",
                record.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
    }

    // ------------------------------------------------------------------ rooms
    void checkExitField(const std::string& record, const char* tag, int line) {
        // A missing field is no error at this point, since only "exs:" is required and
        // checkRooms() reports its absence itself. The form is tested before decoding: twelve
        // exits of two digits make 24, and anything else is reported once and not decoded.
        auto value = fieldValue(record, tag);
        if (!value) return;
        if (value->size() != 24 || !std::all_of(value->begin(), value->end(),
                                                [](char c) { return c >= '0' && c <= '9'; })) {
            error(files::kRooms, line,
                  std::string("\"") + tag + "\" must be 24 digits (twelve two-digit rooms)");
            return;
        }
        const RoomExits exits = decodeExits(*value);
        for (int d = 0; d < 12; ++d) {
            // The decoded rooms are counted from 1 and the direction names from 0. A target of 0
            // means no exit that way.
            const int target = exits.rooms[d + 1];
            if (target != 0 && !roomExists(target))
                error(files::kRooms, line,
                      std::string("\"") + tag + "\" leads " + kDirectionNames[d] + " to room " +
                          std::to_string(target) + ", which does not exist");
            // All exit fields of a room go into one set, so the exits of "ae1:" to "ae3:" count
            // for reachability like the ordinary ones. A target that does not exist gets in too;
            // that does no harm, as checkReachable() finds no exits for it and reports only on
            // existing rooms.
            if (target != 0) exits_[roomNumberAt(line)].insert(target);
        }
    }

    // Translates a file line back into the room's number, which is its position in the table and
    // not the number written in the record. 0 means that no record stands on that line.
    int roomNumberAt(int fileLine) const {
        for (std::size_t i = 0; i < rooms_->size(); ++i)
            if ((*rooms_)[i].fileLine == fileLine) return static_cast<int>(i) + 1;
        return 0;
    }

    // Works in two stages. The loop checks each record by itself and gathers the map codes and map
    // places; the tests after it compare rooms with one another and need the whole table gathered
    // first.
    void checkRooms() {
        std::map<std::string, std::vector<int>> codeUses; // map code -> file lines
        struct MapEnd {
            int room, direction, x, y, line;
        };
        std::map<std::string, std::vector<MapEnd>> ends;
        std::map<int, std::pair<int, int>> places;
        for (std::size_t i = 0; i < rooms_->size(); ++i) {
            const auto& [rec, line] = (*rooms_)[i];
            const int n = static_cast<int>(i) + 1;
            // "rm:", two digits, "/" and a four-character tag make 10 characters, and at least one
            // more must follow, hence 11. The length is tested first so that rec[5] and the digits
            // below are within the record.
            if (rec.size() < 11 || !startsWithNoCase(rec, "rm:") || rec[5] != '/') {
                error(files::kRooms, line,
                      "a room record begins with \"rm:\", two digits, \"/\" and a four-character "
                      "tag");
                // The rest of a record without a proper head is not examined. The room still
                // counts as existing, but its exits stay unknown, so rooms that only it leads to
                // may be reported as never reached as well.
                continue;
            }
            const std::string digits = rec.substr(3, 2);
            // Both characters must be digits before std::stoi() runs, because it throws on text
            // that does not begin with a number. The number must equal the position: "rm:07/"
            // belongs in the seventh record.
            if (!std::isdigit(static_cast<unsigned char>(digits[0])) ||
                !std::isdigit(static_cast<unsigned char>(digits[1])) || std::stoi(digits) != n)
                error(files::kRooms, line,
                      "the record says room \"" + digits + "\" but stands in position " +
                          std::to_string(n));
            for (const char* tag : {"nme:", "exs:", "shw:"})
                if (!fieldValue(rec, tag))
                    error(files::kRooms, line, std::string("the room has no \"") + tag + "\"");
            if (auto name = fieldValue(rec, "nme:"))
                if (auto problem = stateFileNameProblem(*name))
                    error(files::kRooms, line, *problem);
            const std::string desc = decodeRoom(rec).description;
            if (trim(desc).empty()) warning(files::kRooms, line, "the room has no description");
            checkTextValues(rec, files::kRooms, line, kRoomTextTags, kRoomTags, desc,
                            "the description");
            for (const char* tag : {"exs:", "ae1:", "ae2:", "ae3:"})
                checkExitField(rec, tag, line);
            // Map tags: the map reads them by exact, case-sensitive search.
            auto exactField = [&](const std::string& tag) -> std::optional<std::string> {
                auto at = rec.find(tag);
                if (at == std::string::npos) return std::nullopt;
                auto end = rec.find('/', at + tag.size());
                return rec.substr(at + tag.size(), end == std::string::npos
                                                       ? std::string::npos
                                                       : end - at - tag.size());
            };
            auto coo = exactField("coo:");
            int x = 0, y = 0;
            // "coo:1200x840" gives x = 1200 and y = 840; the separator is a small "x". Only rooms
            // with such a value enter places, so the overlap test leaves the others out.
            if (!coo || coo->find('x') == std::string::npos) {
                warning(files::kRooms, line, "the room has no map place (\"coo:\" X x Y)");
            } else {
                x = parseNumber(coo->substr(0, coo->find('x')));
                y = parseNumber(coo->substr(coo->find('x') + 1));
                places[n] = {x, y};
            }
            auto map = exactField("map:");
            if (!map) {
                warning(files::kRooms, line, "the room has no map exits (\"map:\")");
            } else if (map->size() != 20) {
                error(files::kRooms, line,
                      "\"map:\" must be 20 characters: ten two-character exit codes");
            } else {
                // Exit d takes characters 2d and 2d + 1, so the code for east (d = 2) is
                // characters 4 and 5. "--" means no passage. A passage is two exits with the same
                // code, which is why the ends are gathered by code.
                for (int d = 0; d < 10; ++d) {
                    std::string code = map->substr(d * 2, 2);
                    if (code != "--") {
                        codeUses[code].push_back(line);
                        ends[code].push_back({n, d, x, y, line});
                    }
                }
            }
            // Either both fields are present or neither is; one alone gives the warning.
            if (exactField("mtc:").has_value() != exactField("mtx:").has_value())
                warning(files::kRooms, line, "\"mtc:\" and \"mtx:\" belong together");
        }
        // Both ends of a passage face each other: a north exit meets a south
        // exit of a room drawn above it, and so on (up and down are not drawn).
        static const int kOpposite[10] = {1, 0, 3, 2, 5, 4, 9, 8, 7, 6};
        // Where the partner room must lie, by direction. y grows downwards, so north is (0, -1)
        // and northeast, index 6, is (1, -1), with southwest, index 9, as its opposite. These
        // tables have to change together with kDirectionNames.
        static const int kDx[10] = {0, 0, 1, -1, 0, 0, 1, -1, 1, -1};
        static const int kDy[10] = {-1, 1, 0, 0, 0, 0, -1, -1, 1, 1};
        // Reduces a difference to -1, 0 or 1, so that only the direction counts and not the
        // distance. From (1200, 840) a north exit fits a room at (1200, 380), which gives 0 and
        // -1. A room at (1230, 380) gives 1 and -1 and is warned about: straight passages need
        // exactly equal coordinates.
        auto sign = [](int v) { return (v > 0) - (v < 0); };
        for (const auto& [code, list] : ends) {
            // Only a code with exactly two ends can be compared; the loop over codeUses below
            // reports the other counts.
            if (list.size() != 2) continue;
            const MapEnd& a = list[0];
            const MapEnd& b = list[1];
            if (a.direction >= 4 && a.direction <= 5) continue;
            // The ends stand in table order, so b is the later one and the finding goes to its
            // line. The drawn position is compared only when the directions are opposite, so a
            // pair gets one warning at most.
            if (kOpposite[a.direction] != b.direction)
                warning(files::kRooms, b.line,
                        "the map code \"" + code + "\" joins " + kDirectionNames[a.direction] +
                            " of room " + std::to_string(a.room) + " to " +
                            kDirectionNames[b.direction] + " of room " + std::to_string(b.room) +
                            "; a passage joins opposite directions");
            else if (sign(b.x - a.x) != kDx[a.direction] || sign(b.y - a.y) != kDy[a.direction])
                warning(files::kRooms, b.line,
                        "room " + std::to_string(b.room) + " is not drawn " +
                            kDirectionNames[a.direction] + " of room " + std::to_string(a.room) +
                            ", but the map code \"" + code + "\" joins them so");
        }
        // Each pair is looked at once, since j starts behind i. Squares overlap when they are less
        // than 460 apart on both axes: 459 across and 0 down is reported, 460 across is not. The
        // map is keyed by room number, so the record is at that number less one.
        for (auto i = places.begin(); i != places.end(); ++i)
            for (auto j = std::next(i); j != places.end(); ++j)
                if (std::abs(i->second.first - j->second.first) < 460 &&
                    std::abs(i->second.second - j->second.second) < 460)
                    warning(files::kRooms, (*rooms_)[j->first - 1].fileLine,
                            "the map squares of rooms " + std::to_string(i->first) + " and " +
                                std::to_string(j->first) + " overlap");
        // One use is an error because the passage has no other end, and two uses are right. More
        // than two is a warning at the first line that uses the code; those ends have not been
        // compared above.
        for (const auto& [code, lines] : codeUses) {
            if (lines.size() == 1)
                error(files::kRooms, lines[0],
                      "the map code \"" + code +
                          "\" has no partner: no other room exit carries it");
            else if (lines.size() > 2)
                warning(files::kRooms, lines[0],
                        "the map code \"" + code + "\" is used " + std::to_string(lines.size()) +
                            " times; a passage has two ends");
        }
    }

    // ------------------------------------------------------------------ items
    void checkItems() {
        for (std::size_t i = 0; i < items_->size(); ++i) {
            const auto& [rec, line] = (*items_)[i];
            for (const char* tag : {"loc:", "nm1:", "nm3:"})
                if (!fieldValue(rec, tag))
                    error(files::kItems, line, std::string("the item has no \"") + tag + "\"");
            checkTextValues(rec, files::kItems, line, kItemTextTags, kItemTags);
            // Tested only when the room table was read, since without it no room would seem to
            // exist. A value of 0 is reported too, as rooms begin at 1.
            if (auto gtl = fieldValue(rec, "gtl:"); gtl && rooms_) {
                int room = parseNumber(*gtl);
                if (!roomExists(room))
                    error(files::kItems, line,
                          "\"gtl:\" leads to room " + std::to_string(room) +
                              ", which does not exist");
            }
        }
    }

    // ------------------------------------------------------------ vocabulary
    void checkWords() {
        // A line that begins with "*" opens a section, one with "+" is a variant, and any other
        // line is a plain word. Words are compared in lower case.
        std::string section;
        std::set<std::string> seen;
        bool sawNouns = false;
        for (const auto& [text, line] : *words_) {
            if (!text.empty() && text[0] == '*') {
                section = lowerCase(text);
                // Duplicates matter only within one section, so the same word may stand in two
                // sections without an error.
                seen.clear();
                if (section == "*n") {
                    if (sawNouns)
                        warning(files::kWords, line,
                                "a second \"*n\" section: the noun look-up reads only the first");
                    sawNouns = true;
                }
                continue;
            }
            // The "+" is dropped before comparing, so "lamp" and "+lamp" in one section count as
            // the same word.
            std::string word = lowerCase(!text.empty() && text[0] == '+' ? text.substr(1) : text);
            // Catches a blank line and a lone "+". Leaving here also guarantees that the text has
            // a first character when it is read below.
            if (word.empty()) {
                warning(files::kWords, line, "an empty word line");
                continue;
            }
            if (!seen.insert(word).second)
                error(files::kWords, line,
                      "\"" + word + "\" stands twice in the section \"" + section +
                          "\"; its class becomes one that no rule settles");
            // Variants are left out: checkItemNouns() accepts only the plain lines of the noun
            // section as nouns that find an item.
            if (section == "*n" && text[0] != '+') nouns_.insert(word);
        }
    }

    void checkVerbs() {
        std::string group;
        int groupLine = 0;
        int count = 0;
        std::set<std::string> phrases;
        // Judges the group that has just ended, so it runs at each new header and once more after
        // the loop. At the first header it finds a count of 0, unless verb lines stand before it.
        auto closeGroup = [&]() {
            if (count > 99)
                error(files::kVerbs, groupLine,
                      "the verb group holds " + std::to_string(count) +
                          " verb lines; a group holds at most 99");
        };
        for (const auto& [text, line] : *verbs_) {
            if (!text.empty() && text[0] == '*') {
                closeGroup();
                group = text;
                groupLine = line;
                count = 0;
                // The number is read from index 5 on: "*grp:12" gives 12. A shorter header, or a
                // number that is not above 0, is reported.
                if (text.size() < 6 || parseNumber(text.substr(5)) <= 0)
                    error(files::kVerbs, line,
                          "a group header carries its group number from the sixth character on");
                continue;
            }
            // "+" lines do not use up any of the 99 places, while an empty line does.
            if (text.empty() || text[0] != '+') ++count;
            std::string phrase = lowerCase(!text.empty() && text[0] == '+' ? text.substr(1) : text);
            // The set is kept across all groups, so a phrase repeated in a later group is reported
            // too. Repeated empty lines give no warning.
            if (!phrases.insert(phrase).second && !phrase.empty())
                warning(files::kVerbs, line,
                        "\"" + phrase + "\" is listed before; only the first one is ever found");
        }
        // No header follows the last group, so it has to be closed here or its size would go
        // unchecked.
        closeGroup();
    }

    // Relies on checkWords() having filled nouns_; with an empty set every noun tag would be
    // reported. An item may have several noun tags, and each must be found by itself.
    void checkItemNouns() {
        for (const auto& [rec, line] : *items_) {
            const ItemWords words = decodeItemWords(rec);
            for (int n = 0; n < words.strayNounTags; ++n)
                warning(files::kItems, line,
                        "\"nou=\" is found only straight after \"/\" or \":\"");
            for (const ItemWordTag& noun : words.nouns) {
                // Found by the rule the parser finds items by: some canonical
                // noun begins the tag's text.
                const bool found =
                    std::any_of(nouns_.begin(), nouns_.end(), [&](const std::string& canonical) {
                        return noun.namesNoun(canonical);
                    });
                if (!found)
                    error(files::kItems, line,
                          "no plain line of the \"*n\" section of " + std::string(files::kWords) +
                              " begins the noun \"" + noun.word +
                              "\", so nothing ever finds this item by it");
            }
        }
    }

    // Other words answer "I can't." only where the sentence keeps them as
    // typed nouns: a word of the noun section (a "+" variant typed in full
    // included) stays itself; a word of another section is never a noun; a
    // word that only begins a vocabulary line is read as its abbreviation.
    void checkOtherWords() {
        auto path = resolvePath(root_, files::kOtherWords);
        auto bytes = path ? readFileBytes(*path) : std::nullopt;
        if (!bytes) return; // a missing file is an empty list
        FieldReader reader(*bytes, files::kOtherWords);
        while (!reader.atEnd()) {
            const int line = reader.lineNumber();
            std::string word;
            try {
                word = lowerCase(trim(reader.readText()));
            } catch (const DataError& e) {
                // After a failed read the rest of the list is given up, so a damaged file gives
                // one error here and not a chain of them.
                error(e.file(), e.line(), e.message());
                return;
            }
            // Words of one or two letters are not compared with the vocabulary.
            if (word.size() < 3) continue;
            bool exactNoun = false;
            std::string section;
            // The first pass only asks whether the word stands in the noun section in full. The
            // section has to be followed line by line because a word's own line does not name it.
            // Such a word is in order, even if another line begins with it too.
            for (const auto& [text, wordLine] : *words_) {
                if (!text.empty() && text[0] == '*') section = text;
                const std::string_view bare =
                    !text.empty() && text[0] == '+' ? std::string_view(text).substr(1) : text;
                exactNoun = exactNoun || (equalsNoCase(section, "*n") && equalsNoCase(bare, word));
            }
            if (exactNoun) continue;
            for (const auto& [text, wordLine] : *words_) {
                // Only plain lines are compared here; headers and variants are passed over. With a
                // line "lantern", the other word "lan" is warned about as its abbreviation.
                if (text.empty() || text[0] == '*' || text[0] == '+') continue;
                if (startsWithNoCase(text, word)) {
                    warning(files::kOtherWords, line,
                            equalsNoCase(text, word)
                                ? "\"" + word +
                                      "\" is a word of the vocabulary, so it is never an other word"
                                : "\"" + word + "\" is read as the vocabulary word \"" + text +
                                      "\" (an abbreviation), so it is never an other word");
                    // One warning for each word is enough, so the first matching line ends the
                    // search.
                    break;
                }
            }
        }
    }

    // ---------------------------------------------------------------- scripts
    // Calls f(subject, value) for each element of a change list or condition.
    static void forElements(const std::string& list,
                            const std::function<void(int, std::string)>& f) {
        // Splits at ":" and then at the operator: "3=5:7x2" calls f(3, "5") and f(7, "2"). An
        // empty list makes no call, and a colon at the very end adds no element.
        std::size_t pos = 0;
        while (pos < list.size()) {
            std::size_t colon = list.find(':', pos);
            std::string element =
                list.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
            pos = colon == std::string::npos ? list.size() : colon + 1;
            // "=" is looked for before "x", so an "x" in the value of an element with "=" does not
            // split it in the wrong place.
            std::size_t op = element.find('=');
            if (op == std::string::npos) op = element.find_first_of("xX");
            if (op == std::string::npos) {
                // An element without an operator is passed on with "?" before it. Callers must
                // test for the "?" before they look at the subject, because 0 is a real subject in
                // a change list.
                f(0, "?" + element);
                continue;
            }
            f(parseNumber(element.substr(0, op)), element.substr(op + 1));
        }
    }

    // Serves both script files. A command line begins with a list of patterns up to the first "/",
    // which commandFile says to check; a before-line has no such list. The field checks after that
    // are the same for both.
    void checkScripts(const std::vector<TableLine>& lines, const char* file, bool commandFile) {
        for (const auto& [rec, line] : lines) {
            if (commandFile) {
                std::size_t slash = rec.find('/');
                if (slash == std::string::npos || slash + 1 >= rec.size()) {
                    error(file, line,
                          "a command line needs a pattern list and at least one field after it");
                    continue;
                }
                std::string patterns = rec.substr(0, slash);
                std::size_t pos = 0;
                // The bound includes the end of the list, so an empty list or a colon at the end
                // gives an empty pattern, and that is reported. "012:" is read as "012" and "".
                // After the last pattern pos is set beyond the end to stop the loop.
                while (pos <= patterns.size()) {
                    std::size_t colon = patterns.find(':', pos);
                    std::string p = patterns.substr(
                        pos, colon == std::string::npos ? std::string::npos : colon - pos);
                    pos = colon == std::string::npos ? patterns.size() + 1 : colon + 1;
                    // A pattern is three digits followed by any number of digits or letters from
                    // the set below, in either case: "012" and "012any" pass, "03a" does not. The
                    // letters are tested one at a time, not as whole words.
                    bool ok = p.size() >= 3 && std::all_of(p.begin(), p.begin() + 3, ::isdigit);
                    for (std::size_t k = 3; ok && k < p.size(); ++k) {
                        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(p[k])));
                        ok = std::isdigit(static_cast<unsigned char>(c)) ||
                             std::string("anyhreinv").find(c) != std::string::npos;
                    }
                    if (!ok) error(file, line, "\"" + p + "\" is not a command code pattern");
                }
            }
            checkTextValues(rec, file, line, kScriptTextTags, kScriptTags);
            // "con:0" is left out because it has no operator and would be reported as a broken
            // element.
            if (auto con = fieldValue(rec, "con:"); con && *con != "0") {
                forElements(*con, [&](int subject, const std::string& object) {
                    if (!object.empty() && object[0] == '?') {
                        error(file, line,
                              "the condition \"" + object.substr(1) + "\" has no \"=\" or \"x\"");
                        return;
                    }
                    // Only the upper end is tested, so subjects of 0 and below pass without a
                    // finding.
                    if (items_ && subject > itemCount())
                        error(file, line,
                              "the condition tests item " + std::to_string(subject) +
                                  ", which does not exist");
                });
            }
            if (auto chg = fieldValue(rec, "chg:")) {
                forElements(*chg, [&](int subject, const std::string& value) {
                    if (!value.empty() && value[0] == '?') {
                        error(file, line, "the change \"" + value.substr(1) + "\" has no \"=\"");
                        return;
                    }
                    // For these two subjects the value is a room, not an item's new state. Only
                    // subject 0 feeds scriptMoves_: "0=12" makes room 12 count as reachable, while
                    // "-1=12" only has its room checked.
                    if (subject == 0 || subject == -1) {
                        int room = parseNumber(value);
                        if (!rooms_) return;
                        if (!roomExists(room))
                            error(file, line,
                                  "\"chg:\" moves to room " + std::to_string(room) +
                                      ", which does not exist");
                        else if (subject == 0)
                            scriptMoves_.insert(room);
                    } else if (items_ && subject > itemCount()) {
                        error(file, line,
                              "\"chg:\" changes item " + std::to_string(subject) +
                                  ", which does not exist");
                    }
                });
            }
            // The value must be an existing room, so 0 is reported here as well.
            for (const char* tag : {"mit:", "mmi:", "mal:"}) {
                if (auto v = fieldValue(rec, tag); v && rooms_ && !roomExists(parseNumber(*v)))
                    error(file, line,
                          std::string("\"") + tag + "\" moves things to room " + *v +
                              ", which does not exist");
            }
            if (auto ap = fieldValue(rec, "ap:")) {
                // The whole record goes to decodePicture() and not just this value, because the
                // picture shown can depend on other parts of the line. A number outside 0 to 28 is
                // an error, and the comparison with the picture shown is then left out.
                const int n = parseNumber(*ap);
                // What the game shows: two-digit forms anywhere in the line
                // come first, so the written number is not always the one.
                const int shown = decodePicture(rec)->variant;
                if (n < 0 || n > 28)
                    error(file, line, "\"ap:\" picks picture " + *ap + "; pictures are 0 to 28");
                else if (shown != n)
                    warning(file, line,
                            "\"ap:" + *ap + "\" shows picture " + std::to_string(shown) +
                                ": the game looks for two-digit forms anywhere in the line first");
            }
            if (auto prn = fieldValue(rec, "prn:")) {
                std::string v = *prn;
                // A leading "+" is not part of the number: "+7" names item 7. The message still
                // quotes the value as written.
                if (!v.empty() && v[0] == '+') v.erase(0, 1);
                int n = parseNumber(v);
                if (items_ && (n < 1 || n > itemCount()))
                    error(file, line, "\"prn:\" names item " + *prn + ", which does not exist");
            }
        }
    }

    // ------------------------------------------------------- starting state
    void checkInitialState() {
        // This file is required, unlike the list of other words, so its absence is an error.
        // startRoom_ then stays 0, which makes checkReachable() do nothing.
        auto path = resolvePath(root_, files::kInitialState);
        auto bytes = path ? readFileBytes(*path) : std::nullopt;
        if (!bytes) {
            error(files::kInitialState, 0, "the file is missing or cannot be read");
            return;
        }
        try {
            GameState s = parseStateFile(*bytes, files::kInitialState);
            // Stored before the comparisons so that the search for unreachable rooms can run even
            // when the counts disagree.
            startRoom_ = s.currentRoom;
            // Each count is compared only with a table that was read. The findings name the line
            // of the state file that holds the value, or 0 where they point to the file as a
            // whole.
            if (items_ && s.itemCount != itemCount())
                error(files::kInitialState, 5,
                      "the starting state counts " + std::to_string(s.itemCount) +
                          " items, the item file holds " + std::to_string(itemCount()));
            if (rooms_ && s.roomCount != roomCount())
                error(files::kInitialState, 0,
                      "the starting state counts " + std::to_string(s.roomCount) +
                          " rooms, the room file holds " + std::to_string(roomCount()));
            if (rooms_ && !roomExists(s.currentRoom))
                error(files::kInitialState, 3,
                      "the game starts in room " + std::to_string(s.currentRoom) +
                          ", which does not exist");
        } catch (const DataError& e) {
            error(e.file(), e.line(), e.message());
        }
    }

    // Every room must be reachable from the starting room by exits (also the
    // ones that before-lines switch on) or by a script that moves the player.
    void checkReachable() {
        // Without a valid starting room every room would be reported, on top of the error
        // checkInitialState() has already given.
        if (!roomExists(startRoom_)) return;
        std::set<int> reached{startRoom_};
        // Rooms that are reached but not yet followed. With exits 1 to 2 and 5 to 6, a script move
        // to 5 and a start in 1, the search reaches 1, 2, 5 and 6.
        std::vector<int> todo{startRoom_};
        while (!todo.empty()) {
            int r = todo.back();
            todo.pop_back();
            // A copy, so adding the script moves does not change exits_; the test for an empty
            // room 1 below needs the room's own exits alone.
            std::set<int> next = exits_[r];
            next.insert(scriptMoves_.begin(),
                        scriptMoves_.end()); // script moves are not tied to a room here
            // A room is queued only the first time it is reached, so exits that lead round in a
            // circle do not keep the search going.
            for (int t : next)
                if (reached.insert(t).second) todo.push_back(t);
        }
        for (int n = 1; n <= roomCount(); ++n) {
            if (reached.count(n)) continue;
            // Room 1 is where the loader puts the player before the starting
            // state is read; a world that starts elsewhere may keep it as an
            // empty holding room.
            if (n == 1 && startRoom_ != 1 && exits_[1].empty()) continue;
            error(files::kRooms, (*rooms_)[n - 1].fileLine,
                  "room " + std::to_string(n) +
                      " is never reached: no exit and no script leads there");
        }
    }

    fs::path root_;
    std::vector<Finding> findings_;
    // An empty optional means that the table could not be read; a table read without any lines is
    // a different case and is still checked.
    std::optional<std::vector<TableLine>> items_, rooms_, commands_, befores_, words_, verbs_;
    // The plain words of the "*n" section, in lower case.
    std::set<std::string> nouns_;
    // Room number to the rooms its exits lead to, the switched exits included. A room without an
    // entry has no known exits.
    std::map<int, std::set<int>> exits_;
    // Existing rooms that some script moves the player to, whatever room or condition the script
    // is tied to.
    std::set<int> scriptMoves_;
    // 0 until the starting state has been read; no room has that number.
    int startRoom_ = 0;
};

} // namespace

// Each call uses a new Checker, so nothing is carried over from one world to the next.
std::vector<Finding> checkWorld(const fs::path& root) {
    return Checker(root).run();
}

} // namespace qb::check
