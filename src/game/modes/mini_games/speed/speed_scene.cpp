/*
 * Builds the speed mini-game's scene and registers the builder under the scene's name. The hints
 * are built after the frame, because they are parented to `minigameUI`, which has to be set by
 * then.
 */
#include "engine/animation/animator.h"
#include "game/kit/kit.h"
#include "game/modes/mini_games/mini_game_frame.h"
#include "game/modes/mini_games/speed/mini_game_speed_controller.h"
#include "game/modes/mini_games/speed/mini_game_speed_tutorial.h"
#include "game/tutorial/views/tapping_hand.h"

namespace QovGameLogic {
namespace {

/// The hands show the pace that is wanted, which is well above a lesson's.
constexpr float HandSpeed = 2.6f;

void BuildHints(MiniGameSpeedController& game) {
    Node& overlay = game.minigameUI->AddChild("Hints", Place::Fill());
    auto& hints = overlay.Add<MiniGameSpeedTutorial>();
    // The tutorial is tied to this game's controller, and the hands that it shows and hides are
    // children of its own overlay.
    hints.m_controller = game;
    hints.m_objectToEnable = {AddTappingHand(overlay, Place::BottomLeft(170, 640, 0, 0)),
                              AddTappingHand(overlay, Place::BottomRight(190, 640, 0, 0), 0.5f)};
    // Both hands get the same speed, so neither gains on the other as they tap.
    for (Node* hand : hints.m_objectToEnable) hand->Get<Animator>()->speed = HandSpeed;
}

void BuildSpeedGame(Scene& scene) {
    auto& game = AddMiniGameCanvas(scene).Add<MiniGameSpeedController>();
    BuildMiniGameFrame(game, {"MiniGameSpeed", "MiniGameSpeedHowTo", "MiniGameSpeedPrompt", kit::Sun});
    BuildHints(game);
    if (Animator* star = AddRehearsalStar(scene)) game.starAnimator = {star};
}

const SceneRegistration registration{MiniGameController::SpeedScene, BuildSpeedGame};

} // namespace
} // namespace QovGameLogic
