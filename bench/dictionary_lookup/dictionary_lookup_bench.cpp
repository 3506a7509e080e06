// English lookups on the full generated data set.  Point QUILLBROOK_DICT_DIR
// at the generated "Dictionary" folder (scripts/setup.sh builds it into
// build/generated/Dictionary):
//   QUILLBROOK_DICT_DIR=build/generated/Dictionary
//   build/bench/dictionary_lookup/dictionary_lookup_bench --benchmark_repetitions=10
#include "dictionary/dictionary_lookup.h"

#include "common/text.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {
namespace fs = std::filesystem;

// The working directory that holds the data set as "Dictionary".
std::optional<fs::path> dataRoot() {
    const char* env = std::getenv("QUILLBROOK_DICT_DIR");
    if (!env || !*env) return std::nullopt;
    fs::path folder = fs::absolute(env);
    if (!fs::is_directory(folder / "Eng")) return std::nullopt;
    if (qb::equalsNoCase(folder.filename().string(), "Dictionary")) return folder.parent_path();
    static const fs::path link = fs::temp_directory_path() / "quillbrook-dict-bench";
    fs::create_directories(link);
    std::error_code ec;
    fs::remove(link / "Dictionary", ec);
    fs::create_directory_symlink(folder, link / "Dictionary");
    return link;
}

// A whole English lookup as the Search button runs it: the word, its stem,
// the stem + "e", both irregular-forms files and the base found there.
void englishLookup(benchmark::State& state, const char* word, bool cold) {
    auto root = dataRoot();
    if (!root) {
        state.SkipWithError("QUILLBROOK_DICT_DIR does not point at a generated Dictionary folder");
        return;
    }
    auto files = std::make_shared<qb::DictionaryFiles>(*root);
    qb::DictionaryLookup lookup(files);
    std::string box = word;
    lookup.search(box, qb::DictDirection::English); // fills the caches
    const std::size_t scans = lookup.scannedForms().size();
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            files = std::make_shared<qb::DictionaryFiles>(*root);
            lookup = qb::DictionaryLookup(files);
            state.ResumeTiming();
        }
        box = word;
        benchmark::DoNotOptimize(lookup.search(box, qb::DictDirection::English));
    }
    state.counters["scans"] = static_cast<double>(scans);
    state.counters["matches"] = lookup.matchCount();
}

BENCHMARK_CAPTURE(englishLookup, shopped_cached, "shopped", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(englishLookup, sleeping_cached, "sleeping", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(englishLookup, saw_cached, "saw", false)->Unit(benchmark::kMicrosecond);
// Every file parsed afresh: the first lookup after the screen opens.
BENCHMARK_CAPTURE(englishLookup, shopped_first, "shopped", true)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
