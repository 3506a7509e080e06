// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty folder for one test, named after the running test so that
// test programs run in parallel never share one.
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

} // namespace qb::testing
