// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/scramble.h"

#include "common/text.h"

namespace qb {
namespace {

// Shifts every byte of one line by an amount that runs up and down between two bounds, added or
// subtracted by the direction. Both public functions take this same walk from the first byte of a
// line, so one undoes the other only on whole lines.
std::string shiftLine(std::string_view line, int direction) {
    std::string out(line);
    int shift = kScrambleLow;
    int step = kScrambleStep;
    for (char& c : out) {
        // The 256 keeps the sum from going below zero before the mask: byte 1 less 3 gives 254.
        c = static_cast<char>((static_cast<unsigned char>(c) + direction * shift + 256) & 0xFF);
        // Turns before a bound is passed: at 9 the next would be 11, so the step becomes -2 and
        // the shift 7.
        if (shift + step > kScrambleHigh || shift + step < kScrambleLow) step = -step;
        shift += step;
    }
    return out;
}

} // namespace

std::string descrambleLine(std::string_view line) {
    return shiftLine(line, -1);
}
std::string scrambleLine(std::string_view line) {
    return shiftLine(line, +1);
}

bool isScrambledHeader(std::string_view header) {
    return equalsNoCase(header, "encrypted");
}

} // namespace qb
