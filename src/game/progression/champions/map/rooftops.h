#pragma once

#include "game/prelude.h"

#include "engine/paint/painter.h"

namespace QovGameLogic {

/// The towers that a stage's challenges stand on. Points are on the screen, from its top left.
namespace Rooftops {

enum class Look { Locked, Next, Won };

/// The middle of each roof, from the first challenge up.
inline constexpr std::array<Vec2, 5> Slots{{{310, 1500}, {790, 1320}, {260, 1100}, {830, 920}, {490, 730}}};

/// One tower for each look, and the dotted path between them.
void Paint(Painter& painter, const std::vector<Look>& towers);
/// The haze that turns any location's picture into the dusk behind them.
void PaintDusk(Painter& painter, Vec2 size);

} // namespace Rooftops

} // namespace QovGameLogic
