// SPDX-License-Identifier: GPL-3.0-or-later
// Typed lines through a whole game on the demo world.  The demo world is
// loaded once per process, and the walkthrough of the demo world is played
// once to keep saved games along the way (written to the state file and
// loaded back as the save/load dialog does), so that an input can start deep
// in the story without replaying it.
//
// The input: the first byte picks the starting point (0 a new game, n the
// saved game after n parts of the walkthrough, counted modulo the number of
// points), the rest is a list of lines (at most 16, each cut to 120 bytes,
// Windows-1250 bytes as typed); a line of one byte 0x01 clicks the
// inventory picture, 0x02 saves the state file and reloads the notes as the
// map hand-over does, 0x03 opens the victory screen.  A line 0x04, n, TEXT
// types TEXT again and again up to n * 512 bytes (a pasted page, a stuck
// key: up to 130 KB in a few bytes of input); with HEAD 0x05 UNIT as TEXT,
// HEAD once and then UNIT again and again ("examine " and a word of
// 16,000 letters).
// The game must never fail, never break its own bounds, and answer every
// line within kSlowTurn (a turn of the rules takes a few milliseconds).
#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "engine/game.h"
#include "engine/learner_help_vocabulary.h"
#include "fuzz/fuzz_support.h"
#include "language/random_source.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"

#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLines = 16;
constexpr std::size_t kMaxLineBytes = 120;
// Walkthrough commands between two saved starting points.
constexpr std::size_t kCommandsPerPoint = 8;

// The longest a typed line may take: 100 ms in a release build.  The
// sanitizers of the fuzzing build make everything about four times slower.
// The time is the processor time of this thread, so that other programs
// on a busy machine do not count.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QB_FUZZ_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QB_FUZZ_SANITIZED)
constexpr auto kSlowTurn = std::chrono::milliseconds(400);
#else
constexpr auto kSlowTurn = std::chrono::milliseconds(100);
#endif

constexpr std::size_t kRepeatUnit = 512;

std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A line 0x04, n, [HEAD 0x05] UNIT: HEAD, then UNIT repeated, up to
// n * kRepeatUnit bytes.
std::string expanded(const std::string& line) {
    if (line.size() < 3 || line[0] != '\x04') return line;
    const std::size_t length = static_cast<unsigned char>(line[1]) * kRepeatUnit;
    std::string unit = line.substr(2);
    std::string out;
    const std::size_t head = unit.find('\x05');
    if (head != std::string::npos) {
        out = unit.substr(0, head);
        unit.erase(0, head + 1);
    }
    if (unit.empty()) return out;
    out.reserve(length);
    while (out.size() + unit.size() <= length)
        out += unit;
    return out;
}

void checkBounds(const Game& game) {
    const GameState& s = game.state();
    fuzz::require(game.transcript().lineCount() <= kTranscriptLineCells,
                  "the transcript holds more lines than its boxes");
    fuzz::require(s.currentRoom >= 1 && s.currentRoom <= s.roomCount,
                  "the player is in a room that has no record");
}

// The typed lines of the demo walkthrough (its "> " lines).
std::vector<std::string> walkthroughCommands() {
    const auto text = readFileBytes(fs::path(QUILLBROOK_SOURCE_DIR) / "tests" / "transcripts" /
                                    "demo_walkthrough.transcript");
    if (!text) fuzz::fail("the demo walkthrough cannot be read");
    std::vector<std::string> commands;
    for (const std::string& line : splitLines(*text))
        if (line.rfind("> ", 0) == 0) commands.push_back(line.substr(2));
    return commands;
}

// The starting points: the new game, then the world as loaded from the
// state file saved after every kCommandsPerPoint walkthrough commands.
struct StartingPoints {
    fs::path root = fuzz::privateCopy("world");
    std::vector<World> saved;
    // The word and verb tables are the same at every point: indexed once,
    // and the learner help's tables built once.
    std::shared_ptr<const Lexicon> lexicon;
    std::shared_ptr<help::HelpWordsShelf> helpWords = std::make_shared<help::HelpWordsShelf>();
    StartingPoints() {
        saved.push_back(loadWorld(root, LoadMode::NewGame));
        lexicon = std::make_shared<const Lexicon>(saved.front());
        QuietHost host;
        Game game(saved.front(), host, std::make_unique<SeededRandom>(1));
        game.start();
        const std::vector<std::string> commands = walkthroughCommands();
        for (std::size_t i = 0; i < commands.size(); ++i) {
            game.submitCommand(commands[i]);
            if ((i + 1) % kCommandsPerPoint != 0 && i + 1 != commands.size()) continue;
            game.saveState();
            saved.push_back(loadWorld(root, LoadMode::SavedGame));
        }
        if (game.stopped()) fuzz::fail("the demo walkthrough stopped the game");
        fs::remove(systemPath(root, files::kStateFile));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const StartingPoints points;
    static int runs = 0;
    if (++runs % 200 == 0) fs::remove(systemPath(points.root, files::kLog));
    if (size == 0) return 0;

    const std::size_t point = data[0] % points.saved.size();
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    QuietHost host;
    Game game(points.saved[point], host,
              std::make_unique<SeededRandom>(static_cast<std::uint32_t>(size)), points.lexicon,
              points.helpWords);
    if (point == 0)
        game.start();
    else
        game.refreshAfterLoad();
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
            const auto started = threadTime();
            game.submitCommand(expanded(line));
            if (threadTime() - started > kSlowTurn)
                fuzz::fail("a typed line took longer than a turn may take");
        }
        if (!game.stopped()) checkBounds(game);
    }
    fuzz::require(!host.critical || game.stopped(), "a critical error did not stop the game");
    return 0;
}
