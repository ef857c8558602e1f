/*
 * Runs the start-up loading as a chain of callbacks and coroutines: login leads to the
 * configuration, which starts the inventory and the catalogue side by side. The catalogue branch
 * goes on through the cosmetic stores to the profile, and the two branches meet in
 * ConfigureTrickDataWhenReady. From there the cards are built, the consent choices may be
 * uploaded, and StartMenuGame leaves the scene. A failure reported through Fail sets m_failed,
 * which holds back the later steps, while a failed login can be tried again.
 */
#include "game/app/start_up/loading_settings_controller.h"

#include "engine/render/quality.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/edition/quality_choice.h"
#include "game/app/start_up/consent_screen.h"
#include "game/app/start_up/mock_data.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/connection_alert.h"
#include "game/backend/network_manager.h"
#include "game/backend/player/card_builder.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/data/constants.h"
#include "game/economy/offers/featured_pack_store.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/progression/energy/energy_manager.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/game_version_block.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using Self = LoadingSettingsController;

constexpr const char* SceneName = "InitialSettings";
constexpr const char* ConsentUploadedKey = "PS";

NetworkManager& Network() {
    return *NetworkManager::instance();
}

void Disconnect() {
    Network().SetConnection(NetworkManager::ConnectionStates::Disconnected);
}

} // namespace

void LoadingSettingsController::Start() {
    FeaturedPackStore::FlagAlreadyBought();
    // When the scene was pulled in on top of another, that other one is still active. The empty
    // name then makes StartMenuGame unload this scene instead of loading a next one.
    if (Scenes::Active().Name() != SceneName) nextScene.clear();
    ShowStatus("LOADING CONTENTS");
    Initialize();
}

// Also the retry after a failed login, so everything here may run more than once.
void LoadingSettingsController::Initialize() {
    if (AppEventsController::OfflineMode()) LoadOfflineStores();
    if (AppEventsController::OfflineMode() || AppEventsController::OfflineSpectacleMode()) Disconnect();
    Network().Login(AppEventsController::Settings().GetBackendId(), Bind(this, &Self::OnLogin));
}

void LoadingSettingsController::OnLogin(LoginCode code) {
    switch (code) {
        case LoginCode::ExistingAccount: return LoadGameConfiguration();
        case LoginCode::NewAccount: return SetUpAccount(Bind(this, &Self::LoadGameConfiguration));
        case LoginCode::Failed:
            if (AppEventsController::SpectacleMode()) Disconnect();
            // The alert gets Initialize as its action, so the login is repeated and the sequence
            // does not end in Fail.
            return ConnectionAlert::ShowWhenFree(Bind(this, &Self::Initialize));
    }
}

void LoadingSettingsController::SetUpAccount(Action next) {
    // One handler serves both outcomes: an error arrives as a null reply. Only a reply of 1 goes
    // on to `next`; a 0, for example, fails just like an error.
    const ReplyCallback<int> onReply = Guard(this, [this, next](const int* reply) {
        (reply && *reply == 1) ? next() : Fail("The new account could not be set up");
    });
    Network().CustomizeNewPlayer(onReply, [onReply](const ErrorReply&) { onReply(nullptr); });
}

void LoadingSettingsController::LoadGameConfiguration() {
    ShowStatus("LOADING CONFIGS");
    AutoChooseQualityLevel();
    Network().LoadGameConfiguration(Bind(this, &Self::OnGameConfiguration), Guard(this, [this](const ErrorReply&) {
                                        Fail("Ocorreu um erro em LoadGameConfiguration");
                                    }));
}

void LoadingSettingsController::OnGameConfiguration(const TitleDataResult& titleData) {
    LoadComplete();
    Log::Info("Title Data Loaded");
    // Must be stored before HandleGameVersioBlock, which looks up the required version in it.
    GameSettings::gameConfig = titleData.Data;
    EnergyManager::instance()->EnergyRefillPrice =
        GameSettings::Config("gameSettings")["energyRefillPriceGems"].AsInt();
    if (titleData.Data.contains("Actor")) Constants::UpdateActorsNames(titleData.Data.at("Actor"));
    // An outdated game stops here behind its modal, with neither inventory nor catalogue
    // requested.
    if (!HandleGameVersioBlock()) return;
    LoadInventory();
    StartRoutine(LoadCatalogs());
}

