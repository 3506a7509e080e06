// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty folder for one test, named after the running test so that
// test programs run in parallel never share one; and a world copied into one.
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace qb::testing {

inline std::filesystem::path freshScratchDir(const std::string& prefix) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                                  info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A private copy of a world folder ("world", "tests/fixtures/mini-world";
// a relative path is taken below the source tree) in a fresh scratch folder.
inline std::filesystem::path scratchCopyOfWorld(const std::filesystem::path& world,
                                                const std::string& prefix) {
    const std::filesystem::path source =
        world.is_absolute() ? world : std::filesystem::path(QUILLBROOK_SOURCE_DIR) / world;
    const std::filesystem::path dir = freshScratchDir(prefix);
    std::filesystem::copy(source, dir, std::filesystem::copy_options::recursive);
    return dir;
}

} // namespace qb::testing
