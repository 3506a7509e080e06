// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/speaker.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Feeds lines of text to a speech process through a pipe. start() spawns the process with the
// pipe's read end as its standard input, say() writes to the other end, and stop() closes that end
// and waits for the process. fd_ and child_ are set together only after a successful spawn and
// reset together in stop(), which start(), the destructor and a failed write all call.
extern char** environ;

namespace qb::text {

Speaker::~Speaker() {
    stop();
}

bool Speaker::start(int wordsPerMinute) {
    stop();
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // A speaker that has ended must not end the game with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    // If the child kept its own copy of the write end, it would never see the end of its input,
    // and the wait in stop() would not return.
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string rate = std::to_string(std::clamp(wordsPerMinute, 80, 400));
    std::string name = program, voiceOption = "-v", voice = "en-us", rateOption = "-s";
    char* argv[] = {name.data(),       voiceOption.data(), voice.data(),
                    rateOption.data(), rate.data(),        nullptr};
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
        ::close(fds[1]);
        return false;
    }
    fd_ = fds[1];
    child_ = pid;
    return true;
}

bool Speaker::say(std::string_view text) {
    if (fd_ < 0) return false;
    std::string line(text);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    const std::size_t first = line.find_first_not_of(' ');
    // Blank text counts as success, and nothing is written.
    if (first == std::string::npos) return true;
    // The one newline ends the line for the reader: " go\nnorth " is sent as "go north" and a
    // newline.
    line = line.substr(first, line.find_last_not_of(' ') - first + 1) + '\n';
    std::size_t done = 0;
    while (done < line.size()) {
        // A pipe may take only part of the line, so the loop goes on from the bytes already done.
        const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            stop();
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void Speaker::stop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (child_ > 0) {
        // Closing its input lets espeak-ng finish the line it speaks and end.
        int status = 0;
        ::waitpid(child_, &status, 0);
    }
    child_ = -1;
}

} // namespace qb::text
