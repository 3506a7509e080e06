// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/text.h"
#include "language/parser_state.h"
