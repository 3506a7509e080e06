// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user switch of the help for near misses (engine/learner_help.h):
// "Quillbrook/Options/LearnerHelp" in the user's registry store, "Off" to
// turn the help off.  Anything else, and no value at all, leaves it on.
namespace qb {

bool learnerHelpWanted();
void setLearnerHelpWanted(bool on);

} // namespace qb
