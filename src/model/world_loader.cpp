// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/world_loader.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "common/text.h"
#include "model/field_ranges.h"
#include "model/scramble.h"
#include "model/state_file.h"
#include "model/world_files.h"

namespace qb {
namespace fs = std::filesystem;

// Turns the files below a root folder into a World and answers lookups on it. Each table file goes
// through readTableFile under its own TableFileRules, has its records checked while their file
// line numbers are still attached, and is then reduced to bare texts. loadWorld fills the tables,
// lays the starting state over them, and calls decodeRecords to build the typed records. A saved
// game is put on last, because its state is checked against the finished world. Missing table
// files raise DataError, while ini.dat and otherword.dat may be absent.
const TableFileRules& itemFileRules() {
    static const TableFileRules r{files::kItems, true, "itm:00", false, true, kMaxItems};
    return r;
}
const TableFileRules& roomFileRules() {
    static const TableFileRules r{files::kRooms, true, "rm:00", false, true, kMaxRooms};
    return r;
}
const TableFileRules& commandFileRules() {
    // Dropped "*" lines do not count against the capacity; only kept records do.
    static const TableFileRules r{files::kCommands, true, "!end", true, true, kMaxCommandLines};
    return r;
}
const TableFileRules& beforeFileRules() {
    static const TableFileRules r{files::kBeforeLines, true, "!end", true, true, kMaxBeforeLines};
    return r;
}
// The word and verb tables keep their "*" class headers and may hold empty
// lines on purpose (the verb table's empty line of a verb group).
const TableFileRules& wordFileRules() {
    // Without a header, the first line is already data and is never descrambled.
    static const TableFileRules r{files::kWords, false, "*end", false, false, kMaxWordLines};
    return r;
}
const TableFileRules& verbFileRules() {
    static const TableFileRules r{files::kVerbs, false, "*end", false, false, kMaxVerbLines};
    return r;
}

std::vector<TableLine> readTableFile(const fs::path& root, const TableFileRules& rules) {
    auto path = resolvePath(root, rules.name);
    auto lines = path ? readLines(*path) : std::nullopt;
    if (!lines) throw DataError(rules.name, 0, "the file is missing or cannot be read");

    std::size_t first = 0;
    bool scrambled = false;
    if (rules.hasHeader) {
        if (lines->empty()) throw DataError(rules.name, 0, "the file is empty");
        scrambled = isScrambledHeader((*lines)[0]);
        first = 1;
    }
    std::vector<TableLine> table;
    for (std::size_t i = first; i < lines->size(); ++i) {
        const int fileLine = static_cast<int>(i) + 1;
        std::string line = scrambled ? descrambleLine((*lines)[i]) : (*lines)[i];
        // Tested after descrambling, but before the comment, blank and capacity rules. So "*end"
        // is seen as the marker, and a table filled exactly to capacity can still be closed.
        // Whatever follows the marker is ignored.
        if (equalsNoCase(line, rules.endMarker)) return table;
        if (rules.dropComments && !line.empty() && line[0] == '*') continue;
        if (rules.blankIsError && trim(line).empty())
            throw DataError(rules.name, fileLine, "a blank line stands where a record is expected");
        // With a capacity of 200, the 201st record throws.
        if (static_cast<int>(table.size()) >= rules.capacity)
            throw DataError(rules.name, fileLine,
                            "more lines than the table holds (" + std::to_string(rules.capacity) +
                                ")");
        table.push_back({std::move(line), fileLine});
    }
    throw DataError(rules.name, static_cast<int>(lines->size()),
                    std::string("the end marker \"") + rules.endMarker + "\" is missing");
}

// Drops the file line numbers, so any check that reports a line has to run before this.
static std::vector<std::string> textsOf(std::vector<TableLine>&& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (auto& line : lines)
        texts.push_back(std::move(line.text));
    return texts;
}

bool readTipsAtStart(const fs::path& root) {
    auto path = resolvePath(root, files::kIni);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) return false;
    FieldReader reader(*bytes, files::kIni);
    // Fields the file does not reach stay empty, so an ini.dat with a single field leaves the tips
    // off.
    std::string lines[5];
    for (auto& line : lines) {
        if (reader.atEnd()) break;
        line = reader.readText();
    }
    return equalsNoCase(lines[1], "Yes");
}

