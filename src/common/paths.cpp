// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/paths.h"

#include "common/data_error.h"
#include "common/text.h"

#include <string>
#include <vector>

namespace qb {
namespace fs = std::filesystem;

// Turns a backslashed name into a path below root: it refuses bad names, splits the rest at
// separators, then descends one component at a time, taking the exact entry, else one that matches
// without regard to case, else the name as given. With only "data" on disk, "DATA\new.dat" becomes
// root/data/new.dat. systemPath turns a refusal into a DataError.
std::optional<fs::path> resolvePath(const fs::path& root, std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name[0] == '\\' || name[0] == '/') return std::nullopt;
    if (name.size() >= 2 && name[1] == ':') return std::nullopt;
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        // The cast matters where char is signed: bytes from 128 up, such as accented letters,
        // would be negative and count as below 32.
        if (static_cast<unsigned char>(c) < 32 || c == 127) return std::nullopt;
        if (c == '\\' || c == '/') {
            parts.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    parts.push_back(current);

    fs::path result = root;
    bool exists = true; // whether `result` is a folder that exists so far
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty() || part == ".") {
            if (i + 1 == parts.size() && part.empty()) return std::nullopt; // "dir\"
            continue;
        }
        if (part == "..") return std::nullopt;
        const std::string utf8 = toUtf8(part);
        fs::path exact = result / utf8;
        std::error_code ec;
        // Once a component is missing there is no folder left to search, so the remaining ones are
        // appended as given.
        if (exists && !fs::exists(exact, ec)) {
            // Look for the component without regard to case.
            const std::string wanted = lowerCase(part);
            bool found = false;
            for (const auto& entry : fs::directory_iterator(result, ec)) {
                if (lowerCase(fromUtf8(entry.path().filename().string())) == wanted) {
                    exact = entry.path();
                    found = true;
                    break;
                }
            }
            if (!found) exists = false;
        }
        result = exact;
    }
    return result;
}

fs::path systemPath(const fs::path& root, std::string_view name) {
    auto path = resolvePath(root, name);
    if (!path) throw DataError(std::string(name), 0, "is not a name inside the game folder");
    return *path;
}

} // namespace qb
