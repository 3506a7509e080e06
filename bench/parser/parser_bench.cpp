// SPDX-License-Identifier: GPL-3.0-or-later
// The whole analysis of a ten-word command against a world at the
// capacities: a vocabulary of 1,000 lines, a verb file of 900 lines and
// 200 items.
#include "language/parser.h"
#include "model/world_loader.h"

#include <benchmark/benchmark.h>

namespace {

qb::World makeWorld() {
    qb::World world;
    auto& words = world.wordTable;
    auto section = [&](const char* header, const char* prefix, int count,
                       std::vector<std::string> real) {
        words.emplace_back(header);
        for (int i = 0; i < count; ++i) {
            words.push_back(std::string(prefix) + std::to_string(i));
            // Every fourth entry is followed by a "+" line, so a section is longer than its count:
            // 240 verbs give 1 header, 240 entries, 60 "+" lines and 3 real words, 304 lines.
            if (i % 4 == 0) words.push_back("+" + std::string(prefix) + "v" + std::to_string(i));
        }
        for (auto& w : real)
            words.push_back(std::move(w));
    };
    // The words the command uses stand at the ends of their sections.
    section("*vb", "verb", 240, {"put", "take", "open"});
    section("*n", "noun", 330, {"lamp", "box", "light"});
    section("*adj", "adj", 120, {"small", "old", "wooden", "light"});
    section("*prep", "prep", 20, {"in", "into", "on", "with"});
    section("*det", "det", 2, {"the", "a"});
    section("*pron", "pron", 2, {"it", "them"});
    section("*conj", "conj", 2, {"and"});
    section("*adv", "adv", 10, {"carefully"});
    // The sections come to 938 lines, so 62 fillers follow; with no header of their own they stand
    // under *adv.
    while (words.size() < 1000)
        words.push_back("filler" + std::to_string(words.size()));

    auto& verbs = world.verbTable;
    for (int group = 1; group <= 9; ++group) {
        verbs.push_back("*grp " + std::to_string(group));
        for (int i = 0; i < 98; ++i)
            verbs.push_back("verbline" + std::to_string(group * 100 + i));
    }
    verbs.push_back("+put");
    while (verbs.size() < 900)
        verbs.push_back("+spare" + std::to_string(verbs.size()));

    // The empty record at index 0 keeps each item's number equal to its index.
    world.itemRecords.push_back({});
    for (int item = 1; item <= 200; ++item) {
        std::string record = "itm:" + std::to_string(item) + "/loc:" + std::to_string(item % 7) +
                             "/nm1:a thing " + std::to_string(item) + "/nm3:the../";
        if (item % 20 == 0)
            record += "nou=lamp/adj=old/";
        else if (item % 20 == 1)
            record += "nou=box/adj=wooden/";
        else
            record += "nou=noun" + std::to_string(item) + "/";
        record += "get:1/exm:Nothing special about it./";
        world.itemRecords.push_back(record);
        // Must agree with the loc: field written above. Of the lamps only item 120 (120 % 7 = 1)
        // lands in the current room, and of the boxes items 1 and 141.
        world.state.itemLocation[item] = item % 7;
        world.state.itemUnseen[item] = -1;
    }
    world.state.itemCount = 200;
    world.state.currentRoom = 1;
    qb::decodeRecords(world);
    return world;
}

const char* kCommand = "carefully put the small old lamp into the wooden box";

// The world and the lexicon are built before the loop, so only the two resets and the parse are
// timed. One parser state serves all iterations.
void BM_AnalyseTenWordCommand(benchmark::State& bench) {
    qb::World world = makeWorld();
    const qb::Lexicon lexicon(world);
    qb::ParserState state;
    qb::SeededRandom random(1);
    for (auto _ : bench) {
        qb::clearForTypedInput(state);
        state.workText = kCommand;
        qb::parseCommand(state, world, lexicon, random);
        qb::clearObjectScopes(state);
        benchmark::DoNotOptimize(state.commandCode);
    }
    // Ten words counted from 0 end at index 9, and the lamp and the box are the two objects.
    // Tested after the loop, on the last iteration's result, to stay out of the timing.
    if (state.lastWordIndex != 9 || state.objectCount != 2)
        bench.SkipWithError("the command did not analyse as intended");
}
BENCHMARK(BM_AnalyseTenWordCommand);

void BM_BuildLexicon(benchmark::State& bench) {
    const qb::World world = makeWorld();
    for (auto _ : bench) {
        // The lexicon is also destroyed within the iteration, so that time is counted too.
        qb::Lexicon lexicon(world);
        benchmark::DoNotOptimize(lexicon);
    }
}
BENCHMARK(BM_BuildLexicon);

} // namespace

BENCHMARK_MAIN();