std::vector<std::string> readOtherWords(const fs::path& root) {
    std::vector<std::string> words;
    auto path = resolvePath(root, files::kOtherWords);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) return words;
    FieldReader reader(std::move(*bytes), files::kOtherWords);
    while (!reader.atEnd())
        words.push_back(reader.readText());
    return words;
}

World loadWorld(const fs::path& root, LoadMode mode) {
    World world;
    world.root = root;

    world.itemRecords.push_back(std::string()); // slot 0 belongs to no item
    std::vector<TableLine> items = readTableFile(root, itemFileRules());
    checkItemNumbers(items, files::kItems);
    for (auto& text : textsOf(std::move(items)))
        world.itemRecords.push_back(std::move(text));
    // Slot 0 is not an item: three records in the file make four slots and a count of 3.
    const int itemsInFile = static_cast<int>(world.itemRecords.size()) - 1;
    std::vector<TableLine> rooms = readTableFile(root, roomFileRules());
    // Room names are checked here because a problem is reported with the room's file line, which
    // textsOf discards below.
    for (const TableLine& room : rooms)
        if (auto name = fieldValue(room.text, "nme:"))
            if (auto problem = stateFileNameProblem(*name))
                throw DataError(files::kRooms, room.fileLine, *problem);
    world.roomRecords = textsOf(std::move(rooms));
    std::vector<TableLine> commands = readTableFile(root, commandFileRules());
    checkScriptNumbers(commands, files::kCommands);
    world.commandLines = textsOf(std::move(commands));
    std::vector<TableLine> befores = readTableFile(root, beforeFileRules());
    checkScriptNumbers(befores, files::kBeforeLines);
    world.beforeLines = textsOf(std::move(befores));

    GameState& s = world.state;
    s = GameState{};
    s.itemCount = itemsInFile;
    s.roomCount = static_cast<int>(world.roomRecords.size());
    world.previousRoom = 1;

    world.tipsAtStart = readTipsAtStart(root);
    world.otherWords = readOtherWords(root);
    // Must come before the item loop below, which overwrites the locations and mention states this
    // call may have set.
    readStateFile(root, files::kInitialState, s);

    world.wordTable = textsOf(readTableFile(root, wordFileRules()));
    world.verbTable = textsOf(readTableFile(root, verbFileRules()));

    // initial.dat describes this very world: counts that disagree with the
    // item and room files would leave items without records (read as
    // carried) or rooms without a visit state.
    if (s.itemCount != itemsInFile || s.roomCount != static_cast<int>(world.roomRecords.size()))
        throw DataError(files::kInitialState, 0,
                        "its item and room counts (" + std::to_string(s.itemCount) + ", " +
                            std::to_string(s.roomCount) +
                            ") differ from items.dat and rooms.dat (" +
                            std::to_string(itemsInFile) + ", " +
                            std::to_string(world.roomRecords.size()) + ")");
    // The item locations come from the item records, not from initial.dat.
    for (int item = 1; item <= itemsInFile; ++item) {
        // Read from the raw text, since the typed records are not decoded until the end of the
        // load.
        const std::string& record = world.itemRecords[item];
        s.itemLocation[item] = fieldNumber(record, "loc:", 0);
        s.itemUnseen[item] = kNeverMentioned;
        // Hidden flags are not part of GameState, so a saved game put on afterwards leaves them as
        // set here.
        world.itemHidden[item] = hasMarker(record, "hid:1") ? 1 : 0;
    }
    // Has to follow the loop, which marks every item as never mentioned. The bound matters in
    // small worlds: with 5 items, item 10 is skipped.
    for (int item : {1, 2, 10})
        if (item <= itemsInFile) s.itemUnseen[item] = kNamed;

    decodeRecords(world);
    if (mode == LoadMode::SavedGame) return withSavedGame(std::move(world));
    return world;
}

