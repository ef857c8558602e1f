#pragma once

#include "service/frame/player.h"

/// Generated rivals play by the game's own scoring, so that their runs can be replayed and fairly beaten.
namespace nd::service {

struct Deck {
    std::vector<int> tricks;
    /// The card level of each trick.
    std::vector<int> levels;
};

struct RivalRun {
    /// One for each movement.
    std::vector<int> grades;
    int score = 0;
};

/// `skill` runs from 0, who drops the ball often, to 1, who is mostly perfect.
[[nodiscard]] RivalRun PlayRun(const GameData& data, const Deck& deck, float skill, Random& random);

/// Different tricks, none a star's, that bags give up to that player level.
[[nodiscard]] std::vector<int> DrawTricks(const GameData& data, int playerLevel, int count, Random& random);

/// The player's own cards of these tricks; one that is not owned counts as level 1.
[[nodiscard]] Deck AtOwnLevels(const Player& player, std::vector<int> tricks);

} // namespace nd::service
