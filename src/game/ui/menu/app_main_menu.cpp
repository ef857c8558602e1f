/*
 * Brings the player into the menu and steps through what must happen before it can be used. Wake
 * makes sure that the mock data is loaded, then Settings clears leftovers of the last match,
 * places the character and starts two routines: one refreshes data and offers, the other loads
 * bags, resumes star progress and lifts the curtain. From there callbacks lead through news,
 * promotion, unlocked feature, rate prompt and lesson. A click blocker holds the menu meanwhile
 * and goes in RemoveBlock, so a new branch has to reach that call or the menu stays blocked.
 */
#include "game/ui/menu/app_main_menu.h"

#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/news/new_star_modal_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/competitions/seasons/season_manager.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/competitions/tournaments/tournament_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/offers/legendary_star_pack_controller.h"
#include "game/match/game_app_director.h"
#include "game/progression/level_up/character_progress_ui_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/analytics/enhance_controller.h"
#include "game/ui/decor/ball_visibility_behavior.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/hero_pose.h"
#include "game/ui/menu/level_up_challenge_button.h"
#include "game/ui/menu/reward_fly_ins.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* AnnouncedLevelKey = "UNLOCK_BY_LEVEL";
constexpr const char* ChallengingKey = "IS_CHALLENGING";

constexpr float CurtainSeconds = 0.5f;
constexpr float FeaturedOfferDelay = 1;
/// The victory window takes this long to cover the menu.
constexpr float VictorySeconds = 2;

constexpr auto WasPlayed = TutorialManager::IsTutorialAlreadyPlayed;

} // namespace

bool AppMainMenu::IS_CHALLENGING() {
    // A stored 0 counts as yes along with 1. SetIsChallenging therefore writes -1 for no: a 0
    // would read back as yes.
    const int stored = Preferences::GetInt(ChallengingKey);
    return stored == 0 || stored == 1;
}

void AppMainMenu::SetIsChallenging(bool challenging) {
    Preferences::SetInt(ChallengingKey, challenging ? 1 : -1);
}

void AppMainMenu::Wake() {
    Constants::CanUseRetry = true;
    if (!Instance) Instance = this;
    if (MockData::alreadyLoaded) {
        Settings();
    } else {
        // Settings runs as a callback here, possibly after Wake has returned, so the rest of Wake
        // must not rely on what Settings sets up.
        StartRoutine(MockData::SetMockData(Bind(this, &AppMainMenu::Settings)));
    }
    if (std::exchange(Constants::BACK_TO_CREATE_CHALLENGE, false)) {
        Scenes::LoadAdditive("TricksManager");
        ACCESSING_TRICKMANAGER = true;
    }
    if (AppEventsController::DisableMonetization()) {
        for (Node* offer : monetizationGOs) offer->SetActive(false);
    }
}

void AppMainMenu::OnDestroy() {
    Instance = nullptr;
}

void AppMainMenu::Settings() {
    Profile& user = *GameSettings::user;
    m_xpBlocker->SetActive(user.xpWon > 0);
    user.OnChangeXPCallback.Add(this, Bind(this, &AppMainMenu::OnXpChanged));
    flyIns->Begin();

    Scenes::LoadAdditive(ProfileView::SceneName);
    GameAppDirector::socialNetworkFriendBackendId.clear();
    GameAppDirector::currentChallenge = nullptr;
    // Still set after a cup match was abandoned, it would send the next results to the cups.
    Tournament::TournamentManager::RunningTournament = nullptr;
    NetworkManager::instance()->GetPlayerTournaments({});
    CosmeticCharacterSettings::SetLightColorRamp(user.profileSceneId);
    PlaceCharacter();
    SceneShopController::LoadPlayerProfile();
    StartRoutine(InitializeInfoSettings());
    StartRoutine(RefreshFromServer());
}

void AppMainMenu::PlaceCharacter() {
    Node& character = CosmeticController::NewCharacter(CosmeticProfile{CosmeticController::LoadProfile()}, true, false);
    // The scene has to contain this node: the character takes its place and facing from it.
    const Node& spot = *FindNode("PlayerPosition");
    character.SetPosition(spot.Position());
    character.SetRotation(spot.Rotation());
    ball->GetOrAdd<BallVisibilityBehavior>().visibilityReference = character;
    character.Add<HeroPose>(character, *ball);
}

void AppMainMenu::ShowCharacter(bool shown) {
    Node* const character = CosmeticController::character;
    if (auto* rig = character ? character->Get<CosmeticCharacterSettings>() : nullptr)
        shown ? rig->EnableRenderers() : rig->DisableRenderers();
}

