// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/resources.h"

#include <QtGlobal>

// Wraps Q_INIT_RESOURCE in a global function because the macro cannot be used inside a namespace.
static void initAssets() {
    Q_INIT_RESOURCE(assets);
}

namespace qb {
void initResources() {
    initAssets();
}
} // namespace qb
