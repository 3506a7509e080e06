// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a front-end's running game in the autosave (model/autosave.h): the
// host hands it every call's result and tells it when the game is left.
//
// - After a call that changed the saved state a copy of the game is handed
//   to the program's autosave writer (model/autosave_writer.h), which
//   writes it on its own thread: about a microsecond for the turn, and the
//   file is whole after any kill of the program.
// - Leaving the game writes it once more, at once, and flushes it to disk.
// - A won game removes the autosave, and nothing is written for it again.
// - A stopped game (critical error) is never written.
// - A keeper made later (a new game screen) owns the autosave from then
//   on: what this one asks for afterwards is not written.
// A write that fails is reported once (the text to show is returned, at the
// next call after the failure); the game goes on, and the next write tries
// again.
#include "engine/game.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace qb {

class AutosaveKeeper {
  public:
    AutosaveKeeper();

    // After every call into the game (a turn, undo, the inventory picture,
    // the refresh after a load), with TurnResult::stateChanged.  Returns a
    // message when writing failed for the first time since the last success.
    std::optional<std::string> afterCall(const Game& game, bool stateChanged);
    // The game is being left: written and flushed to disk.
    std::optional<std::string> keep(const Game& game);
    // A new game on purpose in place of the kept one (restart, --new): the
    // autosave is removed, and this keeper keeps the new game.
    void startOver(const std::filesystem::path& root);

  private:
    // The autosave's path below the game's root.
    const std::filesystem::path& file(const Game& game);
    static std::optional<std::string> failed(const std::string& error);
    std::uint64_t ticket_;
    std::filesystem::path root_, file_;
    bool won_ = false;
};

} // namespace qb
