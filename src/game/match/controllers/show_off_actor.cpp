/*
 * Stages a star's demonstration of tricks and reports back when it is over. The request travels
 * through DataController: Show stores it, Start copies it into m_myShowOff, and OnDisable removes
 * it from the store. From then on that member supplies the tricks, the performer, the location and
 * the caption. FinishedState ends the run by destroying the caption and calling back.
 */
#include "game/match/controllers/show_off_actor.h"

#include "game/characters/animation/animation_controller.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/data/data_controller.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/game_manager.h"
#include "game/match/hud/show_off_caption.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/rules/scoring.h"
#include "game/progression/stars/star_names.h"

namespace QovGameLogic {

void ShowOffActor::Show(ShowOffStruct showOffStruct, LoadMode loadsceneMode) {
    // GameManager picks the controller from GameControllerType when the scene wakes, and Start
    // reads the request, so both must be in place before the load.
    DataController::Add(std::move(showOffStruct));
    GameManager::GameControllerType = GameControllerTypes::ShowOff;
    Scenes::Load(SCENE_NAME, loadsceneMode);
}

void ShowOffActor::Hide() {
    if (Scenes::IsLoaded(SCENE_NAME)) Scenes::Unload(SCENE_NAME);
}

void ShowOffActor::Start() {
    InitializeVariables();
    m_myShowOff = DataController::Get<ShowOffStruct>();
    // Fills trickList from the request, so it has to run after the copy above and before the
    // IsPlayable test.
    HandleShowingTournament();
    if (!IsPlayable(trickList)) return AbandonMatch();
    InitializeAndSetTrickMovment();
    HandleCurrentActor();
    AnimationController::instance()->SetupAnimationController();
    HandleScenario();
    HandleLastSettingsOnStart();
}

void ShowOffActor::OnDisable() {
    DataController::Remove<ShowOffStruct>();
}

void ShowOffActor::HandleShowingTournament() {
    currentMode = GameMode::ShowingChallenge;
    trickList = TrickData::LoadOnDemandTrickList(m_myShowOff.TrickList);
    for (const TrickPtr& trick : trickList) trick->actor = m_myShowOff.Actor;
}

Actor ShowOffActor::HandleCurrentActor() {
    InstantiateActorAndGenerateMementosShowingChallenge();
    return AddToActorList(m_myShowOff.Actor);
}

void ShowOffActor::InstantiateActorAndGenerateMementosShowingChallenge() {
    SetupPerformer(m_myShowOff.Actor, m_myShowOff.Mementos);
}

std::string ShowOffActor::GetCurrentScenario() {
    return m_myShowOff.SceneName.empty() ? SceneLocationItem::StarChallengesPlace() : m_myShowOff.SceneName;
}

void ShowOffActor::HandleLastSettingsOnStart() {
    BaseGameController::HandleLastSettingsOnStart();
    UIController::instance()->HidePauseButton();
    UIController::instance()->m_showPerfectFeedback = false;
    UIController::instance()->inGameScore->SetActive(false);
    m_caption = AddShowOffCaption(node(), DisplayNameOf(m_myShowOff.Actor));
}

void ShowOffActor::FinishedState() {
    // Calls made while the ball is off the ground do nothing, so the caption stays up until it
    // lands.
    if (!ball->onGround) return;
    HandleStopCallingFinishedState();
    m_caption->Destroy();
    // The callback is optional, and calling an empty std::function would throw.
    if (m_myShowOff.callback) m_myShowOff.callback();
}

} // namespace QovGameLogic
