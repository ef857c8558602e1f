#include "game/tutorial/views/tapping_hand.h"

#include "engine/animation/animator.h"
#include "game/kit/kit.h"
#include "game/tutorial/views/pointing_hand.h"

namespace QovGameLogic {

Node& AddTappingHand(Node& parent, const Placement& placement, float phase) {
    constexpr float TapSeconds = 0.9f;
    constexpr float Touch = 0.3f;
    constexpr Vec2 Down{22, -74};
    constexpr Vec2 Lifted{44, -120};

    Node& root = parent.AddChild("TappingHand", placement);
    auto& ripple = root.AddChild("Ripple", Place::Centre(150, 150))
                       .Add<Shape>(ShapeStyle{
                           .fill = kit::White.WithAlpha(0.25f), .radius = 75, .border = 9, .borderColor = kit::White});
    Node& hand = kit::Icon(root, {.name = "Hand", .place = Place::Centre(160, 160), .emoji = "👆"}).node();
    hand.Add<PointingHand>();

    auto& animator = root.Add<Animator>();
    animator.unscaledTime = true;
    animator.AddKeyed("Tap", TapSeconds)
        .Anchored(hand, {{0, Lifted}, {Touch, Down, Ease::InQuad}, {Touch + 0.15f, Down}, {TapSeconds, Lifted}})
        .Scale(ripple.node(), {{0, Vec3{0}}, {Touch, Vec3{0}}, {TapSeconds, Vec3{1.2f}, Ease::OutCubic}})
        .Value(&ripple, {{Touch, 1}, {TapSeconds, 0}}, [&ripple](float alpha) { ripple.color.a = alpha; })
        .Loop();
    animator.Play("Tap", 0, phase);
    return root;
}

} // namespace QovGameLogic
