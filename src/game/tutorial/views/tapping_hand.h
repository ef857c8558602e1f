#pragma once

#include <array>

#include "game/prelude.h"

namespace QovGameLogic {

/// A hand that taps again and again, on real time, with its fingertip on the node's own position. It catches no
/// touches. `phase` is the share of a tap that it starts ahead by.
Node& AddTappingHand(Node& parent, const Placement& placement, float phase = 0);

/// The ring that spreads from such a hand's fingertip as it touches: its radius as laid out, and as far as it reaches
/// once it has spread, in the hand's own points.
inline constexpr float TouchRingRadius = 75;
[[nodiscard]] float TouchRingReach(float radius);
/// The radius of a ring that reaches that far once it has spread.
[[nodiscard]] float TouchRingFitting(float reach);
/// Draws the hand's ring that much smaller or larger, to keep it off what lies beside the point that it touches.
void SetTouchRingRadius(Node& tappingHand, float radius);

/// The box that the picture of such a hand fills as its fingertip touches `point`, its sizes taken `scale` times, the
/// hand turned upside down or not.
[[nodiscard]] Bounds2 TouchingHandBox(Vec2 point, float scale, bool upsideDown);
/// What the finger and the palm of that hand's picture fill as its fingertip touches, wherever the tap has brought it.
[[nodiscard]] std::array<Bounds2, 2> TouchingInk(const Node& picture);

} // namespace QovGameLogic
