/*
 * Drives the look and motion of a round tap button. Update reads the pointer, shrinks the button
 * for a tap on its own half of the screen and restores it on release, while Paint draws the plain
 * or the lit face according to m_highlighted. Presses and shakes both animate the node's scale, so
 * a press first cancels the tweens on the node.
 */
#include "game/match/hud/button_feedback.h"

#include "engine/paint/painter.h"
#include "game/kit/art/surfaces.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"

namespace QovGameLogic {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float BumpSeconds = 0.1f;
constexpr float shakeTapButtonTime = 0.4f;
/// Of the face's radius, round a lit button.
constexpr float RingScale = 1.22f;
constexpr float GlowScale = 1.5f;

} // namespace

float ButtonFeedback::Reach() const {
    // The node's width sets the radius, and an unsized node gives 0 here rather than a division by
    // zero below. Half the border lies outside the circle's edge, hence Border / 2 as a share of
    // the radius.
    const float radius = node().Size().x / 2;
    if (radius <= 0) return 0;
    return (m_highlighted ? RingScale : 1) + kit::Border / 2 / radius;
}

void ButtonFeedback::ScaleTo(float scale) {
    Tween::CancelOn(&node());
    Tween::Scale(node(), Vec3{scale}, BumpSeconds).Unscaled();
}

void ButtonFeedback::BumpOut() {
    ScaleTo(PressedScale);
}

void ButtonFeedback::BumpIn() {
    ScaleTo(1);
}

void ButtonFeedback::Shake() {
    // A call during a running shake is ignored, so repeated calls don't pile punches onto the same
    // scale.
    if (!IsShaking()) shakeTweenId = Tween::Scale(node(), Vec3{PressedScale}, shakeTapButtonTime).With(Ease::Punch);
}

void ButtonFeedback::Update() {
    if (GameManager::Instance()->isReplay) return Active(false);
    // True when pointer and button lie on the same side. On a screen 1000 wide, a touch at 300
    // matches a button at 150 (both true) and a touch at 700 matches one at 850 (both false).
    const bool onMyHalf =
        (Input::PointerPosition().x < ScreenShape::Width() / 2) == (node().Position().x < ScreenShape::Width() / 2);
    if (InputController::TapBegan() && onMyHalf) BumpOut();
    // The side is not checked here: a finger may slide across before it lifts, and the pressed
    // button must still grow back.
    if (Input::PointerReleased()) BumpIn();
}

void ButtonFeedback::Paint(Painter& painter, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    const float radius = size.x / 2;
    if (!m_highlighted) {
        painter.Circle(
            centre, radius,
            {.fill = kit::White.WithAlpha(0.14f), .border = kit::Border, .borderColor = kit::White.WithAlpha(0.47f)});
        return painter.TextAt(letter, centre, kit::Type(Font::Display, 108, kit::White.WithAlpha(0.7f)));
    }
    const kit::ToneColors& tone = kit::ColorsOf(kit::Tone::Primary);
    // Face and lip are shifted opposite ways, 6 and 8, so the lip shows as an edge past the face.
    const Vec2 face = centre - Vec2{0, 6};
    painter.Glow(centre, radius * GlowScale, kit::Volt.WithAlpha(0.6f));
    painter.Ring(centre, radius * RingScale, kit::Border, kit::Volt.WithAlpha(0.47f));
    painter.Circle(centre + Vec2{0, 8}, radius, kit::Inked(tone.lip, 0));
    painter.Circle(face, radius, kit::Inked(tone.Face(), 0));
    painter.Arc(face, radius * 0.8f, -60, 5, 10, kit::White.WithAlpha(0.67f));
    painter.TextAt(letter, face, kit::Type(Font::Display, 108, kit::Ink));
}

} // namespace QovGameLogic
