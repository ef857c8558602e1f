/*
 * Turns the static GameControllerType into a live controller when the match scene wakes, and keeps
 * a reference to it for Instance. The type has to be chosen before the scene loads, since Wake
 * reads it once and a later change affects the next load.
 */
#include "game/match/game_manager.h"

#include "game/match/controllers/game_controller.h"
#include "game/match/controllers/show_off_actor.h"
#include "game/match/controllers/tournament_game_controller.h"
#include "game/tutorial/match/on_boarding_tutorial.h"
#include "game/tutorial/match/stall_swipe_base_tutorial.h"

namespace QovGameLogic {
namespace {

Ref<BaseGameController> m_instance;
const StartState instanceAtStart{m_instance};

} // namespace

BaseGameController* GameManager::Instance() {
    return m_instance;
}

void GameManager::SelectCommonGame() {
    GameControllerType = GameControllerTypes::CommonGame;
    // The tutorial flag is static too, so without this reset it would carry over from a lesson
    // into the ordinary match.
    BaseGameController::isTutorial = false;
}

void GameManager::Wake() {
    Initialize();
}

void GameManager::Initialize() {
    switch (GameControllerType) {
        case GameControllerTypes::CommonGame: m_instance = node().Add<GameController>(); break;
        case GameControllerTypes::Tournament: m_instance = node().Add<TournamentGameController>(); break;
        case GameControllerTypes::ShowOff: m_instance = node().Add<ShowOffActor>(); break;
        case GameControllerTypes::OnBoardingTutorial: m_instance = node().Add<OnBoardingTutorial>(); break;
        // Both lessons share one controller class; GameControllerType still tells them apart.
        case GameControllerTypes::StallTutorial:
        case GameControllerTypes::SwipeTutorial: m_instance = node().Add<StallSwipeBaseTutorial>(); break;
    }
}

} // namespace QovGameLogic
