// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/autosave_keeper.h"

#include "common/paths.h"
#include "common/record.h"
#include "model/autosave.h"
#include "model/autosave_writer.h"
#include "model/world_files.h"

namespace qb {

// Keeps one running game on disk through the shared AutosaveWriter, using the ticket claimed here
// to mark whose writes count. afterCall queues a write after each changed turn, while keep writes
// at once and can report its own error directly. Both go quiet once the game has stopped or is
// won, until startOver takes a new ticket and clears won_.
AutosaveKeeper::AutosaveKeeper() : ticket_(AutosaveWriter::shared().claim()) {}

std::optional<std::string> AutosaveKeeper::afterCall(const Game& game, bool stateChanged) {
    if (game.stopped() || won_) return std::nullopt;
    if (game.victoryPending()) {
        won_ = true;
        removeAutosave(game.world().root);
        return std::nullopt;
    }
    AutosaveWriter& writer = AutosaveWriter::shared();
    std::optional<std::string> failure;
    // A queued write fails after the call that asked for it has returned, so its error is
    // collected here, even when this call changed nothing. If the room lookup below throws too,
    // this earlier message is the one returned.
    if (auto error = writer.takeFailure()) failure = failed(*error);
    if (!stateChanged) return failure;
    try {
        const World& world = game.world();
        const std::string& room = world.roomRecord(world.state.currentRoom);
        writer.write(ticket_, file(game), world.state, fieldText(room, "nme:"));
    } catch (const std::exception& error) {
        // No room record: the game stops with its own message at its next call.
        if (!failure) failure = failed(error.what());
    }
    return failure;
}

std::optional<std::string> AutosaveKeeper::keep(const Game& game) {
    if (game.stopped() || won_ || game.victoryPending()) return std::nullopt;
    try {
        const World& world = game.world();
        const std::string& room = world.roomRecord(world.state.currentRoom);
        auto error = AutosaveWriter::shared().writeNow(ticket_, file(game), world.state,
                                                       fieldText(room, "nme:"));
        return error ? failed(*error) : std::nullopt;
    } catch (const std::exception& error) {
        return failed(error.what());
    }
}

void AutosaveKeeper::startOver(const std::filesystem::path& root) {
    removeAutosave(root);
    ticket_ = AutosaveWriter::shared().claim();
    // Without this reset, afterCall and keep would return early for the new game as well.
    won_ = false;
}

const std::filesystem::path& AutosaveKeeper::file(const Game& game) {
    // The path is built once and rebuilt only when the game's root differs from the remembered
    // one.
    if (file_.empty() || root_ != game.world().root) {
        root_ = game.world().root;
        file_ = systemPath(root_, files::kAutosave);
    }
    return file_;
}

std::optional<std::string> AutosaveKeeper::failed(const std::string& error) {
    return "The game could not be kept on disk: " + error;
}

} // namespace qb
