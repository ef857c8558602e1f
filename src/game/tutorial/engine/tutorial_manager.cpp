// The start and the end of a lesson, and the walk through the catalogue.

#include "game/tutorial/engine/tutorial_manager.h"

#include <algorithm>

#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/progression/champions/champion_manager.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/lesson_analytics.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

void FinishedTutorials() {
    LoadingController::AnimationIn("MainMenu");
}

// Null when the catalogue has no such lesson; SetupTutorialInfo then goes to the main menu.
TutorialPtr FirstOfWalk() {
    for (const TutorialPtr& lesson : TutorialManager::GetTutorialList()) {
        if (lesson->deckName == "Tutorial 0" && lesson->mode == TutorialMode::Gameplay) return lesson;
    }
    return nullptr;
}

/// Null after the last lesson. A name that the catalogue does not know leads to the first.
TutorialPtr LessonAfter(const std::string& played) {
    const std::vector<TutorialPtr>& all = TutorialManager::GetTutorialList();
    // The test is containment, not equality, and the first hit in catalogue order wins. A played
    // "TutorialLevelUp1" also matches a lesson named "TutorialLevelUp" if that one stands earlier.
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const TutorialPtr& lesson) { return Contains(played, lesson->name); });
    // With an empty catalogue begin() is also end(), so the result is null and nothing is
    // dereferenced.
    const auto next = found == all.end() ? all.begin() : found + 1;
    return next == all.end() ? nullptr : *next;
}

} // namespace

void TutorialManager::Wake() {
    manager = this;
}

void TutorialManager::Start() {
    // Reading the flag also clears it, so a later load of the scene for a request does not start
    // the walk as well.
    if (std::exchange(autoInit, false)) SetupTutorialInfo();
}

void TutorialManager::OnDestroy() {
    isActive = false;
}

// Both ways into a lesson pass here: a request through LoadTutorial and the walk through
// SetupTutorialInfo. They choose between opening lines and dialog steps afterwards.
void TutorialManager::Begin(TutorialPtr lesson, bool setupTutorial) {
    currentTutorial = std::move(lesson);
    currentDialog = 0;
    SetCorrectTutorialModal(currentTutorial);
    SetBackdrop();
    SetCurrentMessage(0);
    if (setupTutorial) currentTutorial->SetupTutorial();
}

void TutorialManager::LoadTutorial(TutorialPtr curr, bool setupTutorial) {
    Begin(curr, setupTutorial);
    isActive = true;
    // A request shows opening lines only in a Gameplay lesson; in other modes it goes straight to
    // the steps. The walk looks at the lines alone.
    if (curr->mode == TutorialMode::Gameplay && !curr->introMessage.empty()) {
        StartOpeningLines();
    } else {
        GoFowardDialog();
    }
    if (curr->mode != TutorialMode::ErrorDisplay) ReportLessonProgress(LessonProgress::Start, curr->name);
}

void TutorialManager::SetupTutorialInfo() {
    const std::vector<std::string> played = LoadPlayedTutorials();
    // A list that ends with AfterAnimation starts the walk again from its first lesson, even if
    // PerfectJuggle is in the list, because this case is tested first.
    const bool fromStart = playTutorial && (played.empty() || played.back() == Lessons::AfterAnimation);
    // While lessons are off, each one counts as played, so this return also keeps an empty list
    // from reaching played.back() below.
    if (!fromStart && IsTutorialAlreadyPlayed(Lessons::PerfectJuggle)) {
        return LoadingManager::instance()->Show(Bind(this, &TutorialManager::LeaveTutorial));
    }
    const TutorialPtr lesson = fromStart ? FirstOfWalk() : LessonAfter(played.back());
    if (!lesson) return FinishedTutorials();
    // The side check stays off through the first lesson, until ShowSuccess restores the saved
    // setting.
    if (fromStart) GameSettings::detectTouchSide = false;

    Begin(lesson, true);
    if (lesson->introMessage.empty()) {
        GoFowardDialog();
    } else {
        StartOpeningLines();
        HandleTutorialSpecialAnimationCase();
    }
    ReportLessonProgress(LessonProgress::Start, lesson->name);
    ReportLessonMilestone(lesson->name + " Start");
}

std::string TutorialManager::SceneAfterTutorial() {
    // The order decides: a device without this key goes to the cosmetic settings even in spectacle
    // mode. The last menu counts only after both tests, with "MainMenu" when none was saved.
    if (!platform::Preferences::HasKey("firstTimePlayer")) return "InitialCosmeticSettings";
    if (AppEventsController::SpectacleMode()) return AppEventsController::Settings().SceneToGoAfterTutorial;
    return platform::Preferences::GetString(Constants::PLAYER_LAST_MENU_OP, "MainMenu");
}

void TutorialManager::LeaveTutorial() {
    if (ChampionManager::IsATutorialFromChampion()) return ChampionManager::StartChapionChallenge();
    const std::string target = SceneAfterTutorial();
    // When the target is already there, nothing is loaded and the view stays as it is.
    if (Scenes::IsLoaded(target)) return;
    Scenes::Load(target);
    ChangeTutorialModal(TutorialModalType::Normal);
    CurrentTutorialModal->DialogArea->SetActive(false);
}

void TutorialManager::EndDialogs() {
    // The name is copied because the callback below may put another lesson in currentTutorial,
    // while the reports at the end must still name this one.
    const std::string name = currentTutorial->name;
    BaseGameController* const match = GameManager::Instance();
    HideTutorialHand();
    if (match && match->currentMode == GameMode::Tutorial) ToggleInfoPanel(false);
    SoundManager::instance()->PlaySound("ui_select");

    // An error display stays until the ball has been in the air and come back. A Gameplay lesson
    // keeps the scene, since Result still needs this manager to show the lines after the match.
    if (currentTutorial->mode == TutorialMode::ErrorDisplay) {
        StartRoutine(WaitBallInTheAirToClose());
    } else if (currentTutorial->mode != TutorialMode::Gameplay) {
        UnloadScene();
    }

    // A copy, since the callback may well ask for the next lesson.
    const Action finished = OnTutorialFinishCallback;
    AllowMatchInput(true);
    // Here the match simply goes on: the ball is put in range, the lesson is not recorded and the
    // callback does not run.
    if (match && match->IsFirstJuggleOrStall()) {
        match->ball->isInRange = true;
    } else {
        // In a match it is the result that records a lesson.
        if (!match) AddPlayedTutorial(name);
        if (finished) finished();
        if (match && name == Lessons::RivalChallenge) ToggleInfoPanel(false);
    }
    isActive = false;
    ReportLessonProgress(LessonProgress::Complete, name);
    ReportLessonMilestone(name);
}

void TutorialManager::EndText() {
    AllowMatchInput(true);
    ToggleInfoPanel(false);
}

void TutorialManager::ReturnOK() {
    ToggleInfoPanel(true);
    GameAppDirector::CallGame(ToText(level), ActorList::Tutorial, GameMode::Tutorial);
}

void TutorialManager::returnMenu() {
    Scenes::Load("MainMenu");
}

void TutorialManager::ShowErrorType(ErrorType) {
    if (!Scenes::IsLoaded(SceneName)) Scenes::Load(SceneName);
}

void TutorialManager::SetupChallengeTutorial() {
    Scenes::Unload("GameScene");
    Scenes::LoadAdditive(currentTutorial->gameScene);
}

} // namespace QovGameLogic
