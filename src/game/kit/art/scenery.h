#pragma once

#include "game/prelude.h"

#include "engine/paint/painter.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

/// What fills a screen behind its widgets.
enum class Backdrop {
    /// Nothing: the 3D scene or the screen below shows, and takes the touches.
    None,
    /// Violet with slanted stripes.
    Menu,
    /// Dusk over the city.
    Skyline,
    /// Turning rays over rooftops, for results.
    Celebration,
    /// Turning rays around a glow, for a prize.
    Reveal,
    /// Darkens what lies below.
    Scrim,
};

/// Scenery has no outline. The same seed always gives the same picture.
namespace art {

/// Houses that stand on the area's bottom edge, from `lowest` of its height up to all of it.
void City(Painter& painter, Area area, float lowest, const Fill& walls, Color windows, int seed);
void Cloud(Painter& painter, Vec2 corner, float scale, Color color);
void NightStars(Painter& painter, Area area, int count, int seed);
/// Rays that turn with real time.
void TurningRays(Painter& painter, Vec2 centre, float radius, const Fill& fill, int count = 14);
/// Scraps of paper that flutter down through the area without end.
void Confetti(Painter& painter, Area area, int count);
/// Glints that come and go.
void Sparkles(Painter& painter, Area area, int count, Color color = White);
void Scenery(Painter& painter, Vec2 size, Backdrop backdrop);

} // namespace art
} // namespace QovGameLogic::kit
