// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system names its files with backslashes, relative to the working
// directory ("Quillbrook\data\items.dat").  resolvePath turns such a name
// into a real path below a root folder:
// - "\" and "/" both separate components;
// - a component that does not exist under its exact name is looked up among
//   the folder's entries without regard to case (data sets are authored on
//   systems that ignore case); when nothing matches, the name is kept as it
//   is, so that a file can be created;
// - names are Windows-1250 bytes and are converted to UTF-8 for the file
//   system.
// Nothing outside the root is ever reached: an absolute name, a drive
// letter, a ".." component or a control character gives no path at all.
#include <filesystem>
#include <optional>
#include <string_view>

namespace qb {

std::optional<std::filesystem::path> resolvePath(const std::filesystem::path& root,
                                                 std::string_view name);

// resolvePath for the program's own fixed names: a name that cannot be
// resolved is a programming error and throws DataError.
std::filesystem::path systemPath(const std::filesystem::path& root, std::string_view name);

} // namespace qb
