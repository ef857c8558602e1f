#pragma once

#include "game/prelude.h"

#include "game/characters/joints_on_screen.h"

/// What a player would see as wrong with the figures behind the results or in a mini-game: one of them cut by the
/// screen's edge, or standing wholly off it behind the results.
namespace QovGameLogic::driving::FigureFaults {

/// Where a figure shows on the screen, in points from the bottom left: each of its joints with the flesh and the
/// outline round it.
[[nodiscard]] Bounds2 OutlineOnScreen(const Node& figure);

/// One line for each figure of the match that the screen's edge cuts while the results are open and their camera
/// stands still, or while a mini-game is played. Behind the results one wholly off the screen is a fault too, but for
/// the figure that the match's close view leaves out of sight until the camera backs away; and once it has, a figure's
/// shoes or the ball under the score panel. A prize's token or the winner's star over a figure where the columns do
/// not hide it is a fault at any time. Empty elsewhere.
[[nodiscard]] std::vector<std::string> Find();

/// As `Find`, only while a mini-game is played: what `watch match` looks for in every frame.
[[nodiscard]] std::vector<std::string> FindInMiniGame();

} // namespace QovGameLogic::driving::FigureFaults
