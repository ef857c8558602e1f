/*
 * Starts matches and opens other screens from the menu. The methods are static and pass their
 * choices on through static state, chiefly the game mode, which they set before they begin the
 * scene change. Quick play gives way to a due level-up, and SendChallenge needs a card in the
 * deck. Matches start through AnimationIn, which replaces the menu's flow, while the configuration
 * and tournament scenes are loaded additively over it.
 */
#include "game/app/transition/loading_controller.h"
#include "game/app/transition/loading_manager.h"
#include "game/competitions/tournaments/tournament_controller.h"
#include "game/data/game_settings.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/challenges/new_challegens_creation.h"
#include "game/progression/champions/champion_manager.h"
#include "game/progression/champions/map/app_champions_map.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/shell/scene_call_btn.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

constexpr const char* PreMatchScene = "LoadingGameMode";

// Any card whose actor is not Default counts, whether it is in the deck or only among the
// activated tricks.
bool OwnsAStar() {
    const auto holdsAStar = [](const CardList& cards) {
        return std::any_of(cards.begin(), cards.end(),
                           [](const CardPtr& card) { return card->trick->actor != ActorList::Default; });
    };
    return holdsAStar(GameSettings::user->deckStats) || holdsAStar(GameSettings::user->activatedTricks);
}

void PlayTestingChallenge() {
    GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
    NewChallegensCreation::LoadChallenge(GameSettings::user->level(), [](const std::string& text) {
        // A text that does not parse leaves currentChallenge as it was, and the pre-match scene
        // loads all the same.
        if (const auto challenge = ParseRecord<Challenge>(text))
            GameAppDirector::currentChallenge = std::make_shared<Challenge>(*challenge);
        LoadingController::AnimationIn(PreMatchScene);
    });
}

void Confirm() {
    SoundManager::instance()->PlaySound("ui_confirm");
    // Stops the running tweens, so it belongs before the calls that start a transition.
    Tween::CancelAll();
}

} // namespace

void AppMainMenu::QuicklyChallengeConfig(const std::string& configScene) {
    GameManager::SelectCommonGame();
    if (GameSettings::TestingChallenges) return PlayTestingChallenge();
    // A due level-up leaves before the mode is set; HandOverRun sets it when that challenge
    // starts.
    if (GameAppDirector::isLevelUpChalange()) return CharacterProgressUIManager::instance->ShowTutorialLevelUp();
    GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
    Confirm();
    if (OwnsAStar()) {
        AnalyticsController::OnBoardEvent("ClickPlayButton", "14_1");
        LoadingManager::instance()->Show([configScene] { Scenes::LoadAdditive(configScene); });
    } else {
        AnalyticsController::OnBoardEvent("TouchQuickPlay", "14");
        LoadingController::AnimationIn(PreMatchScene);
    }
}

void AppMainMenu::SendChallengeConfig(const std::string& configScene) {
    GameAppDirector::currentModeToSet = GameMode::Challenge;
    Confirm();
    // A second tap while the scene is present must not add another copy.
    if (!Scenes::IsPresent(configScene)) Scenes::LoadAdditive(configScene);
}

void AppMainMenu::SendChallenge(const std::string& nextScene) {
    // Refused before the mode changes, so an empty deck leaves the launch state alone.
    if (GameSettings::user->deckStats.empty()) {
        Log::Error("Warning: You need at least One Trick in your Deck to Play");
        AlertBox::Alert(Localized("NeedOneTrickOnDeckAlertTitle"), Localized("NeedOneTrickOnDeckAlertText"));
        return;
    }
    GameAppDirector::currentModeToSet = GameMode::Challenge;
    LoadingController::AnimationIn(nextScene);
}

void AppMainMenu::SetChallenge(const std::string& nextScene) {
    LoadingController::AnimationIn(nextScene);
}

void AppMainMenu::ChampionClick() {
    // The answer arrives through a callback: nothing is set before it, and nothing at all when
    // every champion has been played.
    ChampionManager::GetMyState([](bool allPlayed) {
        if (allPlayed) {
            AlertBox::Alert(Localized("Sorry"), Localized("NoMoreChallengeAlertText"));
            return;
        }
        GameManager::SelectCommonGame();
        BaseGameController::scenarioToBeLoaded = "starChallengeScenario";
        GameAppDirector::currentModeToSet = GameMode::Champion;
        LoadingController::AnimationIn(PreMatchScene);
    });
}

void AppMainMenu::OnStarRoadClick() {
    // Only raises the flag; no scene change is made here.
    AppChampionsMap::OpenChampionWorld = true;
}

void AppMainMenu::OpenTournament() {
    ShowCharacter(false);
    if (!Scenes::IsPresent("Tournament")) Scenes::LoadAdditive("Tournament");
}

void AppMainMenu::OpenTournamentWindow() {
    LoadingManager::instance()->Show(Tournament::TournamentController::Show);
}

void AppMainMenu::OpenStore(unsigned session) {
    // Set first, so that the place is known when the store opens.
    CallStoreSession(session);
    SceneCallBTN::Call({.scene = "StoreMenu"});
}

void AppMainMenu::AnimOut() {
    LoadingController::AnimationOut();
}

} // namespace QovGameLogic