World withSavedGame(World world) {
    // Read into a copy, so the check compares the saved state with a world that still holds its
    // starting state.
    GameState saved = world.state;
    readStateFile(world.root, files::kStateFile, saved);
    checkStateFitsWorld(saved, world, files::kStateFile);
    world.state = saved;
    return world;
}

// Everything is decoded into local vectors first and assigned at the end, so a decoder that throws
// leaves the world's earlier typed records in place. The empty slot 0 is decoded as well, which
// keeps items[n] in step with itemRecords[n].
void decodeRecords(World& world) {
    std::vector<ItemWords> itemWords;
    std::vector<Item> items;
    itemWords.reserve(world.itemRecords.size());
    items.reserve(world.itemRecords.size());
    for (const std::string& record : world.itemRecords) {
        itemWords.push_back(decodeItemWords(record));
        items.push_back(decodeItem(record));
    }
    std::vector<CommandLine> commands;
    commands.reserve(world.commandLines.size());
    for (const std::string& line : world.commandLines)
        commands.push_back(decodeCommandLine(line));
    std::vector<BeforeLine> befores;
    befores.reserve(world.beforeLines.size());
    for (const std::string& line : world.beforeLines)
        befores.push_back(decodeBeforeLine(line));
    std::vector<Room> rooms;
    rooms.reserve(world.roomRecords.size());
    for (const std::string& record : world.roomRecords)
        rooms.push_back(decodeRoom(record));
    world.itemWords = std::move(itemWords);
    world.items = std::move(items);
    world.rooms = std::move(rooms);
    // The index must be built before the next line moves the commands away.
    world.commandIndex = CommandIndex(commands);
    world.commands = std::move(commands);
    world.befores = std::move(befores);
}

// Compares row counts, not contents: a line added to commandLines makes this false until
// decodeRecords runs again.
bool recordsDecoded(const World& world) {
    return world.items.size() == world.itemRecords.size() &&
           world.itemWords.size() == world.itemRecords.size() &&
           world.commands.size() == world.commandLines.size() &&
           world.befores.size() == world.beforeLines.size() &&
           world.rooms.size() == world.roomRecords.size() &&
           world.commandIndex.lineCount() == world.commands.size();
}

const Room* World::roomInSlot(int room) const {
    // Goes by position, not by the number written in the record as findRoomSlot does: room 1 is
    // slot 0, and room 0 has none.
    if (room < 1 || room > static_cast<int>(rooms.size())) return nullptr;
    return &rooms[room - 1];
}

const Item& World::item(int n) const {
    // Static, so the returned reference stays valid after the call.
    static const Item none = decodeItem("");
    if (n < 1 || n >= static_cast<int>(items.size())) return none;
    return items[n];
}

const ItemWords& World::itemWordsOf(int n) const {
    static const ItemWords none;
    if (n < 1 || n >= static_cast<int>(itemWords.size())) return none;
    return itemWords[n];
}

const std::string& World::itemRecord(int item) const {
    static const std::string empty;
    if (item < 1 || item >= static_cast<int>(itemRecords.size())) return empty;
    return itemRecords[item];
}

int World::findRoomSlot(int room) const {
    // The last slot is inclusive: 30 records with a roomCount of 30 search slots 0..29. Casting
    // before subtracting makes an empty table give -1, and the loop is skipped.
    const int last = std::min<int>(state.roomCount, static_cast<int>(roomRecords.size()) - 1);
    for (int slot = 0; slot <= last; ++slot) {
        const std::string& record = roomRecords[slot];
        // The size test keeps substr within the record; a shorter one is passed over. A record
        // starting "rm:07" is read from offset 3 as 7. With duplicate numbers, the lowest slot
        // wins.
        if (record.size() >= 5 && parseNumber(std::string_view(record).substr(3, 2)) == room)
            return slot;
    }
    return -1;
}

const std::string& World::roomRecord(int room) const {
    int slot = findRoomSlot(room);
    if (slot < 0) throw CriticalError();
    return roomRecords[slot];
}

} // namespace qb
