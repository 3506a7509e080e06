// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/log_file.h"

#include "common/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {

LogFile::LogFile(std::filesystem::path root, std::string name)
    : root_(std::move(root)), name_(std::move(name)) {}

// Flushing comes first because flush() may open the file; after close() it would leave a new
// descriptor open.
LogFile::~LogFile() {
    flush();
    close();
}

void LogFile::add(std::string_view line) {
    pending_.append(line);
    pending_.append("\r\n");
}

bool LogFile::open() {
    if (fd_ >= 0) {
        // Deleted (or moved away) since it was opened: make it anew.
        struct stat info {};
        // An unlinked file still takes writes through its descriptor; only a link count of 0 shows
        // it.
        if (::fstat(fd_, &info) == 0 && info.st_nlink > 0) return true;
        close();
    }
    if (!path_) path_ = resolvePath(root_, name_);
    if (!path_) return false;
    fd_ = ::open(path_->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return fd_ >= 0;
}

void LogFile::close() {
    if (fd_ >= 0) ::close(fd_);
    // With -1 a second close() does nothing.
    fd_ = -1;
}

void LogFile::flush() {
    if (pending_.empty()) return;
    if (open()) {
        std::size_t done = 0;
        while (done < pending_.size()) {
            const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
            if (n <= 0) {
                close();
                break;
            }
            // A write may be partial: 60 of 100 bytes taken leaves 40, sent from offset 60.
            done += static_cast<std::size_t>(n);
        }
    }
    // Cleared after a failure too, so pending text cannot pile up.
    pending_.clear();
}

} // namespace qb
