// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/autosave_keeper.h"

#include "model/autosave.h"

namespace qb {

std::optional<std::string> AutosaveKeeper::afterCall(const Game& game, bool stateChanged) {
    if (game.stopped() || won_) return std::nullopt;
    if (game.victoryPending()) {
        won_ = true;
        removeAutosave(game.world().root);
        return std::nullopt;
    }
    if (!stateChanged) return std::nullopt;
    return write(game, false);
}

std::optional<std::string> AutosaveKeeper::keep(const Game& game) {
    if (game.stopped() || won_ || game.victoryPending()) return std::nullopt;
    return write(game, true);
}

std::optional<std::string> AutosaveKeeper::write(const Game& game, bool flushToDisk) {
    try {
        writeAutosave(game.world(), flushToDisk);
        failing_ = false;
        return std::nullopt;
    } catch (const std::exception& error) {
        // DataError (the disk) or CriticalError (no room record: the game
        // stops with its own message at its next call).
        if (failing_) return std::nullopt;
        failing_ = true;
        return std::string("The game could not be kept on disk: ") + error.what();
    }
}

} // namespace qb
