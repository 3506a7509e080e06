// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/save_slots.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "model/state_file.h"
#include "model/world_files.h"

#include <cstdio>
#include <sys/stat.h>

namespace qb {
namespace fs = std::filesystem;

// Lists, fills and loads the numbered save files, with the state file as the go-between. For the
// list, a file that is missing or has broken first fields merely counts as empty; for loading,
// such a file is a DataError. Saving copies the state file as it stands, so it has to hold the
// current game beforehand. Loading goes through readLoadableGame, which reads and checks the whole
// file before anything is written.
std::string slotFileName(int slot) {
    char name[64];
    std::snprintf(name, sizeof name, files::kSaveSlotPattern, slot);
    return name;
}

std::optional<SlotSummary> readSlotSummary(const fs::path& root, std::string_view fileName) {
    auto path = resolvePath(root, fileName);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) return std::nullopt;
    try {
        FieldReader reader(std::move(*bytes), std::string(fileName));
        SlotSummary summary;
        // The reader moves on with each call, so the name has to be read before the score. Nothing
        // after these two fields is looked at, and a slot that is listed here can still be refused
        // when it is loaded.
        summary.name = reader.readPlainText();
        summary.score = reader.readNumber();
        return summary;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string slotCaption(const std::optional<SlotSummary>& summary) {
    if (!summary) return kEmptySlot;
    // A slot can also be a real file that holds the empty text as its name; it gets no score, just
    // like a missing one.
    if (summary->name == kEmptySlot) return summary->name;
    return summary->name + " (" + formatNumber(summary->score) + "%)";
}

std::string slotCaption(const fs::path& root, int slot) {
    return slotCaption(readSlotSummary(root, slotFileName(slot)));
}

void saveStateToSlot(const fs::path& root, int slot) {
    const std::string name = slotFileName(slot);
    if (auto path = resolvePath(root, name)) {
        // Replacing a file atomically can succeed even when the file is read-only, so the owner's
        // write bit is tested here. A slot without a file goes straight to the copy.
        struct stat info {};
        if (::stat(path->c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0)
            throw DataError(name, 0, "the file is read-only");
    }
    copyStateFile(root, files::kStateFile, name);
}

namespace {

StateLayout readSlot(const fs::path& root, const std::string& name) {
    auto path = resolvePath(root, name);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) throw DataError(name, 0, "the file is missing or cannot be read");
    StateLayout layout = readStateLayout(*bytes, name);
    if (!layout.closed)
        throw DataError(name, static_cast<int>(layout.lineCount) + 1, "\"!end\" expected here");
    return layout;
}

} // namespace

// A whole state of this world: its counts, and a current room the world
// has (a game started in a room without a record would end the program).
StateLayout readLoadableGame(const fs::path& root, const std::string& name, const World& world) {
    StateLayout layout = readSlot(root, name);
    checkStateFitsWorld(layout.state, world, name);
    // A negative answer means that the world has no such room. This comes on top of the fit test,
    // which is handed the state and the world but not relied on for the current room.
    if (world.findRoomSlot(layout.state.currentRoom) < 0)
        throw DataError(name, 3,
                        "room " + std::to_string(layout.state.currentRoom) +
                            " is not a room of this world");
    return layout;
}

void checkSlotLoadable(const fs::path& root, int slot, const World& world) {
    // The layout is dropped; the call matters only for what it throws.
    readLoadableGame(root, slotFileName(slot), world);
}

void loadSlotIntoStateFile(const fs::path& root, int slot, const World& world) {
    // Everything that can refuse the slot happens here, before the state file is opened for
    // writing.
    StateLayout layout = readLoadableGame(root, slotFileName(slot), world);
    writeFileAtomic(systemPath(root, files::kStateFile), joinLines(layout.lines));
}

} // namespace qb
