// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The victory screen as text: the victory story and a fresh victory code
// (three numbers from 0 to 8 and their sum between the fixed pieces).
#include "language/random_source.h"

#include <string>

namespace qb::text {

// Plain lines (Windows-1250), paragraphs separated by line ends.
std::string plainVictoryText(RandomSource& random);

} // namespace qb::text
