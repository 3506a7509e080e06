// SPDX-License-Identifier: GPL-3.0-or-later
// One whole turn (log, parse, command lines, built-in verbs, before-line
// pass, room panel, transcript layout) on a synthetic world at the
// capacities: 200 items, 99 rooms, 2,000 command lines, 400 before-lines,
// 1,000 vocabulary lines and 900 verb lines.
#include "common/files.h"
#include "engine/autosave_keeper.h"
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "engine/room_description.h"
#include "frontends/text/text_session.h"
#include "language/random_source.h"
#include "model/autosave.h"
#include "model/state_file.h"
#include "model/world_loader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
std::string three(int n) {
    return (n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n);
}

void write(const fs::path& file, const std::vector<std::string>& lines) {
    qb::writeFileAtomic(file, qb::joinLines(lines));
}

fs::path makeWorld() {
    const fs::path root = fs::temp_directory_path() / "quillbrook-turn-bench";
    fs::remove_all(root);
    const fs::path data = root / "Quillbrook" / "data";
    fs::create_directories(data);
    constexpr int kItems = 200, kRooms = 99;

    // Rooms in a ring, each with a way on, a way back and a way up.
    std::vector<std::string> rooms{"bench rooms"};
    for (int r = 1; r <= kRooms; ++r) {
        const int next = r % kRooms + 1, prev = (r + kRooms - 2) % kRooms + 1;
        std::string exits =
            two(next) + two(prev) + two(next) + "00" + two(prev) + std::string(14, '0');
        rooms.push_back("rm:" + two(r) + "/dsc:I am in room number " + std::to_string(r) +
                        ", a long and dusty place with many things to look at./nme:Room " +
                        std::to_string(r) + "/exs:" + exits + "/shw:1/rbt:Room " +
                        std::to_string(r) + " again./rgr:" + std::to_string(r % 5) + "/");
    }
    rooms.push_back("rm:00");
    write(data / "rooms.dat", rooms);

    // Items: about six in each of the first 33 rooms, every tenth carried.
    std::vector<std::string> items{"bench items"};
    for (int i = 1; i <= kItems; ++i) {
        const int loc = i <= 9 ? -1 : (i % 10 == 0 ? 0 : (i % 33) + 1);
        items.push_back("itm:" + three(i) + "/loc:" + std::to_string(loc) + "/nm1:a " +
                        (i % 2 ? "red" : "blue") + " thing" + std::to_string(i) +
                        "/nm3:the../get:1/ifs:1/nou=thing" + std::to_string(i) +
                        "/adj=" + (i % 2 ? "red" : "blue") + "/exm:Nothing special about it./" +
                        (i <= 9 ? "hid:1/" : ""));
    }
    items.push_back("itm:00");
    write(data / "items.dat", items);

    // Vocabulary: 1,000 lines.
    std::vector<std::string> words{"*vb"};
    for (int v = 0; v < 150; ++v)
        words.push_back("verb" + std::to_string(v));
    for (const char* v : {"take", "drop", "examine", "look", "go", "north", "south", "east"})
        words.push_back(v);
    words.push_back("*n");
    for (int i = 1; i <= kItems; ++i)
        words.push_back("thing" + std::to_string(i));
    for (int n = 0; words.size() < 880; ++n)
        words.push_back("noun" + std::to_string(n));
    words.push_back("*adj");
    for (int a = 0; a < 90; ++a)
        words.push_back("adjective" + std::to_string(a));
    words.push_back("red");
    words.push_back("blue");
    for (const char* section : {"*prep", "in", "on", "to", "with", "at", "*det", "the", "a", "an",
                                "*pron", "it", "them", "*conj", "and", "then"})
        words.push_back(section);
    while (words.size() < 1000)
        words.push_back("spare" + std::to_string(words.size()));
    words.push_back("*end");
    write(data / "WordID.dat", words);

    // Verbs: nine groups of 99 lines (900 lines with the headers).
    std::vector<std::string> verbs;
    for (int g = 1; g <= 9; ++g) {
        verbs.push_back("*grp " + std::to_string(g));
        for (int k = 1; k <= 99; ++k) {
            std::string phrase = "v" + std::to_string(g) + "x" + std::to_string(k);
            if (g == 1 && k == 1) phrase = "take";
            if (g == 2 && k == 1) phrase = "drop";
            if (g == 3 && k == 1) phrase = "examine";
            if (g == 3 && k == 2) phrase = "look";
            if (g == 5 && k == 1) phrase = "go";
            if (g == 5 && k == 5) phrase = "north";
            if (g == 5 && k == 6) phrase = "south";
            if (g == 5 && k == 7) phrase = "east";
            if (g == 1 && k == 3) phrase = "";
            verbs.push_back(phrase);
        }
    }
    verbs.resize(900);
    verbs.push_back("*end");
    write(data / "verbs.dat", verbs);

    // 2,000 command lines that the benchmark commands scan past, with
    // conditions that are tested; the last one answers "look".
    std::vector<std::string> commands{"bench commands"};
    for (int c = 0; c < 1999; ++c) {
        const int verb = 100 * (c % 9 + 1) + 10 + c % 80;
        commands.push_back(std::to_string(verb) + three(c % kItems + 1) + ":" +
                           std::to_string(verb) + "hre/con:0=" + std::to_string(c % kRooms + 1) +
                           ":" + std::to_string(c % kItems + 1) + "=ri/txt:Line " +
                           std::to_string(c) + "./sco:1/");
    }
    commands.push_back("302/con:-2x9/txt:I look around me: nothing moves here./");
    commands.push_back("!end");
    write(data / "commands.dat", commands);

    // 400 before-lines, a few of them firing every turn.
    std::vector<std::string> before{"bench before-lines"};
    for (int b = 0; b < 400; ++b) {
        if (b % 100 == 0)
            before.push_back("con:8x-1/ext:The wind blows./adt:Dust drifts past./");
        else
            before.push_back("con:0=" + std::to_string(b % kRooms + 1) +
                             ":8=" + std::to_string(b + 5000) + "/txt:Event " + std::to_string(b) +
                             "./chg:" + std::to_string(b % kItems + 1) + "=rm/");
    }
    before.push_back("!end");
    write(data / "beforecom.dat", before);

    write(data / "ini.dat", {"Bench", "No", "0", "0", "0"});
    write(data / "otherword.dat", {"sky, wall, floor"});
    std::vector<std::string> initial{"Room 1", " 0", " 1", " 0", " " + std::to_string(kItems)};
    for (int i = 1; i <= kItems; ++i)
        initial.push_back(" 0 -1");
    for (int h = 0; h < 40; ++h)
        initial.push_back("");
    initial.push_back(" " + std::to_string(kRooms));
    for (int r = 0; r <= kRooms; ++r)
        initial.push_back(" 0");
    for (int r = 0; r <= kRooms; ++r)
        initial.push_back("");
    initial.push_back("!end");
    write(data / "initial.dat", initial);
    return root;
}

