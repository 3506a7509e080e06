// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scrambled world files.  The four record files (items, rooms, command lines,
// before-lines) may be stored scrambled: their header line then reads
// "encrypted" and every later line is scrambled byte by byte.
//
// Each byte is shifted by an amount that starts at kScrambleLow for the first
// byte of every line and moves by kScrambleStep after each byte: up to
// kScrambleHigh, then down to kScrambleLow, then up again (3, 5, 7, 9, 7, 5,
// 3, 5, ...).  Scrambling adds the shift, descrambling subtracts it, both
// modulo 256.  The largest shift is kept below 10 so that no printable byte
// is ever scrambled into a line end (255 + 9 wraps to 8); a plain line that
// holds a control character is refused by the scrambler for the same reason.
#include <string>
#include <string_view>

namespace qb {

constexpr int kScrambleLow = 3;
constexpr int kScrambleStep = 2;
constexpr int kScrambleHigh = 9;

std::string descrambleLine(std::string_view line);
std::string scrambleLine(std::string_view line);

// True when a header line asks for descrambling ("encrypted", any case).
bool isScrambledHeader(std::string_view header);

} // namespace qb
