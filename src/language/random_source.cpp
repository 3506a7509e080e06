// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/random_source.h"

#include <chrono>

namespace qb {

// Draws bounded whole numbers from a Mersenne Twister, seeded by the clock in one class and by the
// caller in the other.
TimeOfDayRandom::TimeOfDayRandom() {
    seedFromTimeOfDay();
}

void TimeOfDayRandom::seedFromTimeOfDay() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits of the microsecond count, which repeat after about 71
    // minutes.
    engine_.seed(static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int TimeOfDayRandom::below(int bound) {
    // A distribution whose upper end is below its lower end is undefined, so small bounds return
    // early.
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

int SeededRandom::below(int bound) {
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

} // namespace qb
