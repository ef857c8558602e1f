#pragma once

#include "game/prelude.h"

/// What a player would see as wrong with the match's picture as it stands: one part of the HUD over another, or over
/// the ball or the star.
namespace QovGameLogic::driving::MatchFaults {

/// One line for each fault: the closing ring over the combo tag or past the safe area's edge, a grade's burst round the
/// ball over the combo tag, in a mini-game a count of its touches over the star's head or body, the ball over the
/// score, a point of the swipe under the ball, the stall bar over the star's shoes or its end over the balance's
/// groove, the star over the technique mini-game's gauge, a touch button nearer the safe area's edge than the look's
/// margin (or its lit ring past that edge), and a word of the HUD nearer the screen's side than the look's margin.
/// Empty outside a match.
[[nodiscard]] std::vector<std::string> Find();

} // namespace QovGameLogic::driving::MatchFaults
