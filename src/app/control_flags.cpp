// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_flags.h"

#include "common/numbers.h"
#include "common/text.h"

namespace qb {

// Builds the one shared flag set on first use and leaves case and number rules for its text flags
// to the common helpers.
ControlFlags& frmControl() {
    static ControlFlags flags;
    return flags;
}

bool flagIs(const std::string& flag, std::string_view value) {
    return equalsNoCase(flag, value);
}

int flagNumber(const std::string& flag) {
    return parseNumber(flag);
}

} // namespace qb
