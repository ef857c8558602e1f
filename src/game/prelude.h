#pragma once

// The engine's vocabulary, as every file of the game uses it. This header is precompiled: a change to anything it
// includes rebuilds the whole game.

#include "base/log.h"

namespace QovGameLogic {
using namespace nd;
} // namespace QovGameLogic
