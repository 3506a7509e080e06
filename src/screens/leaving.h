// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways of leaving the program that pass by its screens: the frame
// window closed (by the window manager, Alt+F4), the application asked to
// quit (the session ends), SIGTERM and SIGHUP.  Each keeps the running game
// in the autosave first (FrmGameEnvironment::keepGame); the signals are
// taken from a pipe between events, never in the middle of a turn.
namespace qb {

class Shell;

// Watches for the shell's lifetime.
void keepGameOnLeaving(Shell& shell);

} // namespace qb
