/*
 * Builds a looping hand and ring on a node, and does the geometry that goes with them. One keyed
 * clip moves the hand between two offsets and spreads the ring from the moment of touch. The other
 * functions work from the same constants as the clip, so a caller can tell how far the ring
 * spreads or what the picture covers without sampling the animation.
 */
#include "game/tutorial/views/tapping_hand.h"

#include "engine/animation/animator.h"
#include "game/kit/kit.h"
#include "game/tutorial/views/pointing_hand.h"

namespace QovGameLogic {
namespace {

constexpr float HandSize = 160;
/// How much larger than laid out the ring grows as it fades, and how wide its edge is.
constexpr float RingSpread = 1.2f, RingBorder = 9;
/// Where the picture's middle stands from the point that it taps, as the fingertip touches it and once lifted.
constexpr Vec2 Down{22, -74};
constexpr Vec2 Lifted{44, -120};

} // namespace

Node& AddTappingHand(Node& parent, const Placement& placement, float phase) {
    constexpr float TapSeconds = 0.9f;
    constexpr float Touch = 0.3f;

    Node& root = parent.AddChild("TappingHand", placement);
    auto& ripple = root.AddChild("Ripple", Place::Centre(2 * TouchRingRadius, 2 * TouchRingRadius))
                       .Add<Shape>(ShapeStyle{.fill = kit::White.WithAlpha(0.25f),
                                              .radius = TouchRingRadius,
                                              .border = RingBorder,
                                              .borderColor = kit::White});
    Node& hand = kit::Icon(root, {.name = "Hand", .place = Place::Centre(HandSize, HandSize), .emoji = "👆"}).node();
    hand.Add<PointingHand>();

    auto& animator = root.Add<Animator>();
    animator.unscaledTime = true;
    // The hand comes down by 0.3 s, rests until 0.45 s and is lifted again at 0.9 s, where it
    // started, so the loop does not jump.
    animator.AddKeyed("Tap", TapSeconds)
        .Anchored(hand, {{0, Lifted}, {Touch, Down, Ease::InQuad}, {Touch + 0.15f, Down}, {TapSeconds, Lifted}})
        .Scale(ripple.node(), {{0, Vec3{0}}, {Touch, Vec3{0}}, {TapSeconds, Vec3{RingSpread}, Ease::OutCubic}})
        .Value(&ripple, {{Touch, 1}, {TapSeconds, 0}}, [&ripple](float alpha) { ripple.color.a = alpha; })
        .Loop();
    animator.Play("Tap", 0, phase);
    return root;
}

float TouchRingReach(float radius) {
    // Half of the edge counts beyond the spread radius: 75 reaches 75 * 1.2 + 4.5 = 94.5.
    return radius * RingSpread + RingBorder / 2;
}

float TouchRingFitting(float reach) {
    return (reach - RingBorder / 2) / RingSpread;
}

void SetTouchRingRadius(Node& tappingHand, float radius) {
    Node* const ripple = tappingHand.FindChild("Ripple");
    if (!ripple) return;
    // Size and corner radius change together, or the ring would no longer be a circle.
    ripple->SetSize({2 * radius, 2 * radius});
    ripple->Get<Shape>()->style.radius = radius;
}

Bounds2 TouchingHandBox(Vec2 point, float scale, bool upsideDown) {
    const Vec2 middle = point + (upsideDown ? -Down : Down) * scale;
    return {middle - HandSize * scale / 2, middle + HandSize * scale / 2};
}

std::array<Bounds2, 2> TouchingInk(const Node& picture) {
    // The clip moves the picture but not its parent, whose position stays on the tapped point at
    // every phase.
    const Node& hand = *picture.Parent();
    const bool upsideDown = hand.Up().y < 0;
    const float scale = glm::length(Vec3{hand.WorldMatrix()[0]});
    return PointingHand::Ink(TouchingHandBox(Vec2{hand.Position()}, scale, upsideDown), upsideDown);
}

} // namespace QovGameLogic