void AppMainMenu::ShowScreen() {
    // A hidden screen is inactive, so the search has to include inactive nodes to find it.
    for (Node* screen : FindNodes([](const Node& node) { return node.tag == ScreenName; }, Inactive::Include))
        screen->SetActive(true);
    ShowCharacter(true);
    ProfileView::ToggleVisible(true);
}

Routine AppMainMenu::RefreshFromServer() {
    GameSettings::SaveData();
    PlayerSync::UpdateReputation();
    co_await Seconds(FeaturedOfferDelay);
    GetFeaturedOffers();
}

Routine AppMainMenu::InitializeInfoSettings() {
    SoundManager::instance()->PlayMusic("menu_loop_1");
    // The menu's other services have yet to wake.
    co_await NextFrame();
    // Bag slots load only online and once both of these lessons are played. The wait comes before
    // AnimationOut, so the curtain stays until the loading ends.
    if (!AppEventsController::OfflineMode() && WasPlayed("Tutorial RivalPresentation") &&
        WasPlayed("Tutorial RivalChallenge")) {
        co_await LoadBagSlots();
    }
    // Sets m_starsKnown, without which checkLevelUp below would return before showing anything.
    ResumeStarProgress();
    if (TournamentManager::selectedTournamentInstanceModel) OpenTournament();
    co_await EndOfFrame();
    checkLevelUp();
    co_await RealSeconds(CurtainSeconds);
    LoadingController::AnimationOut();
    FindComponent<TutorialBehaviour>() ? UnlockedContentFlow() : ShowNews();
}

Routine AppMainMenu::LoadBagSlots() {
    LootboxController::instance()->Settings();
    while (LootboxController::instance()->IsLoading()) co_await NextFrame();
}

void AppMainMenu::ShowNews() {
    NewStarModalController::Show(Guard(this, [this] {
        NewStarModalController::Hide();
        // A star's victory stands under the blocker that this flow lifts, and the offer would wait behind it for
        // good: it comes at the menu's next arrival instead.
        const bool held = GameSettings::user->level() == 1 || GameAppDirector::isLevelUpChalange() ||
                          CharacterProgressUIManager::IsWindowOnShow();
        // At level 1, with a level-up due or with its window open, the promotion is skipped; a
        // level 5 player with neither sees it first.
        held ? UnlockedContentFlow() : ShowPromotion();
    }));
}

void AppMainMenu::ShowPromotion() {
    // The pop-up is hidden even if the menu is gone by then; only the next step needs the menu,
    // hence the Ref tested inside.
    LegendaryStarPackController::Show([menu = Ref{this}] {
        LegendaryStarPackController::Hide();
        if (menu) menu->UnlockedContentFlow();
    });
}

void AppMainMenu::UnlockedContentFlow() {
    UnlockedContentByLevel(Guard(this, [this] {
        HandleRateGameLogic();
        HandleTutorialCalls();
    }));
}

void AppMainMenu::HandleRateGameLogic() {
    if (AppEventsController::Settings().EnableRateUs) EnhanceController::CallRateThisGame(GameSettings::user->level());
}

// Only a row for exactly the current level counts, and only while the stored level is lower. With
// 3 stored and a row for 5, reaching level 5 announces it and stores 5, and the next call goes
// straight to the continuation. A won level-up can call this first, with its victory window as the
// continuation; the arrival flow then finds the level recorded and does not announce it twice.
void AppMainMenu::UnlockedContentByLevel(Action continuation) {
    const int level = GameSettings::user->level();
    const auto row = Constants::UNLOCK_CONTENT_BY_LEVEL.find(level);
    if (row == Constants::UNLOCK_CONTENT_BY_LEVEL.end() || Preferences::GetInt(AnnouncedLevelKey) >= level) {
        if (continuation) continuation();
        return;
    }
    const Constants::UnlockContentStruct& feature = row->second;
    FeatureInterstitialController::Show(Localized("NewFeatureTitle"), "",
                                        Localized(feature.UnlockedDescription, Localized(feature.UnlockedTitle)),
                                        feature.Key, std::move(continuation));
    AnalyticsController::CustomEvent("unlock", "newUnlock", {{"name", feature.Key}, {"level", level}});
    // Recorded as the announcement opens, not when it closes, so quitting in between does not
    // bring it back.
    Preferences::SetInt(AnnouncedLevelKey, level);
    Preferences::Save();
}

