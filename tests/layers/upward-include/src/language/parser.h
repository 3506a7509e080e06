// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/game_host.h"
#include "model/world.h"
