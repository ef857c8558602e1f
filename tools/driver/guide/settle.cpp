#include "driver/guide/settle.h"

#include <map>

#include "driver/command.h"
#include "driver/screen_reader.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/lesson_controller.h"
#include "game/ui/modals/modal_message_controller.h"
#include "platform/backend/service_link.h"

namespace QovGameLogic::driving {
namespace {

/// Between two looks at the screen, in seconds.
constexpr float Glance = 0.25f;
/// What a menu has in store comes up within this many seconds of what came before.
constexpr float QuietSeconds = 2.5f;
constexpr float StuckSeconds = 60;
/// More moves than this go round in circles.
constexpr int MostMoves = 400;

/// How long a screen is looked at after a move, as a person would who reads it.
float readingSeconds = 0;
const StartState readingSecondsAtStart{readingSeconds};

auto& Obstacles() {
    // Outlives every run: obstacles register before main.
    static std::multimap<int, std::function<bool(Driver&)>, std::greater<>> obstacles;
    return obstacles;
}

bool MakeMove(Driver& driver) {
    if (LoadingManager::instance()->LoadingState != LoadingManager::LoadingStates::None) return false;
    for (const auto& [priority, getPast] : Obstacles()) {
        if (getPast(driver)) return true;
    }
    return false;
}

bool IsMenuFree() {
    // The spectacle edition's home is a screen of its own.
    const bool spectacle = AppEventsController::SpectacleMode() &&
                           Scenes::IsLoaded(AppEventsController::Settings().SceneToGoAfterTutorial);
    if (!spectacle && !(Scenes::IsLoaded("MainMenu") && Screen::Reach("PlayButton"))) return false;
    return !Scenes::IsPresent(TutorialManager::SceneName) && !ModalMessageController::IsVisible() &&
           !Scenes::HasWaitingRequests();
}

/// A match of the player's own, not a lesson's nor the rival's show of it, waits for its first touch.
bool IsAtKickOff() {
    const BaseGameController* const match = GameManager::Instance();
    if (!match || !match->HasStarted() || match->isReplay || match->gamePaused) return false;
    if (match->currentMode == GameMode::ShowingChallenge || dynamic_cast<const LessonController*>(match)) return false;
    return match->currentState == GameState::WaitingForPlayer && match->ball->isReadToStart;
}

void Settle(Driver& driver, Words& words) {
    if (words.IsEmpty()) return SettleOnMenu(driver);
    if (words.Take("kickoff")) return GoOnUntil(driver, "a match's kick-off", IsAtKickOff);
    const bool target = words.Take("target");
    if (!target && !words.Take("scene"))
        throw Failure("settle, settle kickoff, settle scene NAME or settle target TARGET");
    const std::string name = words.Rest();
    GoOnUntil(driver, name, [&] { return target ? Screen::Reach(name).has_value() : Scenes::IsLoaded(name); });
}

void Onboard(Driver& driver, Words&) {
    constexpr int MostRematches = 10;
    SettleOnMenu(driver);
    // After a second defeat the coach leaves it to the player to try again.
    for (int rematch = 0;
         !AppEventsController::SpectacleMode() && !TutorialManager::IsTutorialAlreadyPlayed(Lessons::RivalChallenge);
         ++rematch) {
        if (rematch == MostRematches) throw Failure("cannot beat the first rival");
        driver.Tap("PlayButton");
        SettleOnMenu(driver);
    }
}

const CommandRegistration settle{"settle", Settle};
const CommandRegistration dawdle{"dawdle", [](Driver&, Words& words) { readingSeconds = words.Number(); }};
const CommandRegistration onboard{"onboard", Onboard};

} // namespace

ObstacleRegistration::ObstacleRegistration(int priority, std::function<bool(Driver&)> getPast) {
    Obstacles().emplace(priority, std::move(getPast));
}

void GoOnUntil(Driver& driver, std::string_view what, const std::function<bool()>& condition) {
    float idle = 0;
    for (int moves = 0; !condition();) {
        driver.Wait(Glance);
        if (condition()) return;
        const bool moved = !IsMenuFree() && MakeMove(driver);
        if (platform::ServiceLink::IsIdle()) idle += Glance;
        if (moved) {
            idle = 0;
            driver.TryUntil(condition, readingSeconds);
        }
        if (idle > StuckSeconds) throw Failure(Format("found no way on to {0}", what));
        if (moved && ++moves > MostMoves) throw Failure(Format("goes round in circles on the way to {0}", what));
    }
}

void SettleOnMenu(Driver& driver) {
    SettleOnMenuUnless(driver, [] { return false; });
}

bool SettleOnMenuUnless(Driver& driver, const std::function<bool()>& stopAt) {
    double quietSince = Time::RealNow();
    bool stopped = false;
    GoOnUntil(driver, "a free main menu", [&] {
        if (stopAt()) return stopped = true;
        if (!IsMenuFree() || !platform::ServiceLink::IsIdle()) quietSince = Time::RealNow();
        return Time::RealNow() - quietSince > QuietSeconds;
    });
    return stopped;
}

} // namespace QovGameLogic::driving
