// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM and SIGHUP (the session ends, the terminal goes, the system shuts
// down) as a byte on a pipe.  The handler does nothing but write the
// signal's number to the pipe, which is safe at any moment; the program
// reads the pipe in its normal flow, keeps the game there, and then ends as
// the signal would have ended it (endAsSignalled).
namespace qb {

// Installs the handlers (again: a later call replaces handlers installed in
// between) and answers the pipe's read end, or -1 when no pipe could be
// made.  A signal the program was started with ignored stays ignored.
int watchEndSignals();

// The signal's own default action: the program ends with it.
[[noreturn]] void endAsSignalled(int signal);

} // namespace qb
