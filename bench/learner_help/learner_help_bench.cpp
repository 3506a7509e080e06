// SPDX-License-Identifier: GPL-3.0-or-later
// What the help for near misses costs a turn of the demo world: the same
// typed line with the help on and off.  A line the rules understand never
// reaches the help; a slip with one correction runs the clause twice; a line
// with no correction at all is the help's longest search.
#include "common/files.h"
#include "engine/game.h"
#include "frontends/dictionary_knowledge.h"
#include "frontends/text/text_session.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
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

// The data set's words where QUILLBROOK_DICT_DIR names one (the help then
// asks it whether a word is English), as the front-ends hand them over.
std::shared_ptr<const qb::WordKnowledge> dataSetWords() {
    static const std::shared_ptr<const qb::WordKnowledge> words =
        []() -> std::shared_ptr<const qb::WordKnowledge> {
        auto root = qb::dictionaryRoot(demoWorld());
        if (!root) return nullptr;
        return std::make_shared<qb::DictionaryKnowledge>(
            std::make_shared<qb::DictionaryFiles>(*root));
    }();
    return words;
}

// Plays the line line(k) in turn k.
void runTurns(benchmark::State& state, const std::function<std::string(std::size_t)>& line) {
    qb::text::Session session(demoWorld(), 7);
    session.setLearnerHelp(state.range(0) != 0);
    session.setWordKnowledge(dataSetWords());
    session.newGame();
    for (int i = 0; i < 20; ++i)
        session.game().submitCommand("look");
    std::size_t k = 0;
    for (auto _ : state)
        session.game().submitCommand(line(k++));
    if (session.game().stopped()) state.SkipWithError("the game stopped");
    state.SetLabel(state.range(0) ? "help on" : "help off");
}

void runTurns(benchmark::State& state, const std::vector<std::string>& commands) {
    runTurns(state, [&commands](std::size_t k) { return commands[k % commands.size()]; });
}

// A word no turn of the process typed before (the help keeps the
// corrections it works out, so a line typed again costs less): seven
// letters that are no word and near none.
std::string newWord(std::size_t k) {
    static constexpr char kLetters[] = "bcdfghjklmnpqrstvwxz";
    std::string word = "zq";
    for (int i = 0; i < 5; ++i, k /= 20)
        word += kLetters[k % 20];
    return word;
}

void BM_Understood(benchmark::State& state) {
    runTurns(state, {"examine the newspaper"});
}
BENCHMARK(BM_Understood)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OneLetterSlip(benchmark::State& state) {
    runTurns(state, {"exmaine the newspaper"});
}
BENCHMARK(BM_OneLetterSlip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A slip of a Czech speaker, a word of three letters, and a topic spelt
// before the rules read it.
void BM_SoundSpelling(benchmark::State& state) {
    runTurns(state, {"tejk the newspaper"});
}
BENCHMARK(BM_SoundSpelling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ThreeLetterSlip(benchmark::State& state) {
    runTurns(state, {"opn the suitcase", "klouz the suitcase"});
}
BENCHMARK(BM_ThreeLetterSlip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A real English word the world does not know: no correction, a reply.
void BM_RealWordLeftAlone(benchmark::State& state) {
    runTurns(state, {"search the room"});
}
BENCHMARK(BM_RealWordLeftAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A command in Czech, read before the rules.
void BM_CzechLine(benchmark::State& state) {
    runTurns(state, {"vezmi noviny", "prozkoumej kufr"});
}
BENCHMARK(BM_CzechLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NoCorrection(benchmark::State& state) {
    runTurns(state, {"frobnicate the zorkmid quickly"});
}
BENCHMARK(BM_NoCorrection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same with unknown words never typed before: the help's whole search.
void BM_NoCorrectionNewWords(benchmark::State& state) {
    runTurns(state, [](std::size_t k) {
        return newWord(2 * k) + " the " + newWord(2 * k + 1) + " quickly";
    });
}
BENCHMARK(BM_NoCorrectionNewWords)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A Czech command with a word never typed before.
void BM_CzechLineNewWord(benchmark::State& state) {
    runTurns(state, [](std::size_t k) { return "vezmi " + newWord(k); });
}
BENCHMARK(BM_CzechLineNewWord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Several readings are tried before the last one (a polite frame around a
// way in more words) is understood.
void BM_FramedDirection(benchmark::State& state) {
    runTurns(state, {"I would like to go to the east", "I would like to go to the west"});
}
BENCHMARK(BM_FramedDirection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

std::string repeated(const std::string& unit, std::size_t bytes) {
    std::string out;
    while (out.size() + unit.size() <= bytes)
        out += unit;
    return out;
}

// Lines that once made the help work for seconds, and lines built to give
// it the most to try: as many sentences as the rules read, each with many
// readings and none understood.  The help's work per line is bounded, so
// each costs a small multiple of the same line played strictly.
void BM_WorstLine(benchmark::State& state) {
    static const std::vector<std::string> lines = {
        repeated("why ", 80000), // 0: a question word 20,000 times
        "examine " + repeated("abcdefghijklmnopqrstuvwxyz", 16000), // 1: a word of 16,000 letters
        repeated("q. ", 32768),    // 2: 32 KB of one-letter sentences
        repeated("zqxw. ", 32768), // 3: sentences of unknown words
        repeated("i would like to go to the wset with it. ", 32768), // 4: many readings each
        repeated("give him the zqxw please. ", 32768),               // 5: the same, other shapes
    };
    runTurns(state, {lines[static_cast<std::size_t>(state.range(1))]});
}
BENCHMARK(BM_WorstLine)
    ->ArgNames({"help", "line"})
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