const fs::path& benchWorld() {
    static const fs::path root = makeWorld();
    return root;
}

// Alternating commands so that the state stays the same from pair to pair.
// `kept`: each turn is followed by the autosave, as the front-ends do it.
void runTurns(benchmark::State& state, std::vector<std::string> commands, bool kept = false) {
    qb::text::Session session(benchWorld(), 7);
    session.newGame();
    // Fill the history so that the layout has twenty exchanges to do.
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    qb::AutosaveKeeper keeper;
    std::size_t k = 0;
    for (auto _ : state) {
        const qb::TurnResult result = session.game().submitCommand(commands[k]);
        if (kept && keeper.afterCall(session.game(), result.stateChanged))
            state.SkipWithError("the autosave could not be written");
        k = (k + 1) % commands.size();
    }
    if (session.game().stopped()) state.SkipWithError("the game stopped");
}

void BM_TurnTakeAndDrop(benchmark::State& state) {
    runTurns(state, {"take the red thing33", "drop thing33"});
}
BENCHMARK(BM_TurnTakeAndDrop)->Unit(benchmark::kMicrosecond);

// The same turns, each kept in the autosave: the difference is its cost.
void BM_TurnTakeAndDropKept(benchmark::State& state) {
    runTurns(state, {"take the red thing33", "drop thing33"}, true);
}
BENCHMARK(BM_TurnTakeAndDropKept)->Unit(benchmark::kMicrosecond);

