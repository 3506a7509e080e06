// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small world the parser tests share: tests/fixtures/lang holds its
// vocabulary, verb file and item file.
#include "language/parser.h"
#include "model/world.h"

#include <deque>
#include <string>
#include <vector>

namespace qb::test {

// The fixture's tables and items, with every item at its "loc:" location,
// never mentioned, and the player in room 1.
World loadLanguageWorld();

// A random source that plays back fixed numbers.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> values) : values_(values.begin(), values.end()) {}
    int below(int) override {
        ++draws;
        if (values_.empty()) return 0;
        const int v = values_.front();
        values_.pop_front();
        return v;
    }
    void seedFromTimeOfDay() override { ++seeds; }
    int draws = 0;
    int seeds = 0;

  private:
    std::deque<int> values_;
};

// The fixture world, its lexicon and a parser state, with one call that
// analyses a line as the turn loop analyses its first clause.
struct ParserFixture {
    World world = loadLanguageWorld();
    Lexicon lexicon{world};
    ParserState state;
    SeededRandom random{7};

    // A new typed line: clears the per-line state and parses its first clause.
    ParserState& parse(const std::string& line);
    // Marks the object scopes empty as an executed command does.
    void executed() { clearObjectScopes(state); }
    void place(int item, int location) { world.state.itemLocation[item] = location; }
    void placeAll(const std::vector<int>& items, int location) {
        for (int item : items)
            place(item, location);
    }
};

} // namespace qb::test
