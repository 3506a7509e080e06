// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/state_file.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/record.h"
#include "model/world_files.h"

namespace qb {
namespace fs = std::filesystem;

// A name such as "Hall, east" would come back from readStateLayout as "Hall", since the text field
// stops at the comma.
std::optional<std::string> stateFileNameProblem(std::string_view name) {
    if (name.find(',') != std::string_view::npos)
        return "the room name holds a comma, which the state file cannot keep";
    return std::nullopt;
}

std::string composeStateFile(const World& world) {
    // The record is found by the room number in its characters 4 and 5, not by the slot
    // currentRoom - 1.
    const std::string& room = world.roomRecord(world.state.currentRoom); // CriticalError
    return composeStateFile(world.state, fieldText(room, "nme:"));
}

// readStateLayout consumes the lines in exactly this order, so a change here needs the same change
// there. With 2 items and a room count of 3 the result has 5 + 2 + 40 + 1 + 4 + 4 + 1 = 57 lines.
std::string composeStateFile(const GameState& s, std::string_view roomName) {
    std::vector<std::string> lines;
    lines.push_back(std::string(roomName));
    lines.push_back(formatNumber(s.score));
    lines.push_back(formatNumber(s.currentRoom));
    lines.push_back(formatNumber(s.turnCount));
    lines.push_back(formatNumber(s.itemCount));
    // Cell 0 is not written and is zero after reading. Location 5 with mention state 1 becomes " 5
    // 1": the separator plus the blank in front of each non-negative number.
    for (int item = 1; item <= s.itemCount; ++item)
        lines.push_back(formatNumber(s.itemLocation[item]) + " " +
                        formatNumber(s.itemUnseen[item]));
    for (int entry = 0; entry < kHistorySize; ++entry) {
        lines.push_back(s.historyCommands[entry]);
        lines.push_back(s.historyReplies[entry]);
    }
    lines.push_back(formatNumber(s.roomCount));
    // The bound is inclusive because cell 0 is saved too: a room count of 3 gives four lines here
    // and four notes below.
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

namespace {

// Reads the fields of one line of a state file; errors name the file's line.
class LineFields {
  public:
    // `lineEnd` is the file's own line end, so that the line is read as
    // part of the file (a bare line feed inside a CR LF file is text).
    LineFields(const std::vector<std::string>& lines, std::size_t index, const std::string& file,
               std::string_view lineEnd)
        : reader_(lines[index] + std::string(lineEnd), file), blank_(isBlank(lines[index])),
          file_(file), line_(static_cast<int>(index) + 1) {}

    // Runs the read at once and rethrows a DataError with the same message and this line's number,
    // which the reader working on a single line cannot know.
    template <class F> auto guarded(F&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const DataError& e) {
            throw DataError(file_, line_, e.message());
        }
    }

    int number() {
        if (blank_) throw DataError(file_, line_, "a number is expected here");
        return guarded([&] { return reader_.readNumber(); });
    }
    // A number for one of the game's 16-bit fields.
    int fieldNumber() {
        if (blank_) throw DataError(file_, line_, "a number is expected here");
        return guarded([&] { return reader_.readFieldNumber(); });
    }
    // Nothing left to read gives an empty text instead of an error, because a room without a note
    // has an empty line.
    std::string text() {
        if (reader_.atEnd()) return std::string();
        return guarded([&] { return reader_.readPlainText(); });
    }
    // Nothing may follow the fields the line holds.
    void finish(const char* what) {
        // Called after the expected fields are read. The room name and the notes skip this check,
        // since what follows their comma is dropped.
        if (!reader_.atEnd())
            throw DataError(file_, line_, std::string("more than ") + what + " on this line");
    }

  private:
    static bool isBlank(const std::string& line) {
        return line.find_first_not_of(" \t") == std::string::npos;
    }
    FieldReader reader_;
    bool blank_;
    // A reference, not a copy: the file name must outlive this object, which holds for the locals
    // in readStateLayout.
    const std::string& file_;
    int line_;
};

} // namespace

// The index next is the one reading position: the helpers below take the line it points at and
// move it on, so the order of the calls is the file layout. The result is built in a local, so a
// throw hands nothing back.
StateLayout readStateLayout(const std::string& text, const std::string& fileName) {
    const std::vector<std::string> lines = splitLines(text);
    const std::string_view lineEnd = endsLinesAtCrLf(text) ? "\r\n" : "";
    std::size_t next = 0;
    auto line = [&](const char* what) -> std::size_t {
        if (next >= lines.size())
            throw DataError(fileName, static_cast<int>(next) + 1,
                            std::string("the file ends where ") + what + " should be");
        return next++;
    };
    // The two counts pass false and are range-checked by the code that reads them; the other
    // numbers go through the 16-bit read.
    auto numberLine = [&](bool sixteenBits) {
        LineFields fields(lines, line("a number"), fileName, lineEnd);
        int value = sixteenBits ? fields.fieldNumber() : fields.number();
        fields.finish("one number");
        return value;
    };

    StateLayout layout;
    GameState& s = layout.state;
    {
        // The room name is for the save slots and the map only; it ends at a
        // comma, and what follows on its line is not a field of its own.
        LineFields fields(lines, line("a value"), fileName, lineEnd);
        layout.roomName = fields.text();
    }
    s.score = numberLine(true);
    s.currentRoom = numberLine(true);
    s.turnCount = numberLine(true);
    const int countLine = static_cast<int>(next) + 1;
    s.itemCount = numberLine(false);
    // Must come before the loop, as the array access does not check its index. 200 still fits the
    // last of the 201 cells; 0 is valid and reads no item lines.
    if (s.itemCount < 0 || s.itemCount > kMaxItems)
        throw DataError(fileName, countLine,
                        "item count " + std::to_string(s.itemCount) + " is outside 0.." +
                            std::to_string(kMaxItems));
    for (int item = 1; item <= s.itemCount; ++item) {
        LineFields fields(lines, line("a number"), fileName, lineEnd);
        // Both reads continue on the same line, so their order decides the meaning: " 5  1" is
        // location 5, then mention state 1.
        s.itemLocation[item] = fields.fieldNumber();
        s.itemUnseen[item] = fields.fieldNumber();
        fields.finish("two numbers");
    }
    for (int entry = 0; entry < kHistorySize; ++entry) {
        // History lines bypass LineFields, so commas, quotes and even a line reading "!end" are
        // kept as they are.
        s.historyCommands[entry] = lines[line("a line")];
        s.historyReplies[entry] = lines[line("a line")];
    }
    const int roomLine = static_cast<int>(next) + 1;
    s.roomCount = numberLine(false);
    // The count itself is a used index, hence ">=": 100 fills cells 0..100 of roomKnown, while 101
    // would need a cell that does not exist. roomNotes is larger, so this bound covers it too.
    if (s.roomCount < 0 || s.roomCount >= kRoomKnownCells)
        throw DataError(fileName, roomLine,
                        "room count " + std::to_string(s.roomCount) + " is outside 0.." +
                            std::to_string(kRoomKnownCells - 1));
    for (int room = 0; room <= s.roomCount; ++room)
        s.roomKnown[room] = numberLine(true);
    for (int room = 0; room <= s.roomCount; ++room) {
        // A note is one text field; anything after a comma is dropped.
        LineFields fields(lines, line("a value"), fileName, lineEnd);
        s.roomNotes[room] = fields.text();
    }
    // The layout ends here: with "!end", or (for reading) with the file.
    // Any other line means the counts and the lines disagree.
    layout.lineCount = next;
    // Running out of lines here is accepted and leaves closed false. With no items and a room
    // count of 0, lineCount is 48 without the "!end" and 49 with it.
    if (next < lines.size()) {
        if (lines[next] != "!end")
            throw DataError(fileName, static_cast<int>(next) + 1, "\"!end\" expected here");
        layout.lineCount = next + 1;
        layout.closed = true;
    }
    layout.lines.assign(lines.begin(),
                        lines.begin() + static_cast<std::ptrdiff_t>(layout.lineCount));
    return layout;
}

GameState parseStateFile(const std::string& text, const std::string& fileName) {
    // Drops the closed flag, so a text that ends right after the last note still loads.
    return readStateLayout(text, fileName).state;
}

void readStateFile(const fs::path& root, std::string_view name, GameState& state) {
    auto path = resolvePath(root, name);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) throw DataError(std::string(name), 0, "the file is missing or cannot be read");
    // The assignment runs after the parse has returned, which is what keeps the old state when the
    // parse throws. Whether the counts match the loaded world is left to checkStateFitsWorld.
    state = parseStateFile(*bytes, std::string(name));
}

