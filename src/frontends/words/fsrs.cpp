// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/fsrs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qb::words {

namespace {

// Schedules cards for repeated review: Scheduler::review takes a card's memory and a grade and
// returns a changed copy with its new stability, difficulty, state and due time. The elapsed days
// give a retrievability, which feeds the stability formulas, and intervalDays turns the new
// stability back into a wait. The formulas draw on the weights in w_, which are only read here. A
// lastReview of 0 means the card has not been reviewed. The date and span helpers stand apart and
// turn seconds into text and back.
constexpr double minDifficulty = 1.0;
constexpr double maxDifficulty = 10.0;

// Whole days from `from` to `to`, cut down (a negative span counts as less
// than a day).
Seconds wholeDays(Seconds from, Seconds to) {
    const Seconds span = to - from;
    // Integer division cuts towards zero, so a negative span is rounded up in size first: -1
    // second gives -1 day, not 0.
    return span >= 0 ? span / secondsPerDay : -((-span + secondsPerDay - 1) / secondsPerDay);
}

// The formulas rely on Again to Easy being 1 to 4: initialStability uses the number less one as an
// index, and Good, as 3, leaves nextDifficulty's delta at zero.
int g(Grade grade) {
    return static_cast<int>(grade);
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. January and February belong to
    // the year before, so 2000-02-29 is day 365 of year 1999.
    y -= m <= 2;
    // Rounds down for negative years as well, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    // Undoes the shift of daysFromCivil. Day 0 gives era 4, yoe 369 and doy 306, hence mp 10 and
    // January 1st, and the last step moves year 1969 on to 1970.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

} // namespace

const char* gradeName(Grade grade) {
    switch (grade) {
    case Grade::Again:
        return "Again";
    case Grade::Hard:
        return "Hard";
    case Grade::Good:
        return "Good";
    case Grade::Easy:
        return "Easy";
    }
    return "";
}

double Scheduler::factor() const {
    // Chosen so that retrievability is exactly 0.9 once the elapsed days equal the stability.
    return std::pow(0.9, 1.0 / decay()) - 1.0;
}

double Scheduler::initialStability(Grade grade) const {
    return std::max(w_[static_cast<std::size_t>(g(grade) - 1)], minStability);
}

double Scheduler::initialDifficulty(Grade grade, bool clamp) const {
    // For Again the exponent is 0, so the result is w_[4]. nextDifficulty asks for the unclamped
    // value, which may lie outside 1 to 10.
    const double d = w_[4] - std::exp(w_[5] * (g(grade) - 1)) + 1.0;
    return clamp ? std::clamp(d, minDifficulty, maxDifficulty) : d;
}

double Scheduler::nextDifficulty(double difficulty, Grade grade) const {
    // The change for the grade, damped as the difficulty nears 10, then
    // drawn a little towards the difficulty of a first Easy.
    const double delta = -w_[6] * (g(grade) - 3);
    // At difficulty 10 the change vanishes, at 1 it counts in full (9/9).
    const double damped = difficulty + (10.0 - difficulty) * delta / 9.0;
    const double reverted = w_[7] * initialDifficulty(Grade::Easy, false) + (1.0 - w_[7]) * damped;
    return std::clamp(reverted, minDifficulty, maxDifficulty);
}

double Scheduler::shortTermStability(double stability, Grade grade) const {
    double increase = std::exp(w_[17] * (g(grade) - 3 + w_[18])) * std::pow(stability, -w_[19]);
    // A Good or Easy on the same day never lowers the stability; Again and Hard may.
    if (grade == Grade::Good || grade == Grade::Easy) increase = std::max(increase, 1.0);
    return std::max(stability * increase, minStability);
}

double Scheduler::recallStability(double difficulty, double stability, double r,
                                  Grade grade) const {
    const double hardPenalty = grade == Grade::Hard ? w_[15] : 1.0;
    const double easyBonus = grade == Grade::Easy ? w_[16] : 1.0;
    // With r at 1 the last bracket is 0 and the stability stays as it was. The factor 11 -
    // difficulty runs from 10 down to 1, so even the hardest card can still gain.
    return stability * (1.0 + std::exp(w_[8]) * (11.0 - difficulty) * std::pow(stability, -w_[9]) *
                                  (std::exp((1.0 - r) * w_[10]) - 1.0) * hardPenalty * easyBonus);
}

double Scheduler::forgetStability(double difficulty, double stability, double r) const {
    const double longTerm = w_[11] * std::pow(difficulty, -w_[12]) *
                            (std::pow(stability + 1.0, w_[13]) - 1.0) *
                            std::exp((1.0 - r) * w_[14]);
    const double shortTerm = stability / std::exp(w_[17] * w_[18]);
    // The short-term value is a ceiling, however high the long-term formula comes out.
    return std::min(longTerm, shortTerm);
}

double Scheduler::retrievability(const CardMemory& card, Seconds now) const {
    // A new card has no stability to divide by yet.
    if (card.isNew() || card.lastReview == 0) return 0;
    const double days = static_cast<double>(std::max<Seconds>(0, wholeDays(card.lastReview, now)));
    return std::pow(1.0 + factor() * days / card.stability, decay());
}

int Scheduler::intervalDays(double stability) const {
    // Solves the retrievability formula for the days. At a desired retention of 0.9 the bracket
    // equals factor(), so the interval is the stability itself: 4.6 gives 5 days.
    const double days = stability / factor() * (std::pow(desiredRetention, 1.0 / decay()) - 1.0);
    // Whole days, halves to even; at least one day, at most the maximum.
    const double rounded = std::nearbyint(days);
    // Written as a negation so that a NaN also gives one day.
    if (!(rounded >= 1)) return 1;
    // Compared as a double, because casting a value too large for int is undefined.
    return rounded > maximumInterval ? maximumInterval : static_cast<int>(rounded);
}

double Scheduler::nextStability(const CardMemory& card, Grade grade, Seconds now) const {
    const double r = retrievability(card, now);
    const double s = grade == Grade::Again
                         ? forgetStability(card.difficulty, card.stability, r)
                         : recallStability(card.difficulty, card.stability, r, grade);
    return std::max(s, minStability);
}

CardMemory Scheduler::review(const CardMemory& before, Grade grade, Seconds now) const {
    CardMemory card = before;
    // Means less than 24 hours since the last review, not the same calendar date: 23:00 and 07:00
    // the next morning count as one day.
    const bool sameDay = card.lastReview != 0 && wholeDays(card.lastReview, now) < 1;
    Seconds interval = 0;
    // Reads card.stability when called and moves the card to Review, so call it only after the new
    // stability is set.
    const auto reviewInterval = [&] {
        card.state = CardState::Review;
        card.step = 0;
        return static_cast<Seconds>(intervalDays(card.stability)) * secondsPerDay;
    };

    if (card.state == CardState::Review) {
        // Stability goes first, because nextStability needs the difficulty from before this
        // review.
        card.stability =
            sameDay ? shortTermStability(card.stability, grade) : nextStability(card, grade, now);
        card.difficulty = nextDifficulty(card.difficulty, grade);
        if (grade == Grade::Again) {
            card.state = CardState::Relearning;
            card.step = 0;
            interval = relearningSteps[0];
        } else {
            interval = reviewInterval();
        }
    } else {
        // Learning and relearning: the same steps rule over their own steps.
        const bool learning = card.state == CardState::Learning;
        const Seconds* steps = learning ? learningSteps.data() : relearningSteps.data();
        const int count =
            static_cast<int>(learning ? learningSteps.size() : relearningSteps.size());
        if (card.isNew()) {
            card.stability = initialStability(grade);
            card.difficulty = initialDifficulty(grade);
        } else {
            card.stability = sameDay ? shortTermStability(card.stability, grade)
                                     : nextStability(card, grade, now);
            card.difficulty = nextDifficulty(card.difficulty, grade);
        }
        // A stored step beyond the list is pulled back to count, which the next test treats as
        // having finished the steps.
        card.step = std::clamp(card.step, 0, count);
        if (card.step >= count && grade != Grade::Again) {
            interval = reviewInterval();
        } else {
            switch (grade) {
            case Grade::Again:
                card.step = 0;
                interval = steps[0];
                break;
            case Grade::Hard:
                // On the first step Hard waits halfway between the first two steps: 60 and 600
                // seconds give 330. A lone step of 600 gives 900.
                if (card.step == 0)
                    interval = count >= 2 ? (steps[0] + steps[1]) / 2 : steps[0] * 3 / 2;
                else
                    interval = steps[card.step];
                break;
            case Grade::Good:
                // With two steps, Good at step 0 moves to step 1 and its wait; Good at step 1 goes
                // to Review.
                if (card.step + 1 >= count) {
                    interval = reviewInterval();
                } else {
                    ++card.step;
                    interval = steps[card.step];
                }
                break;
            case Grade::Easy:
                interval = reviewInterval();
                break;
            }
        }
    }
    // Set last, since the calculations above measure from the previous review.
    card.lastReview = now;
    card.due = now + interval;
    return card;
}

std::string formatUtc(Seconds time) {
    // Rounding down keeps inDay from going negative: -1 gives 1969-12-31T23:59:59Z.
    const std::int64_t days =
        time >= 0 ? time / secondsPerDay : -((-time + secondsPerDay - 1) / secondsPerDay);
    const Seconds inDay = time - days * secondsPerDay;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y),
                  m, d, static_cast<int>(inDay / 3600), static_cast<int>(inDay / 60 % 60),
                  static_cast<int>(inDay % 60));
    return text;
}

