// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace qb::fuzz {
namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path folder;
    ~Scratch() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

} // namespace

fs::path privateCopy(std::string_view source) {
    static Scratch scratch;
    if (scratch.folder.empty()) {
        scratch.folder =
            fs::temp_directory_path() / ("quillbrook-fuzz-" + std::to_string(::getpid()));
        // A process that aborted leaves its folder behind, and a later one can get the same
        // process id, so old copies are cleared first.
        fs::remove_all(scratch.folder);
        fs::create_directories(scratch.folder);
    }
    const fs::path target = scratch.folder / fs::path(source).filename();
    // Copied only on the first call for this folder name; later calls get the same folder with
    // whatever was written there since.
    if (!fs::exists(target))
        fs::copy(fs::path(QUILLBROOK_SOURCE_DIR) / source, target, fs::copy_options::recursive);
    return target;
}

std::vector<std::string> pieces(std::string_view input, char separator, std::size_t limit,
                                std::size_t width) {
    std::vector<std::string> out;
    // "a\n\nb" gives "a", "" and "b", but "a\n" gives only "a", as nothing is left after its
    // separator.
    while (!input.empty() && out.size() < limit) {
        const std::size_t end = input.find(separator);
        std::string_view piece = input.substr(0, end);
        // Bytes past the width are dropped, not carried into the next piece.
        out.emplace_back(piece.substr(0, width));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return out;
}

void fail(const std::string& what) {
    std::fprintf(stderr, "property failed: %s\n", what.c_str());
    std::abort();
}

} // namespace qb::fuzz
