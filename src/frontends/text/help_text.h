// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tip of the day and the help pages for the terminal front-end: the same
// tips, settings file and page files as the Qt program's windows.
#include "common/rtf_reader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb::text {

// Opens the tip of the day as the tips window does (the next tip, remembered
// in ini.dat) and gives it as UTF-8 lines: the counter, the English tip, the
// Czech tip.
std::string nextTipText(const std::filesystem::path& root);

// The help pages by a short name: "credits", "students", "studenty", "play",
// "hrat", "marrowell" (or the tab's caption, without regard to case, blanks or
// accents; or its number 1..6).  An empty name is "play".  Nothing when no
// page has that name.
struct HelpPage {
    std::string caption; // UTF-8
    std::string file;    // the system's name of the page file
};
std::optional<HelpPage> findHelpPage(std::string_view name);
// "credits, students, studenty, play, hrat, marrowell"
std::string helpPageNames();

// The page as text: bold runs in bold on a terminal (`styled`), one line a
// paragraph.  A missing page file gives a line that says so.
std::string helpPageText(const std::filesystem::path& root, const HelpPage& page, bool styled);

} // namespace qb::text
