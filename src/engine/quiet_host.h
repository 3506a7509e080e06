// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host that shows nothing and opens nothing: for programs and tests that
// look at the game itself, not at its screens.  It remembers the critical
// error's message.
#include "engine/game_host.h"

#include <string>

namespace qb {

class QuietHost : public GameHost {
  public:
    void criticalError(std::string_view message) override {
        critical = true;
        criticalMessage = message;
    }

    bool critical = false;
    std::string criticalMessage;
};

} // namespace qb