// A configuration without a "GameVersion" entry blocks the game just as an outdated version does.
// Offline spectacle mode skips the check.
bool LoadingSettingsController::HandleGameVersioBlock() {
    if (AppEventsController::OfflineSpectacleMode()) return true;
    const auto required = GameSettings::gameConfig.find("GameVersion");
    if (required != GameSettings::gameConfig.end() && !GameVersionBlock::IsOutOfDate(required->second)) return true;
    GameVersionBlock::ShowOutOfDateModal();
    return false;
}

void LoadingSettingsController::LoadInventory() {
    const Action onLoaded = Guard(this, [this] {
        ShowStatus("LOADING PROFILE");
        LoadComplete();
        m_inventoryLoaded = true;
        ConfigureTrickDataWhenReady();
    });
    // Cleared before the request, so that on a repeated load the profile cannot be paired with the
    // inventory of the first read.
    m_inventoryLoaded = false;
    PlayerSync::LoadInventory(onLoaded, false, Bind(this, &Self::Fail, "The inventory could not be loaded"));
}

// Waits frame by frame for the catalogue reply. After a failure, here or in the inventory running
// alongside, the loop does not end, so no further step starts behind the alert.
Routine LoadingSettingsController::LoadCatalogs() {
    ShowStatus("LOADING CATALOGS");
    _isCatalogLoadedHandler = false;
    Network().LoadCatalog(protocol::CatalogName, Guard(this, [this](bool error) {
                              if (error) Fail("Ocorreu um erro em LoadCatalog");
                              _isCatalogLoadedHandler |= !error;
                          }));
    while (!_isCatalogLoadedHandler || m_failed) co_await NextFrame();
    LoadComplete();

    ShowStatus("LOADING COSMETICS");
    // Without a connection the cosmetic stores are skipped here; in offline mode Initialize has
    // already requested them.
    Network().IsConnected() ? LoadCosmeticStores(0) : LoadProfile();
}

void LoadingSettingsController::LoadOfflineStores() {
    for (const char* storeId : protocol::CosmeticStores) LoadCosmeticStore(storeId, nullptr);
    CosmeticController::isStoreLoaded = true;
}

// Loads the stores one after another: each reply calls this again with the next index. With three
// stores, indexes 0 to 2 load one each, and index 3 marks the stores as loaded and moves on to the
// profile.
void LoadingSettingsController::LoadCosmeticStores(std::size_t index) {
    if (m_failed) return;
    if (index < std::size(protocol::CosmeticStores)) {
        return LoadCosmeticStore(protocol::CosmeticStores[index], Bind(this, &Self::LoadCosmeticStores, index + 1));
    }
    CosmeticController::isStoreLoaded = true;
    LoadProfile();
}

// A store that cannot be loaded keeps the empty list set here and does not stop the sequence: its
// step still counts and `next` still runs. The callback holds its own copy of `storeId`, because
// the reply may come after the caller's string is gone.
void LoadingSettingsController::LoadCosmeticStore(const std::string& storeId, Action next) {
    CosmeticController::cosmeticStoreItemList[storeId] = {};
    const auto keep = [this, storeId, next](const std::vector<StoreItem>* items) {
        if (items) CosmeticController::cosmeticStoreItemList[storeId] = *items;
        LoadComplete();
        if (next) next();
    };
    BackendController::LoadStore(storeId, protocol::CatalogName, Guard(this, keep), false);
}

void LoadingSettingsController::LoadProfile() {
    Log::Info("Loading Profile...");
    const Action onLoaded = Guard(this, [this] {
        m_profileLoaded = true;
        ConfigureTrickDataWhenReady();
    });
    PlayerSync::LoadProfile(onLoaded, false, Bind(this, &Self::OnProfileFailure));
}

void LoadingSettingsController::OnProfileFailure(PlayerSync::ProfileFailure failure) {
    // An account whose set-up failed at its first start counts as existing ever after: make up for it, once.
    const bool repairable = failure == PlayerSync::ProfileFailure::NotSetUp && Network().IsConnected();
    // The flag is only set when the failure can be repaired, because || stops at the first true
    // operand. A second such failure finds it set and ends in Fail.
    if (!repairable || std::exchange(m_setUpRepeated, true)) return Fail("The profile could not be loaded");
    SetUpAccount(Guard(this, [this] { StartRoutine(ReloadAfterSetUp()); }));
}

