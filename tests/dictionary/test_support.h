// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the dictionary tests.
#include "common/text.h"

#include <filesystem>
#include <random>
#include <string>

namespace qb::test {

inline std::filesystem::path fixtureRoot() {
    return QUILLBROOK_DICT_FIXTURE;
}

// Test sources are UTF-8; engine text is Windows-1250.
inline std::string cp(const char* utf8) {
    return fromUtf8(utf8);
}

// A fresh empty folder below the system's temporary folder, removed again
// when the object goes.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("quillbrook-dict-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace qb::test
