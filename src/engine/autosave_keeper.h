// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a front-end's running game in the autosave (model/autosave.h): the
// host hands it every call's result and tells it when the game is left.
//
// - After a call that changed the saved state the game is written (not
//   flushed to disk: microseconds, and whole after any kill of the program).
// - Leaving the game writes it once more and flushes it to disk.
// - A won game removes the autosave, and nothing is written for it again.
// - A stopped game (critical error) is never written.
// A write that fails is reported once (the text to show is returned); the
// game goes on, and the next write tries again.
#include "engine/game.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qb {

class AutosaveKeeper {
  public:
    AutosaveKeeper() = default;

    // After every call into the game (a turn, undo, the inventory picture,
    // the refresh after a load), with TurnResult::stateChanged.  Returns a
    // message when writing failed for the first time since the last success.
    std::optional<std::string> afterCall(const Game& game, bool stateChanged);
    // The game is being left: written and flushed to disk.
    std::optional<std::string> keep(const Game& game);

  private:
    std::optional<std::string> write(const Game& game, bool flushToDisk);
    bool won_ = false;
    bool failing_ = false;
};

} // namespace qb
