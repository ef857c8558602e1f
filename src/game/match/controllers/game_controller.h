#pragma once

#include "game/prelude.h"

#include "game/match/controllers/base_game_controller.h"

namespace QovGameLogic {

/// The controller of an ordinary match.
class GameController final : public BaseGameController {};

} // namespace QovGameLogic
