/*
 * Sets up and restarts matches that teach, leaving the tricks and the performer to derived
 * classes. Start finds the TutorialBehaviour, has StartLesson fill the trick list, and then
 * prepares the kick, actors and scenery from it. Input and resets are passed on to that same
 * behaviour, and StartOver puts the match back at its first trick.
 */
#include "game/tutorial/match/lesson_controller.h"

#include "game/characters/animation/animation_controller.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/rules/scoring.h"
#include "game/tutorial/match/tutorial_behaviour.h"

namespace QovGameLogic {

void LessonController::Start() {
    // Comes first because the calls below use m_gameTutorialCare, which is found here.
    InitializeVariables();
    UIController::instance()->HidePreGameReplayUI();
    UIController::instance()->startFrame->SetActive(false);
    StartLesson();
    // Can only be checked after StartLesson has filled the list; an unplayable one leaves before
    // any actor is set up.
    if (!IsPlayable(trickList)) return AbandonMatch();
    m_gameTutorialCare->HandleAutoKick();
    m_gameTutorialCare->HandleStartEvents();
    InitializeAndSetTrickMovment();
    HandleOtherActors(HandleCurrentActor());
    AnimationController::instance()->SetupAnimationController();
    HandleScenario();
    HandleLastSettingsOnStart();
}

void LessonController::InitializeVariables() {
    BaseGameController::InitializeVariables();
    m_gameTutorialCare = FindComponent<TutorialBehaviour>();
}

Actor LessonController::HandleCurrentActor() {
    const ActorList star = Performer();
    if (star == ActorList::Default) {
        SetupPlayerCharacter();
    } else {
        SetupActor(EnumName(star));
    }
    const Actor actor = AddToActorList(star);
    ConfigureCharacter();
    return actor;
}

void LessonController::ResetTutorial() {
    m_gameTutorialCare->Reset();
}

void LessonController::HandleJuggleInput(InputState state) {
    m_gameTutorialCare->HandleJuggleInput(state);
}

void LessonController::PlayerMiss() {
    BaseGameController::PlayerMiss();
    AnimationController::instance()->SetAnimSpeeds(1);
}

void LessonController::SetCurrentMovementToNext() {
    // The error has just gone back to the first movement, which the retry must not skip.
    if (currentState != GameState::PlayerError) BaseGameController::SetCurrentMovementToNext();
}

void LessonController::StartOver() {
    ResetTutorial();
    SetTricksToBeggining();
    m_currentTotalMovmentIndex = 0;
    m_lastMementoIndex = -1;
    // Refreshed last, once the trick position and indexes are back at the beginning.
    UIController::instance()->UpdateTrickCards();
}

} // namespace QovGameLogic
