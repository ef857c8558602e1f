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
/// Where a slot stands on this screen: a taller one lowers the roofs, the first the most, so that the road reaches
/// down to the play panel as on the drawn shape, and its towers stand further apart, rather than leave a band of bare
/// walls above the panel.
[[nodiscard]] Vec2 Slot(std::size_t index);

/// One tower for each look, and the dotted path between them.
void Paint(Painter& painter, const std::vector<Look>& towers);
/// The haze that turns any location's picture into the dusk behind them.
void PaintDusk(Painter& painter, Vec2 size);

} // namespace Rooftops

} // namespace QovGameLogic
