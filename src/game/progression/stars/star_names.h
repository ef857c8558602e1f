#pragma once

#include "game/prelude.h"

#include "game/data/constants.h"

namespace QovGameLogic {

/// What the player reads; empty for what is no playable star.
[[nodiscard]] inline std::string DisplayNameOf(ActorList star) {
    const auto entry = Constants::ACTOR_TO_STRING.find(star);
    return entry == Constants::ACTOR_TO_STRING.end() ? std::string{} : entry->second;
}

} // namespace QovGameLogic
