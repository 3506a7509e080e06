// SPDX-License-Identifier: GPL-3.0-or-later
// The world loader, one file at a time: the first byte of the input picks
// the file of a small world (the mini world of the test fixtures) to
// replace, the second whether a record file is stored scrambled, the rest is
// the file.  Loading either refuses the world with DataError or gives a
// world that a game can start in and play a few commands on.  The small
// world keeps one load short (the demo world's command file alone takes
// most of a load); the demo world's files are among the seeds.
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "engine/game.h"
#include "fuzz/fuzz_support.h"
#include "language/random_source.h"
#include "model/scramble.h"
#include "model/world_files.h"
#include "model/world_loader.h"

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>

using namespace qb;
namespace fs = std::filesystem;

namespace {

struct Kind {
    const char* name;
    bool recordFile; // may be stored scrambled
    LoadMode mode;
};

constexpr std::array<Kind, 9> kKinds{{
    {files::kItems, true, LoadMode::NewGame},
    {files::kRooms, true, LoadMode::NewGame},
    {files::kCommands, true, LoadMode::NewGame},
    {files::kBeforeLines, true, LoadMode::NewGame},
    {files::kWords, false, LoadMode::NewGame},
    {files::kVerbs, false, LoadMode::NewGame},
    {files::kIni, false, LoadMode::NewGame},
    {files::kInitialState, false, LoadMode::NewGame},
    {files::kStateFile, false, LoadMode::SavedGame},
}};

void writeRaw(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file as the scrambler would store it: the header line replaced by
// "encrypted", then every later line scrambled (lines end in CR LF).
std::string scrambled(std::string_view plain) {
    std::vector<std::string> lines = splitLines(plain);
    if (lines.empty()) return "encrypted\r\n";
    lines[0] = "encrypted";
    for (std::size_t i = 1; i < lines.size(); ++i)
        lines[i] = scrambleLine(lines[i]);
    return joinLines(lines);
}

struct Setup {
    fs::path root;
    std::map<std::string, std::string> original; // system name -> bytes
    Setup() : root(fuzz::privateCopy("tests/fixtures/mini-world")) {
        // The state file of a saved game starts as the starting state.
        const fs::path initial = systemPath(root, files::kInitialState);
        fs::copy_file(initial, systemPath(root, files::kStateFile),
                      fs::copy_options::overwrite_existing);
        for (const Kind& kind : kKinds)
            original[kind.name] = *readFileBytes(systemPath(root, kind.name));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    static int runs = 0;
    if (size < 2) return 0;
    const Kind& kind = kKinds[data[0] % kKinds.size()];
    const bool scramble = kind.recordFile && (data[1] & 1);
    const std::string_view body(reinterpret_cast<const char*>(data) + 2, size - 2);
    const fs::path file = systemPath(setup.root, kind.name);
    writeRaw(file, scramble ? scrambled(body) : std::string(body));
    if (++runs % 500 == 0) fs::remove(systemPath(setup.root, files::kLog));

    try {
        World world = loadWorld(setup.root, kind.mode);
        fuzz::QuietHost host;
        Game game(std::move(world), host, std::make_unique<SeededRandom>(7));
        game.start();
        for (const char* line : {"look", "", "inventory", "north", "take all", "score"})
            game.submitCommand(line);
        game.clickInventory();
        fuzz::require(game.transcript().lineCount() <= kTranscriptLineCells,
                      "the transcript holds more lines than its boxes");
    } catch (const DataError&) {
        // A refused world or state file: the message names the file.
    }
    writeRaw(file, setup.original[kind.name]);
    return 0;
}
