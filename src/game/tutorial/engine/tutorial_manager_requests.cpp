// How a screen asks for a lesson.

#include "game/data/game_settings.h"
#include "game/match/game_app_director.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

/// Of two requests that overlap, the later one gets the scene.
int latestRequest = 0;
const StartState latestRequestAtStart{latestRequest};

void Call(const Action& action) {
    if (action) action();
}

// Lets an action that needs no manager serve as a loaded callback; an empty action gives a
// callback that does nothing.
TutorialManager::LoadedCallback IgnoringManager(Action action) {
    return [action = std::move(action)](TutorialManager&) { Call(action); };
}

// A played lesson is shown again only during a level-up challenge. LevelUpDue is the exception:
// once LevelUpWon has been played as well, it is skipped even then.
bool IsSkipped(const std::string& name) {
    if (!TutorialManager::IsTutorialAlreadyPlayed(name)) return false;
    if (name == Lessons::LevelUpDue && TutorialManager::IsTutorialAlreadyPlayed(Lessons::LevelUpWon)) return true;
    return !GameAppDirector::isLevelUpChalange();
}

} // namespace

// The routine runs on the caller, so a request can be made while no manager exists yet.
void TutorialManager::CallTutorial(Component* caller, std::string tutorialID, LoadedCallback callback,
                                   bool setupTutorial, bool playerCanClick, Action OnTutorialFinishedCallback) {
    caller->StartRoutine(CallTutorial(std::move(tutorialID), std::move(callback), setupTutorial, playerCanClick,
                                      std::move(OnTutorialFinishedCallback)));
}

Routine TutorialManager::CallTutorial(std::string tutorialID, LoadedCallback callback, bool setupTutorial,
                                      bool playerCanClick, Action OnTutorialFinishedCallback) {
    return RunRequest({.name = std::move(tutorialID),
                       .onLoaded = std::move(callback),
                       .setup = setupTutorial,
                       .playerCanClick = playerCanClick,
                       .onFinished = std::move(OnTutorialFinishedCallback)});
}

// Passes proceed both as the loaded callback and as the one for a lesson not shown, so the caller
// goes on whichever way RunRequest ends. With CallTutorial, a lesson that is not shown leaves its
// callback uncalled.
void TutorialManager::CallTutorialThen(Component* caller, std::string tutorialID, Action proceed, bool setupTutorial,
                                       Action onFinished) {
    caller->StartRoutine(RunRequest({.name = std::move(tutorialID),
                                     .onLoaded = IgnoringManager(proceed),
                                     .setup = setupTutorial,
                                     .onFinished = std::move(onFinished),
                                     .onNotShown = proceed}));
}

void TutorialManager::CallStallTutorial(Component* caller, Action callback) {
    // The finish action puts the time scale back. RunRequest also calls it when the lesson is
    // skipped.
    CallTutorial(caller, Lessons::Stall, IgnoringManager(std::move(callback)), true, true,
                 [] { Time::SetScale(GameSettings::initial_timescale); });
}

void TutorialManager::CallSwipeTutorial(Component* caller, Action callback) {
    CallTutorial(caller, Lessons::Swipe, IgnoringManager(std::move(callback)));
}

void TutorialManager::CheckStallSwipeCards(Component* caller, Action callback) {
    constexpr int SwipeLevel = 2;
    constexpr int StallLevel = 3;
    const int playerLevel = GameSettings::user->level();
    // Here the callback is handed over and runs once the lesson is loaded or turns out not to be
    // shown, hence the return.
    if (playerLevel == SwipeLevel) return CallTutorialThen(caller, Lessons::Swipe, std::move(callback));
    if (playerLevel == StallLevel) CallStallTutorial(caller, callback);
    Call(callback);
}

void TutorialManager::UnloadScene() {
    if (Scenes::IsPresent(SceneName)) Scenes::Unload(SceneName);
}

Routine TutorialManager::RunRequest(Request request) {
    OnTutorialFinishCallback = request.onFinished;
    if (!playTutorial) {
        Log::Error("TutorialManager: tutorial deactivated in InitialSettings. Not calling him.");
        co_return Call(request.onNotShown);
    }

    // Each request remembers its number and compares it after waiting. If request 7 is waiting
    // when 8 comes in, 7 finds latestRequest at 8 and ends through onNotShown.
    const int number = ++latestRequest;
    UnloadScene();
    // The wait also lets another request made in the same frame take a higher number before this
    // one loads anything.
    co_await NextFrame();

    const TutorialPtr lesson = FindTutorial(request.name);
    if (!lesson) {
        Log::Error("TutorialManager: Don't have any tutorial with the ID " + request.name);
        co_return Call(request.onNotShown);
    }
    if (IsSkipped(request.name)) {
        // A skipped lesson counts as finished, so onFinished runs before onNotShown. An unknown or
        // overtaken one gets onNotShown only.
        Call(request.onFinished);
        co_return Call(request.onNotShown);
    }

    if (number == latestRequest && !Scenes::IsPresent(SceneName)) co_await Scenes::LoadAdditive(SceneName);
    // Checked again because loading takes time, in which a newer request may have come in.
    if (number != latestRequest || !manager) co_return Call(request.onNotShown);
    // Set only once the request has won, so an overtaken one cannot change how the shown lesson
    // takes taps.
    canClick = request.playerCanClick;
    manager->LoadTutorial(lesson, request.setup);
    if (request.onLoaded) request.onLoaded(*manager);
}

} // namespace QovGameLogic
