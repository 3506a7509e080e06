#include "model/state_file.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "model/world_files.h"

namespace qb {
namespace fs = std::filesystem;

std::optional<std::string> stateFileNameProblem(std::string_view name) {
    if (name.find(',') != std::string_view::npos)
        return "the room name holds a comma, which the state file cannot keep";
    return std::nullopt;
}

std::string composeStateFile(const World& world) {
    const std::string& room = world.roomRecord(world.state.currentRoom); // CriticalError
    return composeStateFile(world.state, fieldText(room, "nme:"));
}

std::string composeStateFile(const GameState& s, std::string_view roomName) {
    std::vector<std::string> lines;
    lines.push_back(std::string(roomName));
    lines.push_back(formatNumber(s.score));
    lines.push_back(formatNumber(s.currentRoom));
    lines.push_back(formatNumber(s.turnCount));
    lines.push_back(formatNumber(s.itemCount));
    for (int item = 1; item <= s.itemCount; ++item)
        lines.push_back(formatNumber(s.itemLocation[item]) + " " +
                        formatNumber(s.itemUnseen[item]));
    for (int entry = 0; entry < kHistorySize; ++entry) {
        lines.push_back(s.historyCommands[entry]);
        lines.push_back(s.historyReplies[entry]);
    }
    lines.push_back(formatNumber(s.roomCount));
    for (int room = 0; room <= s.roomCount; ++room)
        lines.push_back(formatNumber(s.roomKnown[room]));
    for (int room = 0; room <= s.roomCount; ++room)
        lines.push_back(s.roomNotes[room]);
    lines.push_back("!end");
    return joinLines(lines);
}

void writeStateFile(const World& world) {
    std::string text = composeStateFile(world);
    writeFileAtomic(systemPath(world.root, files::kStateFile), text);
}

GameState parseStateFile(const std::string& text, const std::string& fileName) {
    FieldReader in(text, fileName);
    GameState s;
    in.readPlainText(); // the room name is for the save slots and the map only
    s.score = in.readNumber();
    s.currentRoom = in.readNumber();
    s.turnCount = in.readNumber();
    const int countLine = in.lineNumber();
    s.itemCount = in.readNumber();
    if (s.itemCount < 0 || s.itemCount > kMaxItems)
        throw DataError(fileName, countLine,
                        "item count " + std::to_string(s.itemCount) + " is outside 0.." +
                            std::to_string(kMaxItems));
    for (int item = 1; item <= s.itemCount; ++item) {
        s.itemLocation[item] = in.readNumber();
        s.itemUnseen[item] = in.readNumber();
    }
    for (int entry = 0; entry < kHistorySize; ++entry) {
        s.historyCommands[entry] = in.readWholeLine();
        s.historyReplies[entry] = in.readWholeLine();
    }
    const int roomLine = in.lineNumber();
    s.roomCount = in.readNumber();
    if (s.roomCount < 0 || s.roomCount >= kRoomKnownCells)
        throw DataError(fileName, roomLine,
                        "room count " + std::to_string(s.roomCount) + " is outside 0.." +
                            std::to_string(kRoomKnownCells - 1));
    for (int room = 0; room <= s.roomCount; ++room)
        s.roomKnown[room] = in.readNumber();
    for (int room = 0; room <= s.roomCount; ++room)
        s.roomNotes[room] = in.readPlainText();
    return s;
}

void readStateFile(const fs::path& root, std::string_view name, GameState& state) {
    auto path = resolvePath(root, name);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) throw DataError(std::string(name), 0, "the file is missing or cannot be read");
    state = parseStateFile(*bytes, std::string(name));
}

void checkStateFitsWorld(const GameState& state, const World& world, const std::string& fileName) {
    const int items = static_cast<int>(world.itemRecords.size()) - 1;
    const int rooms = static_cast<int>(world.roomRecords.size());
    if (state.itemCount != items || state.roomCount != rooms)
        throw DataError(fileName, 0,
                        "it was saved for another world (" + std::to_string(state.itemCount) +
                            " items, " + std::to_string(state.roomCount) +
                            " rooms; this world has " + std::to_string(items) + " and " +
                            std::to_string(rooms) + ")");
}

std::vector<std::string> stateFileLines(const std::string& text, const std::string& fileName) {
    std::vector<std::string> lines = splitLines(text);
    auto need = [&](std::size_t count) {
        if (lines.size() < count)
            throw DataError(fileName, static_cast<int>(lines.size()), "the file is too short");
    };
    need(5);
    const int items = parseNumber(lines[4]);
    if (items < 0 || items > kMaxItems) throw DataError(fileName, 5, "bad item count");
    const std::size_t roomCountLine = 5 + static_cast<std::size_t>(items) + 2 * kHistorySize;
    need(roomCountLine + 1);
    const int rooms = parseNumber(lines[roomCountLine]);
    if (rooms < 0 || rooms >= kRoomKnownCells)
        throw DataError(fileName, static_cast<int>(roomCountLine) + 1, "bad room count");
    const std::size_t endLine = roomCountLine + 1 + 2 * (static_cast<std::size_t>(rooms) + 1);
    need(endLine + 1);
    if (lines[endLine] != "!end")
        throw DataError(fileName, static_cast<int>(endLine) + 1, "\"!end\" expected here");
    lines.resize(endLine + 1);
    return lines;
}

void copyStateFile(const fs::path& root, std::string_view from, std::string_view to) {
    auto source = resolvePath(root, from);
    auto bytes = source ? readFileBytes(*source) : std::nullopt;
    if (!bytes) throw DataError(std::string(from), 0, "the file is missing or cannot be read");
    auto lines = stateFileLines(*bytes, std::string(from));
    writeFileAtomic(systemPath(root, to), joinLines(lines));
}

void writeNotesHandBack(const World& world) {
    writeNotesHandBack(world.root, world.state);
}

void writeNotesHandBack(const fs::path& root, const GameState& state) {
    std::vector<std::string> lines;
    for (int room = 0; room <= state.roomCount; ++room)
        lines.push_back(state.roomNotes[room]);
    writeFileAtomic(systemPath(root, files::kNotesHandBack), joinLines(lines));
}

bool readNotesHandBack(World& world) {
    auto path = resolvePath(world.root, files::kNotesHandBack);
    auto lines = path ? readLines(*path) : std::nullopt;
    if (!lines) return false;
    for (int room = 0; room <= world.state.roomCount; ++room)
        world.state.roomNotes[room] =
            room < static_cast<int>(lines->size()) ? (*lines)[room] : std::string();
    std::error_code ec;
    fs::remove(*path, ec);
    return true;
}

} // namespace qb
