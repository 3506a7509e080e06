// SPDX-License-Identifier: GPL-3.0-or-later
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
// Every file parsed afresh: the first lookup after the program starts.
BENCHMARK_CAPTURE(englishLookup, shopped_first, "shopped", true)->Unit(benchmark::kMillisecond);

// A lookup as the dictionary screen runs it: the files shared by every
// opening of the screen, the help for words the rules do not find switched
// on.  With `opened` each lookup is the first of a fresh opening (a new
// history on the shared files).
void screenLookup(benchmark::State& state, const char* wordUtf8, qb::DictDirection direction,
                  bool opened) {
    auto root = dataRoot();
    if (!root) {
        state.SkipWithError("QUILLBROOK_DICT_DIR does not point at a generated Dictionary folder");
        return;
    }
    const qb::LookupHelp help{.suggestions = true, .accentFreeCzech = true};
    auto files = std::make_shared<qb::DictionaryFiles>(*root);
    auto lookup = std::make_unique<qb::DictionaryLookup>(files);
    lookup->setHelp(help);
    const std::string word = qb::fromUtf8(wordUtf8);
    std::string box = word;
    lookup->search(box, direction); // the files of earlier openings
    for (auto _ : state) {
        if (opened) {
            state.PauseTiming();
            lookup = std::make_unique<qb::DictionaryLookup>(files);
            lookup->setHelp(help);
            state.ResumeTiming();
        }
        box = word;
        benchmark::DoNotOptimize(lookup->search(box, direction));
    }
    state.counters["matches"] = lookup->matchCount();
    state.counters["suggestions"] = static_cast<double>(lookup->suggestions().size());
}

BENCHMARK_CAPTURE(screenLookup, house_screen, "house", qb::DictDirection::English, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(screenLookup, house_after_opening, "house", qb::DictDirection::English, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(screenLookup, dum_czech_screen, "d\xC5\xAFm", qb::DictDirection::CzechEnglish,
                  false)
    ->Unit(benchmark::kMicrosecond);
// Without a match: the headwords one edit away are looked for.
BENCHMARK_CAPTURE(screenLookup, housse_suggestions, "housse", qb::DictDirection::English, false)
    ->Unit(benchmark::kMicrosecond);
// The accent-free Czech lookup reads whole letter files.
BENCHMARK_CAPTURE(screenLookup, nacelnik_without_accents, "nacelnik",
                  qb::DictDirection::CzechEnglish, false)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
