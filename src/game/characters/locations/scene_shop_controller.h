#pragma once

#include "game/prelude.h"

#include "game/backend/purchase_outcome.h"
#include "game/characters/locations/scene_location_item.h"

namespace nd {
class Image;
class Text;
namespace protocol {
struct StoreItem;
}
} // namespace nd

namespace QovGameLogic {

struct LocationUnlockLevel {
    std::string locationItemId;
    int levelToUnlock = 0;
    bool operator==(const LocationUnlockLevel&) const = default;
};

/// The screen on which the player picks where to play, and the keeper of that choice.
class SceneShopController : public Component {
public:
    static constexpr const char* SceneName = "SceneShop";

    /// Reads the order of unlocking from the title data: one location a level. False when it names none.
    static bool LoadLocationUnlockLevelList();
    /// Settles the equipped location, from the profile or else the preferences, and picks its light ramp.
    static void LoadPlayerProfile();
    /// Writes the equipped location to the profile, the back end and the preferences.
    static void SavePlayerProfile();
    /// Loads a location by day or by night on top of the open scenes and makes it the active scene. An empty id means
    /// the equipped location, and an unknown one the default.
    static Routine LoadLocationScene(std::string scene, Action onComplete = {});
    /// Unlocks what the new level has earned. The player's choice stands; its id is returned.
    static std::string LevelUpScenarioAutoEquip(int newLevel);

    void NextScene();
    void PreviousScene();
    void EquipeScene();
    /// `currency` is "SC" or "HC".
    void Buy(const std::string& currency);
    void CloseSceneShop();

    void Start() override;
    void Update() override;

    /// The equipped location's id.
    static inline std::string playerProfileSceneId;
    static inline const StartState playerProfileSceneIdAtStart{playerProfileSceneId};
    /// By rising unlock level. Unset until the store has answered.
    static inline std::optional<std::vector<SceneLocationItem*>> sceneList;
    static inline const StartState sceneListAtStart{sceneList};
    static inline std::vector<LocationUnlockLevel> locationUnlockLevelList;
    static inline const StartState locationUnlockLevelListAtStart{locationUnlockLevelList};

    int currentSceneId = 0;
    int oldSceneId = -1;
    bool isStoreLoaded = false;

    Ref<Node> uiGO;
    Ref<Image> locationImage;
    Ref<Text> nameText, counterText, levelText;
    Ref<Node> buySCButton, buyHCButton, equipButton, equippedText, lockedText, processingFeedback, levelAlert;
    /// After every refresh, with the location on show.
    Event<const SceneLocationItem&> onShown;

private:
    static std::optional<int> UnlockLevelOf(const std::string& id);
    static void LoadScenePrefabList(const std::vector<protocol::StoreItem>& storeItems);
    static int FindLocationNumberId(const std::string& pfItemId);

    void LoadBackendStore();
    void ShowEquipped();
    void Browse(int step);
    void UpdateInfo();
    void OnPurchased(SceneLocationItem& location, const std::string& currency, PurchaseOutcome outcome);
    /// Takes the service's prices, after it refused the one shown.
    void ReloadPrices();
    SceneLocationItem* Shown() const;

    Ref<Node> m_MainMenu;
    bool m_gettingOut = false;
};

} // namespace QovGameLogic
