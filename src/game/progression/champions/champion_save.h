#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The best result in a challenge that the player has won.
struct ChampionSave {
    /// Only recorded: a save belongs to its challenge by `TrickId`.
    std::string Stage;
    int TrickId = 0;
    int Stars = 0;
    int Points = 0;
    ND_FIELDS(Stage, TrickId, Stars, Points)
};

using ChampionSaves = std::vector<ChampionSave>;

/// Null while that challenge has not been won.
[[nodiscard]] inline auto* FindSave(auto& saves, int challengeId) {
    const auto found =
        std::find_if(saves.begin(), saves.end(), [=](const ChampionSave& save) { return save.TrickId == challengeId; });
    return found == saves.end() ? nullptr : &*found;
}

} // namespace QovGameLogic
