/*
 * Builds the backdrop as a canvas in camera space, a fixed distance from the camera, with one
 * sketch painted from back to front: gradient, rays, glow, sparkles, then the platform under the
 * star's feet. The centres follow the screen's height, while the platform's size is fixed.
 */
#include "game/modes/mini_games/mini_game_stage.h"

#include "engine/ui/canvas.h"
#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

constexpr float StageDistance = 10;
/// Where the match's camera sees the star's chest, as a share of the screen's height.
constexpr float Heart = 0.46f;

void PaintStage(Painter& painter, Vec2 size, Color light) {
    const Area all{0, 0, size.x, size.y};
    // On a screen 2000 high, the heart lies at 920 and the feet at 1570.
    const Vec2 heart = all.At(0.5f, Heart), feet = all.At(0.5f, MiniGameStageFeet);
    painter.Box(all, {.fill = {kit::Ink, kit::PanelColor, kit::Night, kit::Ink}});
    kit::art::TurningRays(painter, heart, size.y * 0.7f, light.WithAlpha(0.2f), 16);
    painter.Glow(heart, 700, light.WithAlpha(0.75f));
    kit::art::Sparkles(painter, {0, size.y * 0.15f, size.x, size.y * 0.55f}, 14);

    // The same ellipse as the next but 26 lower, so that a dark rim shows beneath the platform.
    painter.Ellipse(feet + Vec2{0, 26}, {470, 132}, {.fill = kit::Ink});
    painter.Ellipse(feet, {470, 132}, {.fill = {kit::Violet, kit::PanelColor}, .border = 8, .borderColor = light});
    painter.Ellipse(feet, {330, 88}, {.fill = light.WithAlpha(0.3f), .blur = 30});
}

} // namespace

Node& AddMiniGameStage(Node& camera, Color light) {
    Node& stage = camera.AddChild("MiniGamesBackground");
    Canvas& canvas = AddCanvas(stage, kit::Order::Backdrop);
    canvas.mode = Canvas::Mode::CameraSpace;
    canvas.planeDistance = StageDistance;
    kit::Sketch(stage, "Stage", Place::Fill(),
                [light](Painter& painter, Vec2 size) { PaintStage(painter, size, light); });
    return stage;
}

} // namespace QovGameLogic
