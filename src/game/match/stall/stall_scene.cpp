#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/hud_scene.h"
#include "game/match/stall/fixed_rotation.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_controller.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr Vec2 BarSize{860, 96};
/// The track reaches this far past the ball's path at each end.
constexpr float Overhang = 30;
/// Seconds.
constexpr float CameraSettles = 0.15f;
/// The balance's groove stands beside the trick cards, where the right tap button stands in a juggle, and as high:
/// the thumb finds it there, and neither the bar nor the star's feet ever come so low.
constexpr Vec2 GrooveSize{230, 110};
constexpr float GrooveBottom = 74;
constexpr float KnobSide = 96;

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
    if (StallController::IsHeld()) return;
    const Vec2 tip{stall.bar->ToWorld({stall.Zones().perfect.Middle() * stall.LowSide(), 0, 0}) -
                   stall.bar->Position()};
    painter.Translate(size / 2.0f + Vec2{tip.x, -tip.y - 62});
    painter.Polygon({{-22, -40}, {22, -40}, {0, 0}}, kit::Inked(kit::Volt, 0, 0, 5));
    const Area label = Area::Around({0, -72}, {200, 80});
    painter.Box(label, kit::TagStyle(kit::Volt));
    painter.Text(Localized("MatchTap"), label.Inset(16, 4), kit::Type(Font::Display, 48, kit::Ink));
}

/// How far the balance leans, from -1 to 1; upright without a match.
float Lean() {
    const BaseGameController* match = GameManager::Instance();
    const Slider* balance = match ? match->InspectorVariables->forceDirectionSlider.Get() : nullptr;
    return balance ? balance->Ratio() * 2 - 1 : 0;
}

/// The groove that the knob slides in, filled from its middle toward the side the balance leans to.
void PaintGroove(Painter& painter, Vec2 size) {
    const float radius = size.y / 2;
    painter.Box(Area::Around(size / 2.0f, size),
                {.fill = {kit::PanelColor, kit::Ink}, .radius = radius, .border = 6, .borderColor = kit::White});
    const float reach = (size.x / 2 - radius) * Lean();
    if (std::abs(reach) > 1) {
        const Area fill = Area::Around({size.x / 2 + reach / 2, radius}, {std::abs(reach), size.y - 44});
        painter.Box(fill, {.fill = kit::Volt, .radius = 10});
    }
    painter.Line({size.x / 2, 18}, {size.x / 2, size.y - 18}, 6, kit::White.WithAlpha(0.5f));
    painter.Icon("chevron-left", {radius - 6, radius}, 44, kit::White.WithAlpha(0.7f));
    painter.Icon("chevron-right", {size.x - radius + 6, radius}, 44, kit::White.WithAlpha(0.7f));
}

/// A ring, so that the lesson's finger shows through it.
void PaintKnob(Painter& painter, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    painter.Circle(centre, size.x / 2, kit::Inked(kit::ColorsOf(kit::Tone::Secondary).Face(), 0, 0, 6));
    painter.Circle(centre, size.x / 4, kit::Inked(kit::Ink, 0, 0, 4));
}

void BuildBalance(Node& root, StallController& stall) {
    Node& groove =
        kit::Sketch(root, "BalanceGroove", Place::BottomRight(kit::Margin, GrooveBottom, GrooveSize.x, GrooveSize.y),
                    [](Painter& painter, Vec2 size) { PaintGroove(painter, size); })
            .node();
    stall.balanceGroove = groove;
    auto& slider = groove.Add<StallInputSlider>();
    // The knob's middle keeps this far from the groove's ends, so that all of it stays inside.
    slider.bar = groove.AddChild("BalanceTrack", Place::Centre(GrooveSize.x - KnobSide, GrooveSize.y));
    slider.handle =
        kit::Sketch(groove, "BalanceKnob", Place::Centre(KnobSide, KnobSide), [](Painter& painter, Vec2 size) {
            PaintKnob(painter, size);
        }).node();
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

    BuildBalance(root, stall);

    // Once the camera has nearly made room under the star for it.
    kit::Enter(stand, kit::Entrance::Pop, CameraSettles);
}

const SceneRegistration registration{"StallUI", BuildStallScene};

} // namespace
} // namespace QovGameLogic
