#pragma once

#include "game/prelude.h"

#include "engine/paint/painter.h"

namespace QovGameLogic {

/// The towers that a stage's challenges stand on. Points are on the screen, from its top left.
namespace Rooftops {

enum class Look { Locked, Next, Won };

/// The middle of each roof, from the first challenge up. The first stands high enough that its disc, stepped down to
/// the roof's edge, clears the play panel at the foot of the page.
inline constexpr std::array<Vec2, 5> Slots{{{310, 1420}, {790, 1240}, {260, 1025}, {830, 845}, {490, 660}}};

/// One tower for each look, and the dotted path between them.
void Paint(Painter& painter, const std::vector<Look>& towers);
/// The haze that turns any location's picture into the dusk behind them.
void PaintDusk(Painter& painter, Vec2 size);

} // namespace Rooftops

} // namespace QovGameLogic
