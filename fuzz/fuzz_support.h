// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the libFuzzer targets: a private copy of a world or data
// set to read and write in, and a host that only records.
#include "engine/quiet_host.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb::fuzz {

// A fresh folder below the temporary directory, made once per process, with
// a copy of `source` (a folder of the source tree, relative to it) in it.
// The folder is removed when the process ends normally.
std::filesystem::path privateCopy(std::string_view source);

// The input cut into pieces at `separator` (the separator is dropped); at
// most `limit` pieces, each at most `width` bytes.
std::vector<std::string> pieces(std::string_view input, char separator, std::size_t limit,
                                std::size_t width);

using QuietHost = qb::QuietHost;

// Stops the process with a message when a property does not hold; libFuzzer
// records the input as a crash.
[[noreturn]] void fail(const std::string& what);
inline void require(bool holds, const char* what) {
    if (!holds) fail(what);
}

} // namespace qb::fuzz
