// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/numbers.h"

#include <climits>
#include <cmath>

namespace qb {

int parseNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Whole part and fraction are gathered as exact integers as far as they
    // matter: the whole part saturates, the fraction only decides rounding.
    long double whole = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (whole < 1e12L) whole = whole * 10 + (text[i] - '0');
        digits = true;
        ++i;
    }
    // Rounding needs only to know whether the fraction is below, at or above
    // one half.
    int halfCompare = -1; // -1 below, 0 exactly half, 1 above
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        std::string_view fraction = text.substr(start, i - start);
        if (!fraction.empty()) digits = true;
        if (!fraction.empty()) {
            if (fraction[0] > '5') {
                halfCompare = 1;
            } else if (fraction[0] == '5') {
                halfCompare = 0;
                for (std::size_t k = 1; k < fraction.size(); ++k)
                    if (fraction[k] != '0') halfCompare = 1;
            }
        }
    }
    if (!digits) return 0;
    long double rounded = whole;
    if (halfCompare == 1 || (halfCompare == 0 && std::fmod(whole, 2.0L) != 0)) rounded += 1;
    if (negative) rounded = -rounded;
    if (rounded > INT_MAX) return INT_MAX;
    if (rounded < INT_MIN) return INT_MIN;
    return static_cast<int>(rounded);
}

int addWithinField(int value, long long amount) {
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(sum < kFieldMin ? kFieldMin : sum > kFieldMax ? kFieldMax : sum);
}

std::string formatNumber(long long value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

} // namespace qb
