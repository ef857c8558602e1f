#pragma once

#include "game/prelude.h"

#include "game/match/match_types.h"
#include "game/tricks/data/trick_types.h"

namespace QovGameLogic {

/// A movement as the designers edit it.
struct MovementSO {
    std::string animationName;
    std::string name;
    MovementType type = MovementType::Juggle;
    BodyPartName bodyPart = BodyPartName::Head;
    MovementSide movementSide = MovementSide::Left;
    int heightInfluence = 0;
    float movementDuration = 0;
    float feedbackScale = 0;
    float equilibrium = 0;
    float perturbation = 0;
    int sliderSize = 0;
    float initialStallTimer = 0;
    float secondaryStallTimer = 0;
    float hintTime = 0;
    std::vector<int> swipeDirection;
    int id = 0;
    std::string fileName;

    ND_FIELDS(animationName, name, type, bodyPart, movementSide, heightInfluence, movementDuration, feedbackScale,
              equilibrium, perturbation, sliderSize, initialStallTimer, secondaryStallTimer, hintTime, swipeDirection,
              id, fileName)
};

} // namespace QovGameLogic
