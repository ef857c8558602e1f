#pragma once

#include "game/prelude.h"

#include "protocol/player_progression.h"

namespace QovGameLogic {

using protocol::PlayerProgression;

/// The rows of the level table in their order; none when it is not a list of rows.
[[nodiscard]] inline std::vector<PlayerProgression> GetPlayerProgressionList(const Json& jsonList) {
    return TryFromJson<std::vector<PlayerProgression>>(jsonList).value_or(std::vector<PlayerProgression>());
}

} // namespace QovGameLogic
