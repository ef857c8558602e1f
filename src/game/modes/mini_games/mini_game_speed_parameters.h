#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

/// The tuning of the speed and skill mini-games. Times are in seconds, and speeds scale the star's clip.
struct MiniGameSpeedParameters {
    float movementDuration = 10;
    std::string animationName = "Special_ATW_speed";
    std::string failAnim = "Kickout";
    /// The longest pause between scoring inputs that keeps the speed.
    float timeToFail = 0.5f;
    float maxSpeed = 1.5f;
    /// For each scoring input.
    float incrementSpeed = 0.15f;
    /// A pause makes the star stumble, instead of only slowing down.
    bool enableFailState = false;
};

} // namespace QovGameLogic
