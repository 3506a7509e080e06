// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/end_signals.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace qb {

namespace {

// Turns SIGTERM and SIGHUP into bytes on a pipe that is made once and kept in pipeEnds, which the
// handler and watchEndSignals share.
int pipeEnds[2] = {-1, -1};

extern "C" void noteEndSignal(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe means the signal is noted already.
    (void)!::write(pipeEnds[1], &byte, 1);
}

} // namespace

int watchEndSignals() {
    if (pipeEnds[0] < 0) {
        if (::pipe(pipeEnds) != 0) return -1;
        for (int end : pipeEnds)
            ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    }
    // Handlers go in only after the pipe exists, so noteEndSignal has a valid end to write to.
    for (int signal : {SIGTERM, SIGHUP}) {
        struct sigaction old {};
        ::sigaction(signal, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = noteEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
    return pipeEnds[0];
}

void endAsSignalled(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Reached only if raise returns, for example while the signal is blocked; SIGTERM then gives
    // exit code 143.
    std::_Exit(128 + signal);
}

} // namespace qb
