// SPDX-License-Identifier: GPL-3.0-or-later
// What the map does each time it becomes active: read the state file and the
// room records, and lay out the shapes; and one hit test of a pointer move.
// Runs on the demo world with every room known (the largest map it has) and
// on a made-up world of 100 rooms in a 10 x 10 grid, all known.
#include "engine/map_layout.h"
#include "engine/map_notes.h"
#include "model/state_file.h"
#include "model/world_loader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {
namespace fs = std::filesystem;

qb::MapData demoMap() {
    qb::World world = qb::loadWorld(fs::path(QUILLBROOK_SOURCE_DIR) / "world");
    qb::MapData data;
    data.roomLines = world.roomRecords;
    data.state = world.state;
    for (int room = 2; room <= data.state.roomCount; ++room)
        data.state.roomKnown[room] = qb::kVisitedAndLeft;
    return data;
}

qb::MapData gridMap() {
    qb::MapData data;
    for (int n = 1; n <= 100; ++n) {
        const int col = (n - 1) % 10, row = (n - 1) / 10;
        auto code = [](int a) { return std::string(1, char('A' + a / 26)) + char('a' + a % 26); };
        // North and west join the neighbours above and to the left.
        std::string map = (row ? code(2 * (n - 11)) : "--") + (row < 9 ? code(2 * (n - 1)) : "--") +
                          (col < 9 ? code(2 * (n - 1) + 1) : "--") +
                          (col ? code(2 * (n - 2) + 1) : "--") + "------------";
        data.roomLines.push_back("rm:" + std::to_string(n) +
                                 "/nme:Room/coo:" + std::to_string(600 + col * 800) + "x" +
                                 std::to_string(600 + row * 800) + "/map:" + map + "/");
        data.state.roomKnown[n] = qb::kVisited;
    }
    data.state.roomCount = 100;
    data.state.currentRoom = 55;
    return data;
}

void BM_LayoutDemoWorld(benchmark::State& st) {
    const qb::MapData data = demoMap();
    for (auto _ : st) {
        qb::MapLayout layout(data);
        benchmark::DoNotOptimize(layout.shapes().data());
    }
}
BENCHMARK(BM_LayoutDemoWorld);

void BM_LayoutHundredRooms(benchmark::State& st) {
    const qb::MapData data = gridMap();
    for (auto _ : st) {
        qb::MapLayout layout(data);
        benchmark::DoNotOptimize(layout.shapes().data());
    }
}
BENCHMARK(BM_LayoutHundredRooms);

void BM_HitTestHundredRooms(benchmark::State& st) {
    const qb::MapLayout layout(gridMap());
    int x = 0;
    for (auto _ : st) {
        x = (x + 97) % 8600;
        benchmark::DoNotOptimize(layout.roomAt({x, 4000}));
    }
}
BENCHMARK(BM_HitTestHundredRooms);

void BM_ReadMapDataDemoWorld(benchmark::State& st) {
    const fs::path root = fs::temp_directory_path() / "quillbrook-map-bench";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world/Quillbrook", root / "Quillbrook",
             fs::copy_options::recursive);
    qb::World world = qb::loadWorld(root);
    qb::writeStateFile(world);
    for (auto _ : st) {
        qb::MapData data = qb::readMapData(root);
        benchmark::DoNotOptimize(data.roomLines.data());
    }
    fs::remove_all(root);
}
BENCHMARK(BM_ReadMapDataDemoWorld);

} // namespace

BENCHMARK_MAIN();
