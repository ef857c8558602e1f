/*
 * Plays a guided first match with a star performer and sends the player on when it is done. The
 * inherited Start calls StartLesson, which shows the first message and loads the tricks. An error
 * starts the tricks over with a message that closes by itself. Finishing brings a closing message,
 * whose callback opens the loading screen and runs Leave, where the lessons are recorded and the
 * next scene is chosen.
 */
#include "game/tutorial/match/on_boarding_tutorial.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/data/constants.h"
#include "game/data/design_variables.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/hud/ui_controller.h"
#include "game/progression/champions/champion_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/modals/modal_message_controller.h"

namespace QovGameLogic {
namespace {

// A star without an entry in the table is shown by its enum name.
std::string DisplayName(ActorList star) {
    const auto name = Constants::ACTOR_TO_STRING.find(star);
    return name != Constants::ACTOR_TO_STRING.end() ? name->second : EnumName(star);
}

void Leave() {
    AnalyticsController::OnBoardEvent("ThirdLoading", "9");
    // This match stands in for the four juggling lessons.
    TutorialManager::AddPlayedTutorialListClound(TutorialManager::GetTutorialStages().front().Tutorials);
    // Coming from a champion, the challenge takes the place of the usual next scene.
    if (ChampionManager::IsATutorialFromChampion()) return ChampionManager::StartChapionChallenge();
    Scenes::Load(TutorialManager::SceneAfterTutorial());
}

} // namespace

void OnBoardingTutorial::InitializeVariables() {
    LessonController::InitializeVariables();
    isTutorial = true;
    TutorialBehaviour::NO_INPUT_ON_TUTORIAL = true;
}

void OnBoardingTutorial::StartLesson() {
    ModalMessageController::ShowMessage({.Message = "tutorial_01"});
    SetTutorialDeck();
    AnalyticsController::OnBoardEvent("InitializeTapTutorial", "5");
}

void OnBoardingTutorial::SetTutorialDeck() {
    // A missing design variable gives an empty list of ids, and the inherited Start then decides
    // whether the resulting tricks are playable.
    const IntArray ids = BaseVariable::GetGameDesignStruct<IntArray>("OnBoardFirstTaps").value_or(IntArray{});
    trickList = TrickData::LoadOnDemandTrickList(ids.Value);
    // Each trick gets the same performer that HandleCurrentActor sets up, so the two agree.
    for (const TrickPtr& trick : trickList) trick->actor = Performer();
}

ActorList OnBoardingTutorial::Performer() const {
    return AppEventsController::Settings().SpectacleActor;
}

void OnBoardingTutorial::HandleLastSettingsOnStart() {
    LessonController::HandleLastSettingsOnStart();
    UIController::instance()->HidePauseButton();
    ball->ballFeedback->DisableScoreFeedback(true);
    m_missDialogTime = BaseVariable::GetGameDesignStruct<Float>("OnBoardMissDialogTime").value_or(Float{}).Value;
}

void OnBoardingTutorial::HandleKickBall() {
    LessonController::HandleKickBall();
    // Set again at each kick, after the base class has handled it.
    TutorialBehaviour::NO_INPUT_ON_TUTORIAL = true;
    m_gameTutorialCare->HandleKickSlowMotion();
}

void OnBoardingTutorial::HandlePlayerErrorOnEndMovment() {
    StartOver();
    ModalMessageController::ShowMessage({.Message = "tutorial_02", .CloseOnTime = m_missDialogTime});
}

void OnBoardingTutorial::FinishedState() {
    // The exchange returns the old value and stores true, so only the first call goes on; repeats
    // would show the message and report the event again.
    if (std::exchange(m_alreadyCompleted, true)) return;
    AnalyticsController::OnBoardEvent("ThirdDialogDravik", "8");
    // The text is already localized with the performer's name filled in, so the modal is told not
    // to look it up as a key.
    ModalMessageController::ShowMessage({.Message = Localized("tutorial_04", DisplayName(Performer())),
                                         .Callback = [] { LoadingManager::instance()->Show(Leave); },
                                         .CloseOnClick = true,
                                         .ModalType = TutorialModalType::Interstitial,
                                         .MustUseMessageTextWithoutLocalize = true});
}

} // namespace QovGameLogic
