// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random numbers of the parser (item 108's draw).  The program uses a
// generator seeded from the time of day; tests use a fixed seed or a script.
#include <cstdint>
#include <random>

namespace qb {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Called right before a draw that the game seeds from the time of day.
    virtual void seedFromTimeOfDay() {}
    // A whole number from 0 to bound - 1, each equally likely (bound >= 1).
    virtual int below(int bound) = 0;
};

// The program's source: reseeded from the clock whenever asked.
class TimeOfDayRandom : public RandomSource {
  public:
    TimeOfDayRandom();
    void seedFromTimeOfDay() override;
    int below(int bound) override;

  private:
    std::mt19937 engine_;
};

// A repeatable source: the seed is fixed and seedFromTimeOfDay does nothing.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    int below(int bound) override;

  private:
    std::mt19937 engine_;
};

} // namespace qb
