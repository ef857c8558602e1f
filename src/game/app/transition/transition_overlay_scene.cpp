#include "game/app/transition/transition_overlay.h"

#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

constexpr float StripeWidth = 70;

/// A leaning sheet with two stripes at each edge, all of which lie off the screen while it covers it.
void PaintSheet(Painter& painter, Vec2 size, float position) {
    const float lean = size.y * kit::Lean;
    const float travel = size.x + 2 * lean + 4 * StripeWidth;
    const auto band = [&](float reach, const Fill& fill) {
        painter.Box(Area::Of(size).Inset(-lean / 2 - reach, -4), {.fill = fill, .skew = kit::Lean});
    };
    painter.Save();
    // Squared, so that it brakes as it arrives and gathers speed as it leaves.
    painter.Translate({position * std::abs(position) * travel, 0});
    band(2 * StripeWidth, kit::Volt);
    band(StripeWidth, kit::Pink);
    band(4, {kit::PanelColor, kit::Night, kit::Ink});

    const auto now = static_cast<float>(Time::RealNow());
    const Vec2 middle = size / 2.0f;
    const float height = std::abs(std::sin(now * 5));
    painter.Glow(middle, 620, kit::Violet.WithAlpha(0.5f));
    painter.Ellipse(middle + Vec2{0, 150}, Vec2{96, 22} * (1 - 0.4f * height), {.fill = kit::Gloom.WithAlpha(0.6f)});
    kit::art::Ball(painter, middle + Vec2{0, 60 - 210 * height}, 90, now * 240);
    painter.Restore();
}

} // namespace

TransitionOverlay& AddTransitionOverlay(Node& parent) {
    const WakeBarrier barrier;
    Node& root = parent.AddChild("Transition");
    root.SetActive(false);
    AddCanvas(root, kit::Order::Cover + 1);
    const Ref<TransitionOverlay> overlay = root.Add<TransitionOverlay>();
    const auto paint = [overlay](Painter& painter, Vec2 size) { PaintSheet(painter, size, overlay->Position()); };
    kit::Sketch(root, "Sheet", Place::Fill(), paint).catchesTouches = true;
    return *overlay;
}

} // namespace QovGameLogic
