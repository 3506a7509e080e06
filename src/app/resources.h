// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in pictures are compiled into the program's library; this makes
// sure they are registered before the first screen looks one up.
namespace qb {
void initResources();
}
