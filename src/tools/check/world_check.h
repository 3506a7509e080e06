// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world checker: reads a world directory (the folder that holds
// "Quillbrook\data") and reports what the file formats forbid or make
// fragile, each finding with the file and, where there is one, the line.
#include <filesystem>
#include <string>
#include <vector>

namespace qb::check {

struct Finding {
    enum class Severity { Error, Warning };
    Severity severity = Severity::Error;
    std::string file; // the system's name, e.g. "Quillbrook\data\rooms.dat"
    int line = 0;     // 1-based line of the file; 0 when no line applies
    std::string message;

    // "Quillbrook\data\rooms.dat:12: error: ..."
    std::string text() const;
};

std::vector<Finding> checkWorld(const std::filesystem::path& root);

bool hasErrors(const std::vector<Finding>& findings);

} // namespace qb::check