void checkStateFitsWorld(const GameState& state, const World& world, const std::string& fileName) {
    // Slot 0 of itemRecords is not an item, so 121 records mean 120 items; roomRecords starts with
    // room 1 and needs no correction.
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
    StateLayout layout = readStateLayout(text, fileName);
    // lineCount lines were read, so the missing "!end" belongs on the line after them.
    if (!layout.closed)
        throw DataError(fileName, static_cast<int>(layout.lineCount) + 1, "\"!end\" expected here");
    // A member of a local is not moved implicitly on return; without std::move the whole list
    // would be copied.
    return std::move(layout.lines);
}

void copyStateFile(const fs::path& root, std::string_view from, std::string_view to) {
    auto source = resolvePath(root, from);
    auto bytes = source ? readFileBytes(*source) : std::nullopt;
    if (!bytes) throw DataError(std::string(from), 0, "the file is missing or cannot be read");
    // The layout is checked before the target is touched, so a damaged source leaves the existing
    // target file alone. The lines are copied as text, not composed again from the parsed state.
    auto lines = stateFileLines(*bytes, std::string(from));
    writeFileAtomic(systemPath(root, to), joinLines(lines));
}

void writeNotesHandBack(const World& world) {
    writeNotesHandBack(world.root, world.state);
}

void writeNotesHandBack(const fs::path& root, const GameState& state) {
    std::vector<std::string> lines;
    // The position of a line is its room number, starting with 0; readNotesHandBack relies on
    // this, as the file holds no counts or end mark.
    for (int room = 0; room <= state.roomCount; ++room)
        lines.push_back(state.roomNotes[room]);
    writeFileAtomic(systemPath(root, files::kNotesHandBack), joinLines(lines));
}

bool readNotesHandBack(World& world) {
    auto path = resolvePath(world.root, files::kNotesHandBack);
    auto lines = path ? readLines(*path) : std::nullopt;
    if (!lines) return false;
    // Existing notes are replaced, not merged: with a room count of 3 and a file of two lines,
    // notes 0 and 1 come from the file and 2 and 3 become empty. Surplus lines are ignored.
    for (int room = 0; room <= world.state.roomCount; ++room)
        world.state.roomNotes[room] =
            room < static_cast<int>(lines->size()) ? (*lines)[room] : std::string();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing; the notes are already taken
    // over, so the result stays true.
    fs::remove(*path, ec);
    return true;
}

} // namespace qb
