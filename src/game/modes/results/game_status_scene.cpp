// PENDING: the results. This shows only the score and the ways on.

#include "game/app/transition/loading_controller.h"
#include "game/kit/kit.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {
namespace {

void BuildGameStatusScene(Scene& scene) {
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::None, .order = kit::Order::Overlay});
    kit::Hero(screen,
              {.place = Place::Top(200, 900, 160), .text = GroupDigits(GameManager::Instance()->scoreCountPlayer)});
    kit::Button(screen,
                {.name = "ContinueButton", .place = Place::Bottom(80, 520, 140), .key = "PauseResume", .onClick = [] {
                     LoadingController::AnimationIn("MainMenu");
                 }});
}

const SceneRegistration registration{"GameStatus", BuildGameStatusScene};

} // namespace
} // namespace QovGameLogic