Routine LoadingSettingsController::ReloadAfterSetUp() {
    // The first read may still be under way, and must not land on top of the second.
    while (!m_inventoryLoaded) co_await NextFrame();
    // The inventory goes first because LoadInventory clears m_inventoryLoaded; a quick profile
    // reply then still waits for the new data.
    LoadInventory();
    LoadProfile();
}

// Called by both the inventory and the profile callback, in whichever order they arrive; the later
// one finds both flags set and goes on.
void LoadingSettingsController::ConfigureTrickDataWhenReady() {
    if (m_inventoryLoaded && m_profileLoaded && !m_failed) ConfigureTrickData();
}

void LoadingSettingsController::ConfigureTrickData() {
    if (BaseGameController::testing) return StartMenuGame();
    BuildCardLists();
    Network().LinkAccount();
    SavePlayerPreferences();
}

// Uploads the consent choices once. Success stores 1 under ConsentUploadedKey, while a failure
// stores 0, which leaves the upload due at the next start. Either way the game goes on to
// StartMenuGame.
void LoadingSettingsController::SavePlayerPreferences() {
    const bool due = Preferences::HasKey(ConsentScreen::PreferenceKey) && Preferences::GetInt(ConsentUploadedKey) == 0;
    if (!due || !Network().IsConnected()) return StartMenuGame();
    const auto finish = [this](bool uploaded) {
        return Guard(this, [this, uploaded] {
            Preferences::SetInt(ConsentUploadedKey, uploaded);
            Preferences::Save();
            StartMenuGame();
        });
    };
    BackendController::UpdatePlayerData(ConsentScreen::PreferenceKey,
                                        Preferences::GetString(ConsentScreen::PreferenceKey), finish(true),
                                        finish(false));
}

void LoadingSettingsController::StartMenuGame() {
    // Releases a MockData::SetMockData routine that is waiting for the sequence to end.
    MockData::alreadyLoaded = true;
    AnalyticsController::OnBoardEvent("LoadOnboarding", "2");
    if (nextScene.empty()) {
        TutorialManager::playTutorial = acessingTutorial;
        Scenes::Unload(SceneName);
    } else if (acessingTutorial) {
        LoadingController::AnimationIn("AnimationIntro");
    } else {
        TutorialManager::playTutorial = false;
        Scenes::Load(Preferences::GetString(Constants::PLAYER_LAST_MENU_OP, "MainMenu"));
    }
}

void LoadingSettingsController::LoadComplete() {
    // Capped, because a repeated inventory load counts its step again and the share must not pass
    // 1. With 26 loads, the 13th gives 0.5.
    currentLoadIndex = std::min(currentLoadIndex + 1, numberOfLoads);
    onProgress(static_cast<float>(currentLoadIndex) / static_cast<float>(numberOfLoads));
}

void LoadingSettingsController::AutoChooseQualityLevel() {
    // Nothing tells the size of the graphics memory; most devices lend it about a quarter of their own.
    const platform::DeviceFacts& device = platform::Device::Facts();
    // Takes a quarter of the device memory as graphics memory: 4096 MB counts as 1024.
    const int budget =
        FillBudget({.processorCount = device.processorCount, .graphicsMegabytes = device.memoryMegabytes / 4});
    // The need is the screen size in millions of pixels, about 2.07 for 1920 by 1080.
    const float need = ScreenWidth * ScreenHeight / 1e6f;
    Quality::SetLevel(ChooseQualityLevel(need, budget, Quality::Level()));
    Log::Info(
        Format("{0}x{1} need {2} has {3} = {4} level", ScreenWidth, ScreenHeight, need, budget, Quality::Level()));
}

void LoadingSettingsController::ShowStatus(std::string_view key) {
    statusText->SetText(Localized(key));
}

void LoadingSettingsController::Fail(std::string_view reason) {
    Log::Error(reason);
    // Several requests can fail in one run. Each reason is logged, but only the first raises the
    // alert.
    if (!std::exchange(m_failed, true)) ConnectionAlert::ShowWhenFree(Application::Quit);
}

} // namespace QovGameLogic