std::optional<Seconds> parseUtc(std::string_view t) {
    // Exactly "YYYY-MM-DDTHH:MM:SSZ".
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    const auto num = [&](std::size_t at, std::size_t len) -> std::optional<int> {
        int v = 0;
        const auto [end, ec] = std::from_chars(t.data() + at, t.data() + at + len, v);
        // from_chars stops at the first character that does not fit, so "1x" would pass as 1
        // without the check on `end`.
        if (ec != std::errc() || end != t.data() + at + len) return std::nullopt;
        return v;
    };
    const auto y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2),
               s = num(17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 ||
        *mi > 59 || *s > 59)
        return std::nullopt;
    return daysFromCivil(*y, static_cast<unsigned>(*mo), static_cast<unsigned>(*d)) *
               secondsPerDay +
           *h * 3600 + *mi * 60 + *s;
}

std::string spanText(Seconds span) {
    const auto plural = [](Seconds n, const char* one, const char* many) {
        return std::to_string(n) + ' ' + (n == 1 ? one : many);
    };
    // The unit is picked before rounding: 10 seconds give "1 min", 90 give "2 min" and 3599 give
    // "60 min".
    if (span < 3600) return plural(std::max<Seconds>(1, (span + 30) / 60), "min", "min");
    if (span < secondsPerDay) return plural((span + 1800) / 3600, "hour", "hours");
    const Seconds days = (span + secondsPerDay / 2) / secondsPerDay;
    if (days < 60) return plural(days, "day", "days");
    // The limits make the larger units start at two: 60 days give "2 months", 729 give "24 months"
    // and 730 give "2 years".
    if (days < 730) return plural((days + 15) / 30, "month", "months");
    return plural((days + 182) / 365, "year", "years");
}

} // namespace qb::words
