// SPDX-License-Identifier: GPL-3.0-or-later
// How long the help pages take to read: the demo world's "Jak hrát" page
// (Czech, many \'hh escapes), a page 100 times as long, and 100,000 nested
// groups (the deepest a hostile file is likely to try).
#include "common/files.h"
#include "common/rtf_reader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

std::string demoPage() {
    return qb::readFileBytes(std::filesystem::path(QUILLBROOK_SOURCE_DIR) /
                             "world/Quillbrook/data/JakHrat.dat")
        .value_or("");
}

void readPage(benchmark::State& state, const std::string& page) {
    for (auto _ : state) {
        qb::RtfDocument doc = qb::readRtf(page);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(page.size()));
}

void BM_DemoPage(benchmark::State& state) {
    readPage(state, demoPage());
}
BENCHMARK(BM_DemoPage);

void BM_LongPage(benchmark::State& state) {
    const std::string page = demoPage();
    const auto body = page.substr(page.find("\\pard\\sa40"));
    std::string text = page.substr(0, page.find("\\pard\\sa40"));
    for (int i = 0; i < 100; ++i)
        text += body.substr(0, body.rfind('}'));
    text += "}";
    readPage(state, text);
}
BENCHMARK(BM_LongPage);

void BM_DeepNesting(benchmark::State& state) {
    std::string text = "{\\rtf1 ";
    text += std::string(100'000, '{') + "deep" + std::string(100'000, '}') + "}";
    readPage(state, text);
}
BENCHMARK(BM_DeepNesting);

} // namespace

BENCHMARK_MAIN();
