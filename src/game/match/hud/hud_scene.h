#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class BallBehaviour;
class GameControllerInspector;
class InputController;

/// Builds everything flat in the match scene, and gives the three components their parts of it.
void BuildHud(Scene& scene, GameControllerInspector& inspector, InputController& input, BallBehaviour& ball);

/// A pointing hand for the lessons, with its fingertip on the node's own position. It starts hidden.
Node& AddPointingHand(Node& parent, std::string name, const Placement& placement);

} // namespace QovGameLogic
