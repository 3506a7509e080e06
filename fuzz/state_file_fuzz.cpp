// SPDX-License-Identifier: GPL-3.0-or-later
// The state file reader: any bytes are either refused with DataError or read
// into a state that the writer writes back and the reader reads again to the
// same state (read -> write -> read).  For the round trip the current room's
// name is taken from the input's first line (unless the loader would refuse
// it), so that names the writer cannot write back show up too.
//
// The same bytes as the state file are then copied into save slot 1 (through
// the files, as the save/load dialog does): a file the reader refuses, or
// one without the "!end" that closes its layout, is refused by the copy and
// leaves the slot as it was; any other is copied into a slot that reads
// back to the same state, can be loaded into a world of its counts, and
// copies onto itself unchanged.
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "fuzz/fuzz_support.h"
#include "model/save_slots.h"
#include "model/state_file.h"
#include "model/world_files.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

using namespace qb;
namespace fs = std::filesystem;

namespace {

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// A world with `rooms` room records whose current room is called `name`.
World worldFor(const GameState& state, const std::string& name) {
    World world;
    world.itemRecords.assign(static_cast<std::size_t>(state.itemCount) + 1, "loc:1/");
    for (int room = 1; room <= state.roomCount; ++room)
        world.roomRecords.push_back("rm:" + two(room) + "/dscr/nme:" +
                                    (room == state.currentRoom ? name : "Room " + two(room)) +
                                    "/exs:000000000000000000000000/shw:0/");
    world.state = state;
    return world;
}

// The first value in which two states differ, for the report.
std::string firstDifference(const GameState& a, const GameState& b) {
    auto show = [](const std::string& what, const auto& x, const auto& y) {
        return what + ": \"" + x + "\" became \"" + y + "\"";
    };
    auto num = [](int n) { return std::to_string(n); };
    if (a.score != b.score) return show("score", num(a.score), num(b.score));
    if (a.currentRoom != b.currentRoom) return show("room", num(a.currentRoom), num(b.currentRoom));
    if (a.turnCount != b.turnCount) return show("turns", num(a.turnCount), num(b.turnCount));
    for (int i = 0; i < kItemCells; ++i)
        if (a.itemLocation[i] != b.itemLocation[i] || a.itemUnseen[i] != b.itemUnseen[i])
            return show("item " + num(i), num(a.itemLocation[i]), num(b.itemLocation[i]));
    for (int i = 0; i < kHistorySize; ++i) {
        if (a.historyCommands[i] != b.historyCommands[i])
            return show("command " + num(i), a.historyCommands[i], b.historyCommands[i]);
        if (a.historyReplies[i] != b.historyReplies[i])
            return show("reply " + num(i), a.historyReplies[i], b.historyReplies[i]);
    }
    for (int i = 0; i < kRoomKnownCells; ++i)
        if (a.roomKnown[i] != b.roomKnown[i])
            return show("room known " + num(i), num(a.roomKnown[i]), num(b.roomKnown[i]));
    for (int i = 0; i < kRoomNoteCells; ++i)
        if (a.roomNotes[i] != b.roomNotes[i])
            return show("note " + num(i), a.roomNotes[i], b.roomNotes[i]);
    return "the counts";
}

void writeRaw(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The slot copy agrees with the reader of the state file.
void slotCopy(const std::string& text) {
    static const fs::path root = fuzz::privateCopy("tests/fixtures/mini-world");
    static const std::string kept = "kept slot\r\n";
    const fs::path slot = systemPath(root, slotFileName(1));
    writeRaw(systemPath(root, files::kStateFile), text);
    writeRaw(slot, kept);

    std::optional<StateLayout> layout;
    try {
        layout = readStateLayout(text, "quicksave.dat");
    } catch (const DataError&) {
    }
    bool copied = true;
    try {
        saveStateToSlot(root, 1);
    } catch (const DataError& error) {
        copied = false;
        fuzz::require(error.file() == files::kStateFile, "a refused copy names another file");
    }
    const auto inSlot = readFileBytes(slot);
    fuzz::require(inSlot.has_value(), "the slot is gone after a copy");
    if (!layout || !layout->closed) {
        fuzz::require(!copied, "the slot copy took a state file the reader refuses");
        fuzz::require(*inSlot == kept, "a refused copy changed the slot");
        return;
    }
    fuzz::require(copied, "the slot copy refused a state file the reader takes");
    GameState again;
    try {
        again = parseStateFile(*inSlot, "saved1.sav");
    } catch (const DataError& error) {
        fuzz::fail(std::string("a copied slot does not read back: ") + error.what());
    }
    if (!(again == layout->state))
        fuzz::fail("a copied slot reads back as another state: " +
                   firstDifference(layout->state, again));
    fuzz::require(stateFileLines(*inSlot, "saved1.sav") == layout->lines,
                  "copying a copied slot changes it");
    if (layout->state.currentRoom >= 1 && layout->state.currentRoom <= layout->state.roomCount) {
        try {
            checkSlotLoadable(root, 1, worldFor(layout->state, "Room"));
        } catch (const DataError& error) {
            fuzz::fail(std::string("a copied slot cannot be loaded: ") + error.what());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    slotCopy(text);
    // The round trip: the first line of the input is the current room's
    // name (a record field ends at the first "/"), the rest the state.
    const std::size_t firstEnd = text.find('\n');
    std::string name = text.substr(0, std::min(firstEnd, text.find('/')));
    if (stateFileNameProblem(name)) name = "Refused"; // the loader refuses such a world
    const std::string body =
        "Room\r\n" + (firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1));
    GameState first;
    try {
        first = parseStateFile(body, "quicksave.dat");
    } catch (const DataError&) {
        return 0;
    }
    const World world = worldFor(first, name);
    std::string written;
    try {
        written = composeStateFile(world);
    } catch (const CriticalError&) {
        return 0; // the current room has no record: nothing is written
    }
    GameState second;
    try {
        second = parseStateFile(written, "quicksave.dat");
    } catch (const DataError& error) {
        fuzz::fail(std::string("a written state file does not read back: ") + error.what());
    }
    if (!(second == first))
        fuzz::fail("a written state file reads back as another state: " +
                   firstDifference(first, second));
    fuzz::require(composeStateFile(worldFor(second, name)) == written,
                  "writing the state read back gives another file");
    return 0;
}
