/*
 * Builds the skill mini-game's scene and registers the builder under the scene's name. The
 * controller and the input behaviour share one canvas. The input is handed the controller to
 * report loops to, and the two painted nodes that it switches between as the finger goes down and
 * up.
 */
#include "engine/animation/animator.h"
#include "game/kit/kit.h"
#include "game/modes/mini_games/mini_game_frame.h"
#include "game/modes/mini_games/skill/mini_game_shapes_controller.h"
#include "game/modes/mini_games/skill/mini_game_shapes_input_behaviour.h"

namespace QovGameLogic {
namespace {

/// A loop takes longer than a tap, so the player gets longer between two.
const MiniGameSpeedParameters Tuning{.timeToFail = 1.2f, .incrementSpeed = 0.06f};

/// A hand that draws a loop which is wide enough to count.
void PaintLoopHint(Painter& painter, Vec2 size) {
    // Going round a ring of radius 170 takes a finger up to 340 from where it started, well past
    // the 100.5 of `MIN_RADIO`.
    constexpr float Radius = 170, DegreesPerSecond = 400, Tail = 250, Width = 22;
    const Vec2 centre = size / 2.0f;
    // The angle is wrapped before it is narrowed to a float, so it stays fine-grained however long
    // the clock has run. At 0.95 seconds, 380 degrees becomes 20.
    const auto head = static_cast<float>(std::fmod(Time::RealNow() * DegreesPerSecond, 360.0));
    const Vec2 finger = Painter::Polar(centre, Radius, head);
    painter.Ring(centre, Radius, Width + 2 * kit::Border, kit::Ink.WithAlpha(0.55f));
    painter.Arc(centre, Radius, head - Tail, head, Width, kit::White);
    painter.Circle(finger, 26, kit::Inked(kit::White, 0));
    painter.Emoji("👆", finger + Vec2{22, 78}, 150);
}

void PaintHomeCircle(Painter& painter, Vec2 size) {
    painter.Circle(size / 2.0f, size.x / 2,
                   {.fill = kit::Volt.WithAlpha(0.18f), .border = 8, .borderColor = kit::Volt});
    painter.Circle(size / 2.0f, 16, kit::Inked(kit::White, 0));
}

void BuildSkillGame(Scene& scene) {
    // Twice the radius that the input tests, so 201: the painted circle then shows the border that
    // a loop has to cross, and follows it if the radius changes.
    constexpr float HomeSide = 2 * MiniGameShapesInputBehaviour::MIN_RADIO;
    Node& canvas = AddMiniGameCanvas(scene);
    auto& game = canvas.Add<MiniGameShapesController>();
    game.minigameParameters = Tuning;
    BuildMiniGameFrame(game, {"MiniGameSkill", "MiniGameSkillHowTo", "MiniGameSkillPrompt", kit::Pink});

    auto& input = canvas.Add<MiniGameShapesInputBehaviour>();
    input.controller = game;
    input.arrows = kit::Sketch(*game.minigameUI, "Arrows", Place::Bottom(440, 420, 420), PaintLoopHint).node();
    input.movementHelpers =
        kit::Sketch(*game.minigameUI, "HomeCircle", Place::Centre(HomeSide, HomeSide), PaintHomeCircle).node();
    // No finger is down yet; `BeginStroke` shows the circle.
    input.movementHelpers->SetActive(false);
    if (Animator* star = AddRehearsalStar(scene)) game.starAnimator = {star};
}

const SceneRegistration registration{MiniGameController::SkillScene, BuildSkillGame};

} // namespace
} // namespace QovGameLogic
