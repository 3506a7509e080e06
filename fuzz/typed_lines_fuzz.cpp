// SPDX-License-Identifier: GPL-3.0-or-later
// Typed lines through a whole game on the demo world: the input is a list of
// lines (at most 40, each cut to 120 bytes, Windows-1250 bytes as typed);
// a line of one byte 0x01 clicks the inventory picture, 0x02 saves the state
// file and reloads the notes as the map hand-over does, 0x03 opens the
// victory screen.  Every input starts a new game.  The game must never fail
// and never break its own bounds.
#include "common/data_error.h"
#include "common/paths.h"
#include "engine/game.h"
#include "fuzz/fuzz_support.h"
#include "language/random_source.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"

#include <memory>
#include <string>

using namespace qb;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLines = 40;
constexpr std::size_t kMaxLineBytes = 120;

void checkBounds(const Game& game) {
    const GameState& s = game.state();
    fuzz::require(game.transcript().lineCount() <= kTranscriptLineCells,
                  "the transcript holds more lines than its boxes");
    fuzz::require(s.currentRoom >= 1 && s.currentRoom <= s.roomCount,
                  "the player is in a room that has no record");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = fuzz::privateCopy("world");
    static const World demo = loadWorld(root, LoadMode::NewGame);
    static int runs = 0;
    if (++runs % 200 == 0) fs::remove(systemPath(root, files::kLog));

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    fuzz::QuietHost host;
    Game game(demo, host, std::make_unique<SeededRandom>(static_cast<std::uint32_t>(size)));
    game.start();
    for (const std::string& line : fuzz::pieces(input, '\n', kMaxLines, kMaxLineBytes)) {
        if (game.stopped()) break;
        if (line == "\x01") {
            game.clickInventory();
        } else if (line == "\x02") {
            try {
                game.saveState();
                writeNotesHandBack(game.world());
            } catch (const DataError& error) {
                fuzz::fail(std::string("the state file cannot be written: ") + error.what());
            }
            game.reloadNotes();
        } else if (line == "\x03") {
            game.victoryScreenOpened();
        } else {
            game.submitCommand(line);
        }
        if (!game.stopped()) checkBounds(game);
    }
    fuzz::require(!host.critical || game.stopped(), "a critical error did not stop the game");
    return 0;
}
