// SPDX-License-Identifier: GPL-3.0-or-later
// What the corrector costs a word it has not seen before (the help keeps
// what it worked out, so the turn benchmarks measure it once): learners'
// misspellings of both lists, one after the other, at the start of a clause
// and later, and words out of everybody's reach.
#include "common/text.h"
#include "engine/learner_help_vocabulary.h"
#include "language/lexicon.h"
#include "model/world_loader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Demo {
    qb::World world =
        qb::loadWorld(fs::path(QUILLBROOK_SOURCE_DIR) / "world", qb::LoadMode::NewGame);
    qb::Lexicon lexicon{world};
    qb::NoWordKnowledge none;
    qb::help::HelpWords words{world, lexicon, none};
};

const Demo& demo() {
    static const Demo d;
    return d;
}

std::vector<std::pair<std::string, bool>> slips() {
    std::vector<std::pair<std::string, bool>> out;
    const fs::path here = fs::path(QUILLBROOK_SOURCE_DIR) / "tests" / "learner_help";
    for (const char* list : {"slips_tuning.txt", "slips_held_out.txt"}) {
        std::ifstream in(here / list);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string typed, meant, place;
            fields >> typed >> meant >> place;
            out.emplace_back(qb::lowerCase(qb::fromUtf8(typed)), place == "first");
        }
    }
    return out;
}

void BM_CorrectASlip(benchmark::State& state) {
    static const std::vector<std::pair<std::string, bool>> words = slips();
    const qb::help::WordCorrector& corrector = *demo().words.corrector;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(corrector.correct(words[k].first, words[k].second));
        k = (k + 1) % words.size();
    }
}
BENCHMARK(BM_CorrectASlip)->Unit(benchmark::kMicrosecond);

void BM_CorrectNothingNear(benchmark::State& state) {
    const std::vector<std::string> words = {"frobnicate", "zorkmid", "quickly", "xyzzyq"};
    const qb::help::WordCorrector& corrector = *demo().words.corrector;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(corrector.correct(words[k], k % 2 == 0));
        k = (k + 1) % words.size();
    }
}
BENCHMARK(BM_CorrectNothingNear)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
