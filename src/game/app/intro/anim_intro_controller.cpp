/*
 * Sends a player on from the intro scene, either through the star's demonstration or straight to
 * the next screen. For a new player the steps are chained by callbacks: the demonstration ends in
 * GreetPlayer, whose message ends in StartFirstLesson, which loads the match scene. Whoever has
 * played PerfectJuggle skips that chain and goes to NextScreen.
 */
#include "game/app/intro/anim_intro_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/characters/creation/character_creation.h"
#include "game/match/controllers/show_off_actor.h"
#include "game/match/game_manager.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/modals/modal_message_controller.h"

namespace QovGameLogic {
namespace {

constexpr auto WasPlayed = TutorialManager::IsTutorialAlreadyPlayed;

void StartFirstLesson() {
    AnalyticsController::OnBoardEvent("LoadingAfterDialog", "4");
    // Chosen before the scene is requested, so that the match scene opens on the lesson.
    GameManager::GameControllerType = GameControllerTypes::OnBoardingTutorial;
    LoadingController::AnimationIn("GameScene");
}

void GreetPlayer() {
    AnalyticsController::OnBoardEvent("FirstDravikDialog", "3");
    ModalMessageController::ShowMessage({.Message = "Tutorial After Animation Dialog 1 - 0",
                                         .Callback = StartFirstLesson,
                                         .CloseOnClick = true,
                                         .ModalType = TutorialModalType::Interstitial});
}

} // namespace

void AnimIntroController::EndIntroAnimation() {
    if (WasPlayed(Lessons::PerfectJuggle)) return NextScreen();
    ShowOffActor::Show({.Actor = AppEventsController::Settings().SpectacleActor,
                        .TrickList = IntroShowOff.Tricks.Value,
                        .Mementos = IntroShowOff.Mementos.Value,
                        .callback = GreetPlayer},
                       LoadMode::Additive);
}

void AnimIntroController::NextScreen() {
    // The service knows of the first match even when the preferences are lost, and then holds a name and a look too.
    const bool hasCharacter =
        (CharacterCreation::IsDone() && WasPlayed(Lessons::OneSideJuggle)) || WasPlayed(Lessons::RivalChallenge);
    // Spectacle mode goes on to the lessons even without a character, so nobody is asked to create
    // one there.
    if (!hasCharacter && !AppEventsController::SpectacleMode()) {
        return LoadingController::AnimationIn("InitialCosmeticSettings");
    }
    CharacterCreation::GoOnToTutorial();
}

} // namespace QovGameLogic
