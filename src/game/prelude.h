#pragma once

// The engine's vocabulary, as every file of the game uses it. This header is precompiled: a change to anything it
// includes rebuilds the whole game.

#include "base/date_time.h"
#include "base/enum.h"
#include "base/json.h"
#include "base/log.h"
#include "base/process_state.h"
#include "base/random.h"
#include "base/record.h"
#include "base/text.h"
#include "base/wall_clock.h"
#include "engine/core/application.h"
#include "engine/core/screen_shape.h"
#include "engine/input/input.h"
#include "engine/scene/look_up.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace QovGameLogic {
using namespace nd;
} // namespace QovGameLogic
