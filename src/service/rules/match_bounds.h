#pragma once

#include <span>

#include "service/rules/rival_runs.h"

/// What one real match can score, by the game's own rules: every hit Perfect on the longest streak. The service takes
/// no reported score above it, because it sees none of the matches.
namespace nd::service {

/// These tricks, each at its card level.
[[nodiscard]] int HighestScore(const GameData& data, const Deck& deck);

/// What a recorded run of these tricks is worth, as the game works out the score to beat from its grades.
[[nodiscard]] int ScoreRecordedRun(const GameData& data, const Deck& deck, std::span<const int> grades);

/// The best that one of this player's matches can score now, in any mode that they can play: their deck and a summoned
/// star's trick and mini-game, with every card at the level of their best one, as a level-up challenge plays them; a
/// champion challenge; or the run of a live tournament that they are in.
[[nodiscard]] int HighestMatchScore(const Player& player);

/// The most that one champion challenge open to this player can score. The map keeps its stars on the device, so a
/// stage counts as open when the player's champion total could hold the stars that it asks for.
[[nodiscard]] int HighestChampionScore(const Player& player);
/// The most that all champion challenges can score together: a champion total is the sum of the best in each.
[[nodiscard]] int HighestChampionTotal(const GameData& data);

} // namespace nd::service
