// SPDX-License-Identifier: GPL-3.0-or-later
// What the corrector costs a word it has not seen before (the help keeps
// what it worked out, so the turn benchmarks measure it once): learners'
// misspellings of both lists, one after the other, at the start of a clause
// and later, and words out of everybody's reach; then commands with those
// slips, each played once in its game.
#include "common/text.h"
#include "engine/game.h"
#include "engine/learner_help_vocabulary.h"
#include "frontends/dictionary_knowledge.h"
#include "frontends/text/text_session.h"
#include "language/lexicon.h"
#include "model/world_loader.h"
#include "support/slip_lists.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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
    for (const char* list : {"slips_tuning.txt", "slips_held_out.txt"})
        for (const qb::testing::Slip& slip : qb::testing::readSlips(here / list))
            out.emplace_back(slip.typed, slip.first);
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

// A command with a slip the game has not met before, end to end: each line
// once, in a game of its own per run, with the help on and off.  A slip
// that begins a clause is typed before "the newspaper", a later one after
// "examine".
void BM_FreshSlipCommand(benchmark::State& state) {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (const auto& [word, first] : slips())
            out.push_back(first ? word + " the newspaper" : "examine " + word);
        return out;
    }();
    static const fs::path root = [] {
        const fs::path copy = fs::temp_directory_path() / "quillbrook-corrector-bench";
        fs::remove_all(copy);
        fs::create_directories(copy);
        fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / "world" / "Quillbrook", copy / "Quillbrook",
                 fs::copy_options::recursive);
        return copy;
    }();
    // The data set's words where QUILLBROOK_DICT_DIR names one, as the
    // front-ends hand them over, its files read by a game played before.
    static const std::shared_ptr<const qb::WordKnowledge> knowledge =
        [&]() -> std::shared_ptr<const qb::WordKnowledge> {
        auto dictionary = qb::dictionaryRoot(root);
        if (!dictionary) return nullptr;
        auto words = std::make_shared<qb::DictionaryKnowledge>(
            std::make_shared<qb::DictionaryFiles>(*dictionary));
        qb::text::Session before(root, 7);
        before.setWordKnowledge(words);
        before.newGame();
        for (const std::string& line : lines)
            before.game().submitCommand(line);
        return words;
    }();
    qb::text::Session session(root, 7);
    session.setLearnerHelp(state.range(0) != 0);
    session.setWordKnowledge(knowledge);
    session.newGame();
    std::size_t k = 0;
    for (auto _ : state) {
        session.game().submitCommand(lines[k]);
        k = (k + 1) % lines.size();
    }
    state.SetLabel(state.range(0) ? "help on" : "help off");
}
BENCHMARK(BM_FreshSlipCommand)->Arg(0)->Arg(1)->Iterations(400)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
