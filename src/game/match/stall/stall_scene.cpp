#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"
#include "game/match/hud/hud_scene.h"
#include "game/match/stall/fixed_rotation.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr Vec2 BarSize{860, 96};
/// The track reaches this far past the ball's path at each end.
constexpr float Overhang = 30;
/// Seconds.
constexpr float CameraSettles = 0.15f;

void PaintZones(Painter& painter, const StallZones& zones, float side, bool low) {
    const auto place = [side](const StallZone& zone, float height) {
        return Area::Around({zone.Middle() * side, 0}, {zone.Width(), height});
    };
    const Fill dim = kit::Dim.WithAlpha(0.7f);
    painter.Box(place({zones.perfect.Middle(), zones.excelent.to}, 64),
                {.fill = low ? kit::ColorsOf(kit::Tone::Gem).Face() : dim, .radius = 18});
    ShapeStyle perfect = kit::Inked(low ? kit::ColorsOf(kit::Tone::Primary).Face() : Fill{kit::Dim}, 16, 0, 5);
    if (low) perfect.shadow = {kit::Volt, 0, 18};
    painter.Box(place(zones.perfect, 80), perfect);
    if (!low) return;
    painter.Icon("star", {zones.perfect.Middle() * side, 0}, 56, kit::Ink);
    painter.Icon("close", {(zones.minorMiss.Middle() + Overhang / 4) * side, 0}, 42, kit::Pink);
}

void PaintBar(Painter& painter, Vec2 size, const StallController& stall) {
    painter.Translate(size / 2.0f);
    painter.Box(Area::Around({0, 0}, size + Vec2{2 * Overhang, 0}), {.fill = {kit::PanelColor, kit::Ink},
                                                                     .radius = size.y / 2,
                                                                     .border = 7,
                                                                     .borderColor = kit::White,
                                                                     .shadow = kit::DropShadow});
    for (float x = -120; x <= 120; x += 40) painter.Line({x, -12}, {x, 12}, 6, kit::White.WithAlpha(0.27f));
    PaintZones(painter, stall.Zones(), -stall.LowSide(), false);
    PaintZones(painter, stall.Zones(), stall.LowSide(), true);
}

/// The wedge that the bar rests on, with a pip for every step.
void PaintStand(Painter& painter, Vec2 size, const StallController& stall) {
    painter.Translate(size / 2.0f);
    painter.Polygon({{0, 10}, {56, 130}, {-56, 130}}, kit::Inked(kit::ColorsOf(kit::Tone::Secondary).Face(), 0, 0, 7));
    for (int step = 0; step < stall.Steps(); ++step) {
        const float x = (static_cast<float>(step) - static_cast<float>(stall.Steps() - 1) / 2) * 36;
        painter.Circle({x, 130}, 14, kit::Inked(step < stall.StepsDone() ? kit::Volt : kit::Dim, 0, 0, 5));
    }
}

/// Points at the Perfect zone of the low side.
void PaintCallout(Painter& painter, Vec2 size, const StallController& stall) {
    const Vec2 tip{stall.bar->ToWorld({stall.Zones().perfect.Middle() * stall.LowSide(), 0, 0}) -
                   stall.bar->Position()};
    painter.Translate(size / 2.0f + Vec2{tip.x, -tip.y - 62});
    painter.Polygon({{-22, -40}, {22, -40}, {0, 0}}, kit::Inked(kit::Volt, 0, 0, 5));
    const Area label = Area::Around({0, -72}, {200, 80});
    painter.Box(label, kit::TagStyle(kit::Volt));
    painter.Text(Localized("MatchTap"), label.Inset(16, 4), kit::Type(Font::Display, 48, kit::Ink));
}

void BuildStallScene(Scene& scene) {
    Node& root = scene.AddRoot("StallUI");
    AddCanvas(root, kit::Order::Screen + 1);
    auto& stall = root.Add<StallController>();
    const auto paintWith = [&stall](auto paint) {
        return [stall = Ref(&stall), paint](Painter& painter, Vec2 size) { paint(painter, size, *stall); };
    };

    Node& stand = kit::Sketch(root, "Stand", Place::Top(1472, BarSize.x, BarSize.y), paintWith(PaintStand)).node();
    stall.bar = kit::Sketch(stand, "Bar", Place::Centre(BarSize.x, BarSize.y), paintWith(PaintBar)).node();
    kit::Sketch(stand, "Callout", Place::Fill(), paintWith(PaintCallout));
    stall.ball = stall.bar->AddChild("StallBall", Place::Centre(92, 92)).Add<StallBallUIBehaviour>();
    stall.m_tutorialHand = AddPointingHand(stall.ball->node(), "StallHand", Place::Centre(0, 40, 0, 0));
    auto& upright = stall.m_tutorialHand->Add<FixedRotation>();
    upright.lookAtCamera = false;

    // Once the camera has nearly made room under the star for it.
    kit::Enter(stand, kit::Entrance::Pop, CameraSettles);
}

const SceneRegistration registration{"StallUI", BuildStallScene};

} // namespace
} // namespace QovGameLogic
