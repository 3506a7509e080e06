// SPDX-License-Identifier: GPL-3.0-or-later
// What the help for near misses costs a turn of the demo world: the same
// typed line with the help on and off.  A line the rules understand never
// reaches the help; a slip with one correction runs the clause twice; a line
// with no correction at all is the help's longest search.
#include "common/files.h"
#include "engine/game.h"
#include "frontends/text/text_session.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A copy of the demo world, so that the log and the state file the turns
// write stay out of the source tree.
const fs::path& demoWorld() {
    static const fs::path root = [] {
        const fs::path copy = fs::temp_directory_path() / "quillbrook-learner-help-bench";
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world" / "Quillbrook", copy / "Quillbrook",
                 fs::copy_options::recursive);
        return copy;
    }();
    return root;
}

void runTurns(benchmark::State& state, const std::vector<std::string>& commands) {
    qb::text::Session session(demoWorld(), 7);
    session.setLearnerHelp(state.range(0) != 0);
    session.newGame();
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    std::size_t k = 0;
    for (auto _ : state) {
        session.game().submitCommand(commands[k]);
        k = (k + 1) % commands.size();
    }
    if (session.game().stopped()) state.SkipWithError("the game stopped");
    state.SetLabel(state.range(0) ? "help on" : "help off");
}

void BM_Understood(benchmark::State& state) {
    runTurns(state, {"examine the newspaper"});
}
BENCHMARK(BM_Understood)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OneLetterSlip(benchmark::State& state) {
    runTurns(state, {"exmaine the newspaper"});
}
BENCHMARK(BM_OneLetterSlip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NoCorrection(benchmark::State& state) {
    runTurns(state, {"frobnicate the zorkmid quickly"});
}
BENCHMARK(BM_NoCorrection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Several readings are tried before the last one (a polite frame around a
// way in more words) is understood.
void BM_FramedDirection(benchmark::State& state) {
    runTurns(state, {"I would like to go to the east", "I would like to go to the west"});
}
BENCHMARK(BM_FramedDirection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
