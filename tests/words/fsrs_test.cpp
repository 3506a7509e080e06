// SPDX-License-Identifier: GPL-3.0-or-later
// The flashcard schedule against the reference values published with the
// FSRS-6 scheduler (default weights, desired retention 0.9, learning steps 1
// and 10 minutes, relearning step 10 minutes, no fuzz): the interval and
// memory-state cases of the open-spaced-repetition project's py-fsrs test
// suite (tests/test_basic.py: test_review_card, test_memo_state, the
// learning-step cases).
#include "frontends/words/fsrs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qb::words {
namespace {

constexpr Grade A = Grade::Again, H = Grade::Hard, G = Grade::Good, E = Grade::Easy;

Seconds start() {
    return *parseUtc("2022-11-29T12:30:00Z");
}

double round4(double v) {
    return std::round(v * 10000) / 10000;
}

TEST(Fsrs, IntervalsOfGoodsThenALapseMatchThePublishedSequence) {
    // Six Goods from a new card, two Agains (the lapse and its relearning
    // step), five Goods; each answer at the moment the card falls due.  The
    // whole days from each answer to the next due time:
    const std::vector<Grade> grades{G, G, G, G, G, G, A, A, G, G, G, G, G};
    const std::vector<int> published{0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21};
    const std::vector<CardState> states{
        CardState::Learning, CardState::Review, CardState::Review,     CardState::Review,
        CardState::Review,   CardState::Review, CardState::Relearning, CardState::Relearning,
        CardState::Review,   CardState::Review, CardState::Review,     CardState::Review,
        CardState::Review};
    Scheduler s;
    CardMemory card;
    Seconds now = start();
    std::vector<int> days;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        card = s.review(card, grades[i], now);
        days.push_back(static_cast<int>((card.due - card.lastReview) / secondsPerDay));
        EXPECT_EQ(card.state, states[i]) << "answer " << i;
        now = card.due;
    }
    EXPECT_EQ(days, published);
}

TEST(Fsrs, MemoryAfterAgainThenGoodsMatchesThePublishedState) {
    // Again, then five Goods after 0, 0, 1, 3, 8 and 21 days.
    Scheduler s;
    CardMemory card;
    Seconds now = start();
    const std::vector<std::pair<Grade, int>> answers{{A, 0}, {G, 0}, {G, 1},
                                                     {G, 3}, {G, 8}, {G, 21}};
    for (auto [grade, after] : answers) {
        now += after * secondsPerDay;
        card = s.review(card, grade, now);
    }
    EXPECT_EQ(round4(card.stability), 53.6269);
    EXPECT_EQ(round4(card.difficulty), 6.3575);
}

TEST(Fsrs, FirstAnswersOfANewCard) {
    // The learning steps: Again 1 min, Hard 5.5 min (between the two
    // steps), Good 10 min; Easy leaves learning at once, for as many days as
    // its stability (the desired retention is the curve's 90 % point).
    struct Case {
        Grade grade;
        Seconds due;
        CardState state;
        double stability;
    };
    const Scheduler s;
    for (const Case& c :
         {Case{A, 60, CardState::Learning, 0.212}, Case{H, 330, CardState::Learning, 1.2931},
          Case{G, 600, CardState::Learning, 2.3065},
          Case{E, 8 * secondsPerDay, CardState::Review, 8.2956}}) {
        const CardMemory card = s.review(CardMemory{}, c.grade, start());
        EXPECT_EQ(card.due - start(), c.due) << gradeName(c.grade);
        EXPECT_EQ(card.state, c.state) << gradeName(c.grade);
        EXPECT_DOUBLE_EQ(card.stability, c.stability) << gradeName(c.grade);
    }
    // Again then Good: the second step, then review after round(S) days.
    CardMemory card = s.review(CardMemory{}, A, start());
    card = s.review(card, G, card.due);
    EXPECT_EQ(card.due - card.lastReview, 600);
    card = s.review(card, G, card.due);
    EXPECT_EQ(card.state, CardState::Review);
    EXPECT_EQ(card.due - card.lastReview, s.intervalDays(card.stability) * secondsPerDay);
}

TEST(Fsrs, ALapseCutsStabilityAndRelearnsInMinutes) {
    const Scheduler s;
    CardMemory card;
    card.state = CardState::Review;
    card.stability = 100;
    card.difficulty = 5;
    card.lastReview = start();
    const Seconds now = start() + 100 * secondsPerDay; // answered on its day
    EXPECT_NEAR(s.retrievability(card, now), 0.9, 1e-12);
    const CardMemory after = s.review(card, A, now);
    EXPECT_EQ(after.state, CardState::Relearning);
    EXPECT_EQ(after.due - now, 600);
    // The forgetting stability, by the published formula, and never more
    // than the short-term cap.
    const double w[] = {1.4835, 0.0614, 0.2629, 1.6483, 0.5425, 0.0912};
    const double longTerm =
        w[0] * std::pow(5.0, -w[1]) * (std::pow(101.0, w[2]) - 1) * std::exp(0.1 * w[3]);
    EXPECT_NEAR(after.stability, std::min(longTerm, 100 / std::exp(w[4] * w[5])), 1e-9);
    EXPECT_LT(after.stability, 5);
}

TEST(Fsrs, IntervalsAreWholeDaysWithinBounds) {
    const Scheduler s;
    EXPECT_EQ(s.intervalDays(0.001), 1);
    EXPECT_EQ(s.intervalDays(2.5), 2); // halves to even
    EXPECT_EQ(s.intervalDays(3.5), 4);
    EXPECT_EQ(s.intervalDays(1e9), Scheduler::maximumInterval);
    // Ten Easys in a row bring the difficulty down to its floor.
    CardMemory card;
    for (int i = 0; i < 10; ++i)
        card = s.review(card, E, start() + i);
    EXPECT_EQ(card.difficulty, 1.0);
}

TEST(Fsrs, UtcTimesRoundTrip) {
    for (const char* t : {"1970-01-01T00:00:01Z", "2022-11-29T12:30:00Z", "2024-02-29T23:59:59Z",
                          "2100-03-01T00:00:00Z"})
        EXPECT_EQ(formatUtc(*parseUtc(t)), t);
    EXPECT_EQ(*parseUtc("1970-01-02T00:00:00Z"), secondsPerDay);
    for (const char* bad : {"", "-", "2022-11-29 12:30:00Z", "2022-13-01T00:00:00Z",
                            "2022-11-29T12:30:00", "2022-11-29T24:00:00Z", "x022-11-29T12:30:00Z"})
        EXPECT_FALSE(parseUtc(bad)) << bad;
}

} // namespace
} // namespace qb::words
