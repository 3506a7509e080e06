// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number rules shared by every file and message of the system.
#include <string>
#include <string_view>

namespace qb {

// The leading number of a text: leading blanks are skipped, an optional sign,
// digits and a decimal part are read and the rest is ignored; an empty or
// non-numeric text gives 0.  The value is rounded to an integer with halves
// to even ("2.5" -> 2, "3.5" -> 4, "-0.5" -> 0) and saturates at the range of
// int instead of overflowing.
int parseNumber(std::string_view text);

// The range of the system's 16-bit fields: score, room numbers, turns, item
// locations and states, visit states.  A file value outside it is a data
// error; arithmetic on such fields stops at the bounds instead of
// overflowing.
constexpr int kFieldMin = -32768;
constexpr int kFieldMax = 32767;
constexpr bool fitsField(long long value) {
    return value >= kFieldMin && value <= kFieldMax;
}
// value + amount, kept within the range of a 16-bit field.
int addWithinField(int value, long long amount);

// A number as the program writes it for display and into the state file: one
// blank in front when it is not negative (" 35", "-2").
std::string formatNumber(long long value);

} // namespace qb
