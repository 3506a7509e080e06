#pragma once
#include "engine/game_host.h"
#include "model/world.h"
