// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/autosave.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "model/autosave_writer.h"
#include "model/save_slots.h"
#include "model/state_file.h"
#include "model/world_files.h"

namespace qb {
namespace fs = std::filesystem;

namespace {

// "Quillbrook\saved\autosave.sav" -> "Quillbrook\saved\autosave-damaged-2.sav"
std::string asideName(int number) {
    std::string name = files::kAutosave;
    // The stored name must end in a four-character suffix, since exactly that much is cut off and
    // put back at the end.
    name.erase(name.size() - 4); // ".sav"
    name += "-damaged";
    // Number 1 adds nothing, so the names run "autosave-damaged.sav", "autosave-damaged-2.sav",
    // "autosave-damaged-3.sav".
    if (number > 1) name += "-" + std::to_string(number);
    return name + ".sav";
}

} // namespace

void writeAutosave(const World& world, bool flushToDisk) {
    AutosaveWriter::shared().settle();
    const std::string text = composeStateFile(world); // CriticalError before anything is written
    const fs::path path = systemPath(world.root, files::kAutosave);
    // The error code is dropped on purpose of the next step: if the folder is still missing, the
    // write below is what fails and reports it.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    writeFileAtomic(path, text, flushToDisk);
}

// Answers false also when the path does not resolve, when a folder has that name, or when the file
// cannot be queried.
bool autosaveExists(const fs::path& root) {
    AutosaveWriter::shared().settle();
    auto path = resolvePath(root, files::kAutosave);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

// When no path resolves, an empty one is still handed over, because the call must end every ticket
// even with no file to remove.
void removeAutosave(const fs::path& root) {
    // Through the writer: no game asked for before lands after this.
    AutosaveWriter::shared().remove(resolvePath(root, files::kAutosave).value_or(fs::path()));
}

AutosavedGame checkAutosave(const fs::path& root, const World& world) {
    AutosaveWriter::shared().settle();
    StateLayout layout = readLoadableGame(root, files::kAutosave, world);
    return {layout.roomName, layout.state.score};
}

AutosavedGame loadAutosaveIntoStateFile(const fs::path& root, const World& world) {
    AutosaveWriter::shared().settle();
    StateLayout layout = readLoadableGame(root, files::kAutosave, world);
    // The layout was read and checked before this line, so a refused autosave throws while the
    // state file is still untouched.
    writeFileAtomic(systemPath(root, files::kStateFile), joinLines(layout.lines));
    return {layout.roomName, layout.state.score};
}

std::string setAutosaveAside(const fs::path& root) {
    AutosaveWriter::shared().settle();
    const fs::path from = systemPath(root, files::kAutosave);
    for (int number = 1;; ++number) {
        const std::string name = asideName(number);
        const fs::path to = systemPath(root, name);
        std::error_code ec;
        // A query that fails counts as a free name; the rename below then decides, and its own
        // error ends the search by throwing.
        if (fs::exists(to, ec)) continue;
        fs::rename(from, to, ec);
        if (ec) throw DataError(files::kAutosave, 0, "cannot be renamed: " + ec.message());
        return name;
    }
}

// `problem` is set in mid-sentence and gets its full stop here, so it should come without one.
std::string damagedAutosaveNote(const std::string& problem, const std::string& keptAs) {
    return "The game kept from last time cannot be continued: " + problem +
           ". The file is kept as " + keptAs + "; a new game starts.";
}

} // namespace qb
