// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of learners' misspellings in tests/learner_help ("typed meant
// first|later" a line, UTF-8, "#" lines are comments), read for the
// corrector's precision test and its benchmark.
#include "common/text.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qb::testing {

struct Slip {
    std::string typed; // lower case, Windows-1250 as the game reads it
    std::string meant;
    bool first = false; // typed as the first word of a command
};

inline std::vector<Slip> readSlips(const std::filesystem::path& list) {
    std::vector<Slip> slips;
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string typed, meant, place;
        fields >> typed >> meant >> place;
        slips.push_back({lowerCase(fromUtf8(typed)), meant, place == "first"});
    }
    return slips;
}

} // namespace qb::testing
