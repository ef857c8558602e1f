#pragma once

#include "game/backend/player/player_sync.h"
#include "game/prelude.h"

#include "game/backend/records.h"
#include "game/data/game_settings.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// The loading sequence of the scene "InitialSettings": login, configuration, goods, profile and cards, and then the
/// first screen. Its steps stand below in their order; docs/app.md tells what each failure leads to.
class LoadingSettingsController : public Component {
public:
    /// Only its emptiness matters: empty when the scene lies on top of another, and just unloads at the end.
    std::string nextScene = "CinematicIntro";
    /// Whether the lessons are on. With them the sequence ends in the intro, without them in a menu.
    bool acessingTutorial = false;
    int numberOfLoads = 26;
    int currentLoadIndex = 0;
    Ref<Text> statusText;
    /// Raised with the finished share of the steps, from 0 to 1.
    Event<float> onProgress;

    void Start() override;

    /// Counts one finished step.
    void LoadComplete();
    static void AutoChooseQualityLevel();

private:
    void Initialize();
    void OnLogin(LoginCode code);
    void SetUpAccount(Action next);
    void LoadGameConfiguration();
    void OnGameConfiguration(const TitleDataResult& titleData);
    /// True when the game may go on.
    bool HandleGameVersioBlock();
    void LoadInventory();
    Routine LoadCatalogs();
    void LoadOfflineStores();
    void LoadCosmeticStores(std::size_t index);
    void LoadCosmeticStore(const std::string& storeId, Action next);
    void LoadProfile();
    void OnProfileFailure(PlayerSync::ProfileFailure failure);
    Routine ReloadAfterSetUp();
    void ConfigureTrickDataWhenReady();
    void ConfigureTrickData();
    void SavePlayerPreferences();
    void StartMenuGame();

    void ShowStatus(std::string_view key);
    /// Ends the sequence with the connection alert, whose OK quits.
    void Fail(std::string_view reason);

    bool _isCatalogLoadedHandler = false;
    bool m_inventoryLoaded = false;
    bool m_profileLoaded = false;
    bool m_setUpRepeated = false;
    bool m_failed = false;
};

} // namespace QovGameLogic
