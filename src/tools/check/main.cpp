// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-check: checks a world directory (the folder that holds
// "Quillbrook\data") and prints every finding with its file and line.
// Exit status: 0 when there is no error (warnings allowed), 1 when there are
// errors, 2 for a wrong command line.
#include "common/text.h"
#include "tools/check/world_check.h"

#include <cstring>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    bool quiet = false;
    const char* dir = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-q") == 0 || std::strcmp(argv[i], "--quiet") == 0)
            quiet = true;
        else if (!dir)
            dir = argv[i];
        else
            dir = nullptr, argc = 0;
    }
    if (!dir) {
        std::cerr
            << "usage: quillbrook-check [-q] WORLD-DIRECTORY\n"
               "  WORLD-DIRECTORY holds Quillbrook\\data (for example the demo world's world/)\n";
        return 2;
    }
    if (!std::filesystem::is_directory(dir)) {
        std::cerr << "quillbrook-check: " << dir << " is not a directory\n";
        return 2;
    }
    const auto findings = qb::check::checkWorld(dir);
    int errors = 0;
    int warnings = 0;
    for (const auto& f : findings) {
        (f.severity == qb::check::Finding::Severity::Error ? errors : warnings)++;
        std::cout << qb::toUtf8(f.text()) << '\n';
    }
    if (!quiet || errors || warnings)
        std::cout << errors << " error(s), " << warnings << " warning(s)\n";
    return errors ? 1 : 0;
}