// The first branch that matches wins, so one call starts at most one lesson and the order sets
// their priority. A player who has played the presentation but not the challenge gets "Tutorial
// RivalPresentation fail". "Tutorial RivalRematch" and "TutorialRivalRematch" are separate keys:
// the space matters.
void AppMainMenu::HandleTutorialCalls() {
    // The spectacle edition skips every lesson.
    if (AppEventsController::SpectacleMode()) return RemoveBlock();
    if (!WasPlayed("Tutorial RivalPresentation")) {
        StartLesson("Tutorial RivalPresentation");
    } else if (!WasPlayed("Tutorial RivalChallenge")) {
        StartLesson("Tutorial RivalPresentation fail");
    } else if (WasPlayed("Tutorial RivalRematch") && !WasPlayed("TutorialChallengeResults")) {
        StartLesson("TutorialChallengeResults", false, Bind(this, &AppMainMenu::RequestLessonExperience));
    } else if (WasPlayed("TutorialDeckFinish") && !WasPlayed("TutorialRivalRematch7")) {
        StartLesson("TutorialRivalRematch7");
    } else if (!WasPlayed("TutorialRivalRematch") && WasPlayed("TutorialRetrieveTraining")) {
        CallTricksTutorial();
    } else if (m_showingLevelUp) {
        After(VictorySeconds, Bind(this, &AppMainMenu::RemoveBlock));
    } else {
        RemoveBlock();
    }
}

void AppMainMenu::CallTricksTutorial() {
    if (!WasPlayed("TutorialRivalRematch")) StartLesson("TutorialRivalRematch");
}

void AppMainMenu::StartLesson(const std::string& lesson, bool setUp, Action onFinished) {
    StartRoutine(WhenBare([this, lesson, setUp, onFinished = std::move(onFinished)] {
        TutorialManager::CallTutorialThen(this, lesson, Bind(this, &AppMainMenu::RemoveBlock), setUp, onFinished);
    }));
}

bool AppMainMenu::LiesBare() const {
    // With no button to probe it gives true; false would keep WhenBare waiting.
    if (!flyIns || !flyIns->playButton) return true;
    // Probes the centre of the play button. Hits on the blockers or in the coach's scene are
    // passed over, and the first other hit decides: true if it belongs to the menu's scene, false
    // if not.
    for (const Node* hit : Pointer::AllAt(flyIns->playButton->node().WorldBounds().Centre())) {
        const Scene* const scene = hit->GetScene();
        // The menu's own blockers stand over every screen while it arrives.
        const bool blocker =
            (m_clickBlocker && hit->IsInside(*m_clickBlocker)) || (m_xpBlocker && hit->IsInside(*m_xpBlocker));
        if (blocker || (scene && scene->Name() == TutorialManager::SceneName)) continue;
        return scene == node().GetScene();
    }
    return true;
}

// With a click blocker up, the blocker is lifted for as long as the wait lasts. Without one, as
// when experience changes after the arrival, the last loop alone does the waiting.
Routine AppMainMenu::WhenBare(Action then) {
    if (!LiesBare() && m_clickBlocker) {
        // The screen over the menu stays in use meanwhile, and the menu is held again once the player is back on it.
        m_clickBlocker->SetActive(false);
        while (!LiesBare()) co_await NextFrame();
        // Tested again, since RemoveBlock may have destroyed it during the wait.
        if (m_clickBlocker) m_clickBlocker->SetActive(true);
    }
    while (!LiesBare()) co_await NextFrame();
    then();
}

void AppMainMenu::RequestLessonExperience() {
    if (WasPlayed("TutorialLevelUp")) return;
    // Setting the experience runs the level-up check of whichever menu is open by then.
    // The reply has shown the experience.
    BackendController::Call(protocol::functions::TutorialSetExp, [](const protocol::ExperienceReply* reply) {
        // Captures nothing of the menu, so it does not depend on the menu still being open; a null
        // reply leaves the profile view as it is.
        if (reply) ProfileView::Refresh();
    });
}

void AppMainMenu::RemoveBlock() {
    if (m_clickBlocker) m_clickBlocker->Destroy();
}

void AppMainMenu::BackFromLevelUp() {
    LootboxController::instance()->LoadLootboxes(false);
    // The season check that the victory held back.
    SeasonManager::VerifyCallback();
}

void AppMainMenu::OnXpChanged(int) {
    // Checked before the blocker lifts, so that the level-up button or window comes first. Until
    // the stars are known the check shows nothing, and InitializeInfoSettings repeats it.
    checkLevelUp();
    m_xpBlocker->SetActive(false);
}

void AppMainMenu::ConfigureLevelUpChallengeButton() {
    m_levelUpChallengeBtn->UpdateToLevelUp(true);
    if (TutorialManager::playTutorial)
        StartRoutine(WhenBare([this] { TutorialManager::CallTutorial(this, "TutorialLevelUp", {}, false); }));
}

void AppMainMenu::SpawnCoins(int amount) {
    flyIns->BurstCoins(amount);
}

void AppMainMenu::SpawnGems(int amount) {
    flyIns->BurstGems(amount);
}

} // namespace QovGameLogic
