// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/learner_help_setting.h"

#include "app/registry.h"

namespace qb {

namespace {

// Loads and stores a single on/off setting; reading and writing both take the entry's names from
// one helper, so they cannot drift apart.
Registry learnerHelpKey() {
    Registry reg;
    reg.Appname = "Quillbrook";
    reg.Section = "Options";
    reg.Key = "LearnerHelp";
    return reg;
}

} // namespace

bool learnerHelpWanted() {
    Registry reg = learnerHelpKey();
    reg.RegGet();
    // Case is ignored, so "off" counts as well as the "Off" written below.
    return reg.Setting.compare("Off", Qt::CaseInsensitive) != 0;
}

void setLearnerHelpWanted(bool on) {
    Registry reg = learnerHelpKey();
    reg.Setting = on ? "On" : "Off";
    reg.RegSave();
}

} // namespace qb
