#pragma once

#include <span>

#include "service/rules/rival_runs.h"

/// What one real match can score, by the game's own rules: every hit Perfect on the longest streak; and how soon it can
/// end, by the game's throws. The service takes no reported score above the one, nor a result sooner than the other,
/// because it sees none of the matches.
namespace nd::service {

/// These tricks, each at its card level.
[[nodiscard]] int HighestScore(const GameData& data, const Deck& deck);

/// What a recorded run of these tricks is worth, as the game works out the score to beat from its grades.
[[nodiscard]] int ScoreRecordedRun(const GameData& data, const Deck& deck, std::span<const int> grades);

/// The best that one of this player's matches can score now, in any mode that they can play: their deck and a summoned
/// star's trick and mini-game, with every card at the level of their best one, as a level-up challenge plays them; a
/// champion challenge; or the run of a live tournament that they are in.
[[nodiscard]] int HighestMatchScore(const Player& player);
/// The best that a match of the player's own deck can score, with a summoned star's trick and mini-game.
[[nodiscard]] int HighestDeckScore(const Player& player);
/// The best that this player can score with these tricks, as an answer to a challenge plays the challenger's: at the
/// level of their best card, with a summoned star's trick and mini-game.
[[nodiscard]] int HighestScoreWith(const Player& player, std::span<const int> tricks);

/// The most that one champion challenge open to this player can score. The map keeps its stars on the device, so a
/// stage counts as open when the player's champion total could hold the stars that it asks for.
[[nodiscard]] int HighestChampionScore(const Player& player);
/// The most that all champion challenges can score together: a champion total is the sum of the best in each.
[[nodiscard]] int HighestChampionTotal(const GameData& data);

/// The least time, in milliseconds, that a match of the player's own deck takes.
[[nodiscard]] int ShortestDeckMatch(const Player& player);
/// The least time that a champion challenge open to this player takes.
[[nodiscard]] int ShortestChampionMatch(const Player& player);
/// The least time that any match open to this player takes: their deck, a packaged rival's tricks, a champion
/// challenge, or a live tournament that they are in.
[[nodiscard]] int ShortestMatch(const Player& player);

} // namespace nd::service
