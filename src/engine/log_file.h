// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's log ("Quillbrook\data\log.txt"): every typed line and every
// reply, appended with CR LF, never read.
//
// The file is opened once, for appending, the first time there is something
// to write, and stays open; its name is resolved below the root at that time
// (again only while it cannot be).  Lines are collected and written out by
// flush(), which the game calls at the end of every call into it, so the
// file holds every line of a call when the call returns.  A write that fails
// closes the file and the next flush opens it again; a file deleted while
// the game runs is made anew at the next flush.  Lines that cannot be
// written are lost: the log is the only thing that loses them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class LogFile {
  public:
    LogFile(std::filesystem::path root, std::string name);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Adds one line; the line end is added here.
    void add(std::string_view line);
    // Writes the lines added since the last flush.
    void flush();

  private:
    bool open();
    void close();

    std::filesystem::path root_;
    std::string name_;
    std::optional<std::filesystem::path> path_;
    int fd_ = -1;
    std::string pending_;
};

} // namespace qb
