// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers in world records that end up in the game's 16-bit fields: an
// item's "loc:", and in command and before-lines "sco:", the rooms of "mit:",
// "mmi:" and "mal:" and every number of a "chg:" list.  A value outside
// -32768..32767 is a data error naming the file and line, found when the
// world is loaded.
#include "model/world_loader.h"

#include <vector>

namespace qb {

void checkItemNumbers(const std::vector<TableLine>& items, const char* file);
void checkScriptNumbers(const std::vector<TableLine>& lines, const char* file);

} // namespace qb
