// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lowest layer: includes nothing of the project.
#include <string>