// Writing the autosave alone (200 items, 99 rooms, a full history), as after
// a turn and, flushed to disk, as on leaving the game.
void autosaveWrites(benchmark::State& state, bool flushed) {
    qb::text::Session session(benchWorld(), 7);
    session.newGame();
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    for (auto _ : state)
        qb::writeAutosave(session.game().world(), flushed);
}
void BM_AutosaveWrite(benchmark::State& state) {
    autosaveWrites(state, false);
}
BENCHMARK(BM_AutosaveWrite)->Unit(benchmark::kMicrosecond);
void BM_AutosaveWriteFlushed(benchmark::State& state) {
    autosaveWrites(state, true);
}
BENCHMARK(BM_AutosaveWriteFlushed)->Unit(benchmark::kMicrosecond);

// The text of the state file alone, without the disk.
void BM_ComposeStateFile(benchmark::State& state) {
    qb::text::Session session(benchWorld(), 7);
    session.newGame();
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    for (auto _ : state) {
        std::string text = qb::composeStateFile(session.game().world());
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ComposeStateFile)->Unit(benchmark::kMicrosecond);

// What every turn keeps for undo: a copy of the state, the parser and the
// turn loop's values.
void BM_UndoStep(benchmark::State& state) {
    qb::text::Session session(benchWorld(), 7);
    session.newGame();
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    const qb::Game& game = session.game();
    for (auto _ : state) {
        qb::UndoStep step{"look", game.state(), game.world().previousRoom, game.parser(),
                          game.turn()};
        benchmark::DoNotOptimize(step);
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond);

void BM_TurnLastCommandLine(benchmark::State& state) {
    runTurns(state, {"look"});
}
BENCHMARK(BM_TurnLastCommandLine)->Unit(benchmark::kMicrosecond);

void BM_TurnTwoClausesAndMove(benchmark::State& state) {
    runTurns(state, {"north and examine the blue thing34", "south"});
}
BENCHMARK(BM_TurnTwoClausesAndMove)->Unit(benchmark::kMicrosecond);

// The room panel of a room with six items and four ways out, as every turn
// builds it.
void BM_DescribeRoom(benchmark::State& state) {
    qb::World world = qb::loadWorld(benchWorld());
    world.state.currentRoom = 2;
    world.previousRoom = 1;
    const qb::RoomEffects effects;
    for (auto _ : state) {
        qb::RoomView view = qb::describeRoom(world, effects);
        benchmark::DoNotOptimize(view);
    }
}
BENCHMARK(BM_DescribeRoom)->Unit(benchmark::kMicrosecond);

// A noun the world knows that names no thing: the fallback reply, which
// looks the noun up in the other-words list.
void BM_TurnFallbackReply(benchmark::State& state) {
    runTurns(state, {"examine the noun5"});
}
BENCHMARK(BM_TurnFallbackReply)->Unit(benchmark::kMicrosecond);

// Loading and starting a game: the world files read and decoded (the
// command lines with their index), then the first before-line pass and the
// room panel.  The demo world is read where it stands: loading only reads.
void startGames(benchmark::State& state, const fs::path& root) {
    for (auto _ : state) {
        qb::QuietHost host;
        qb::Game game(qb::loadWorld(root), host, std::make_unique<qb::SeededRandom>(1));
        benchmark::DoNotOptimize(game.start());
    }
}
void BM_StartDemoGame(benchmark::State& state) {
    startGames(state, fs::path(QUILLBROOK_SOURCE_DIR) / "world");
}
BENCHMARK(BM_StartDemoGame)->Unit(benchmark::kMillisecond);
void BM_StartGameAtCapacities(benchmark::State& state) {
    startGames(state, benchWorld());
}
BENCHMARK(BM_StartGameAtCapacities)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
