// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the game in the autosave adds to a turn of the demo world
// ("take newspaper" and "drop newspaper" in turn, on the station platform):
//
// - Turn:            the turn alone.
// - TurnKeptInline:  the turn, then the autosave written on the same
//                    thread (composed, temp file, write, rename).
// - TurnKept:        the turn, then the game handed to the autosave
//                    writer, as the front-ends do it; the write itself is
//                    left to land outside the timing, as it does between
//                    a player's turns.  This is what a player waits for.
// - TurnKeptLanded:  the turn, handed over, and waited for until it is on
//                    disk, with the CPU time of the whole process (the
//                    writer's thread included): what the autosave costs
//                    the machine.
//
// Every variant pauses the timing once a turn for half a millisecond, as a
// player's thread sleeps between turns, so that they compare alike.
#include "engine/autosave_keeper.h"
#include "engine/game.h"
#include "frontends/text/text_session.h"
#include "model/autosave.h"
#include "model/autosave_writer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const fs::path& demoWorld() {
    static const fs::path root = [] {
        const fs::path dir = fs::temp_directory_path() / "quillbrook-autosave-bench";
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world/Quillbrook", dir / "Quillbrook",
                 fs::copy_options::recursive);
        return dir;
    }();
    return root;
}

// The player reads the reply: the thread sleeps as it waits for the next
// line, and the write lands meanwhile.  Not timed.
void readingPause(benchmark::State& state) {
    state.PauseTiming();
    qb::AutosaveWriter::shared().settle();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
    state.ResumeTiming();
}

// A new game with a full history, as in a game played for a while.
qb::Game& playedGame(qb::text::Session& session) {
    session.newGame();
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    return session.game();
}

enum class Keeping { None, Inline, Behind, Landed };

void turns(benchmark::State& state, Keeping keeping) {
    qb::text::Session session(demoWorld(), 7);
    qb::Game& game = playedGame(session);
    qb::AutosaveKeeper keeper;
    const char* const commands[] = {"take newspaper", "drop newspaper"};
    std::size_t k = 0;
    for (auto _ : state) {
        const qb::TurnResult result = game.submitCommand(commands[k]);
        k ^= 1;
        if (!result.stateChanged) state.SkipWithError("the turn changed nothing");
        switch (keeping) {
        case Keeping::None:
            break;
        case Keeping::Inline:
            qb::writeAutosave(game.world(), false);
            break;
        case Keeping::Behind:
        case Keeping::Landed:
            if (keeper.afterCall(game, result.stateChanged))
                state.SkipWithError("the autosave could not be written");
            break;
        }
        if (keeping == Keeping::Landed) qb::AutosaveWriter::shared().settle();
        readingPause(state);
    }
    if (game.stopped()) state.SkipWithError("the game stopped");
    qb::removeAutosave(demoWorld());
}

void BM_Turn(benchmark::State& state) {
    turns(state, Keeping::None);
}
BENCHMARK(BM_Turn)->Unit(benchmark::kMicrosecond);

void BM_TurnKeptInline(benchmark::State& state) {
    turns(state, Keeping::Inline);
}
BENCHMARK(BM_TurnKeptInline)->Unit(benchmark::kMicrosecond);

void BM_TurnKept(benchmark::State& state) {
    turns(state, Keeping::Behind);
}
BENCHMARK(BM_TurnKept)->Unit(benchmark::kMicrosecond);

void BM_TurnKeptLanded(benchmark::State& state) {
    turns(state, Keeping::Landed);
}
BENCHMARK(BM_TurnKeptLanded)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The hand-over alone: the copy of the game given to the writer.
void BM_HandOver(benchmark::State& state) {
    qb::text::Session session(demoWorld(), 7);
    qb::Game& game = playedGame(session);
    qb::AutosaveKeeper keeper;
    for (auto _ : state) {
        keeper.afterCall(game, true);
        readingPause(state);
    }
    qb::removeAutosave(demoWorld());
}
BENCHMARK(BM_HandOver)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
