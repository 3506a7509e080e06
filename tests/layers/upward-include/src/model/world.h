#pragma once
#include "common/text.h"
#include "language/parser_state.h"
