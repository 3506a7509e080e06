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

// A number as the program writes it for display and into the state file: one
// blank in front when it is not negative (" 35", "-2").
std::string formatNumber(long long value);

} // namespace qb
