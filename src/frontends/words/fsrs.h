// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flashcard schedule: the FSRS-6 memory model (difficulty, stability,
// retrievability) with its published default weights and a desired
// retention of 0.9, and the scheduler around it: a new card goes through two
// short learning steps (1 and 10 minutes), a forgotten one through one
// relearning step (10 minutes), and a card in review comes back after whole
// days (at least 1, at most 36500), when its predicted recall has fallen to
// the desired retention.  No fuzz is added, so a schedule can be replayed
// exactly from the review log.
//
// Times are seconds since 1970-01-01 00:00 UTC; the days since the last
// review are whole days (the time difference cut down to days), as the
// published model counts them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::words {

using Seconds = std::int64_t;
inline constexpr Seconds secondsPerDay = 86400;

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };
inline constexpr std::array<Grade, 4> allGrades{Grade::Again, Grade::Hard, Grade::Good,
                                                Grade::Easy};
const char* gradeName(Grade grade);

enum class CardState { Learning = 1, Review = 2, Relearning = 3 };

struct CardMemory {
    CardState state = CardState::Learning;
    int step = 0;           // the learning or relearning step (0 in review)
    double stability = 0;   // days; 0 for a card never answered
    double difficulty = 0;  // 1..10; 0 for a card never answered
    Seconds due = 0;        // due from this time on (0: at once)
    Seconds lastReview = 0; // 0: never answered

    bool isNew() const { return stability <= 0; }
    bool operator==(const CardMemory&) const = default;
};

class Scheduler {
  public:
    static constexpr std::array<double, 21> defaultWeights{
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double desiredRetention = 0.9;
    static constexpr int maximumInterval = 36500;
    static constexpr std::array<Seconds, 2> learningSteps{60, 600};
    static constexpr std::array<Seconds, 1> relearningSteps{600};
    static constexpr double minStability = 0.001;

    // The card after answering it with `grade` at `now`.
    CardMemory review(const CardMemory& card, Grade grade, Seconds now) const;

    // The predicted probability of recall at `now` (0 for a new card).
    double retrievability(const CardMemory& card, Seconds now) const;
    // Whole days until recall falls to the desired retention (1..36500).
    int intervalDays(double stability) const;

    // The parts of the model, for the tests and for taking over old lists.
    double initialStability(Grade grade) const;
    double initialDifficulty(Grade grade, bool clamp = true) const;
    double nextDifficulty(double difficulty, Grade grade) const;
    double shortTermStability(double stability, Grade grade) const;
    double recallStability(double difficulty, double stability, double retrievability,
                           Grade grade) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;

  private:
    double decay() const { return -w_[20]; }
    double factor() const;
    double nextStability(const CardMemory& card, Grade grade, Seconds now) const;
    std::array<double, 21> w_ = defaultWeights;
};

// "2026-12-15T06:30:00Z" and back (nothing for a text that is not one).
std::string formatUtc(Seconds time);
std::optional<Seconds> parseUtc(std::string_view text);

// A time span as a learner reads it: "1 min", "10 min", "2 days", "1 day".
std::string spanText(Seconds span);

} // namespace qb::words
