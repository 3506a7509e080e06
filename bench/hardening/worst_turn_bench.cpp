// SPDX-License-Identifier: GPL-3.0-or-later
// The worst turns the before-lines can make: N before-lines that fire on
// every pass and each add a sentence to the reply, together with
//   same room: a line that "moves" the player to the room they are in, or
//   ping-pong: lines that move the player between two rooms on every pass,
// in the small test world.  One iteration is one typed command on a fresh
// game (loading is not timed).
#include "common/files.h"
#include "frontends/text/text_session.h"
#include "model/world_loader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Scenario { SameRoom = 0, PingPong = 1 };

fs::path makeWorld(int lines, Scenario scenario) {
    const fs::path root =
        fs::temp_directory_path() /
        ("quillbrook-worst-turn-" + std::to_string(lines) + "-" + std::to_string(scenario));
    fs::remove_all(root);
    fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "tests/fixtures/mini-world", root,
             fs::copy_options::recursive);
    std::vector<std::string> before{"worst before-lines"};
    if (scenario == SameRoom) {
        before.push_back("con:0=1/chg:0=1/");
    } else {
        before.push_back("con:0=1/chg:0=2/");
        before.push_back("con:0=2/chg:0=1/");
    }
    while (static_cast<int>(before.size()) <= lines)
        before.push_back("txt:Line " + std::to_string(before.size()) +
                         ": a dusty wind blows through the street and the old sign creaks./");
    before.push_back("!end");
    qb::writeFileAtomic(root / "Quillbrook/data/beforecom.dat", qb::joinLines(before));
    return root;
}

void worstTurn(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const auto scenario = static_cast<Scenario>(state.range(1));
    const fs::path root = makeWorld(lines, scenario);
    qb::text::Session session(root, 1u);
    for (auto _ : state) {
        state.PauseTiming();
        session.newGame();
        fs::remove(root / "Quillbrook/data/log.txt");
        state.ResumeTiming();
        session.submit("look");
    }
    state.counters["reply bytes"] =
        static_cast<double>(session.game().state().historyReplies[0].size());
    fs::remove_all(root);
}

} // namespace

BENCHMARK(worstTurn)
    ->ArgNames({"lines", "pingpong"})
    ->ArgsProduct({{10, 40, 400}, {SameRoom, PingPong}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
