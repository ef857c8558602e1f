/*
 * Runs the location shop and holds the equipped location's id, which other code can also load,
 * save or play in without the screen being open. Start reads the unlock levels and the equipped
 * id, then asks the store for its items, unless an earlier opening already filled the static list.
 * Browsing, equipping and buying change an index or the static id and then call UpdateInfo, which
 * redraws the card from that state. The choice reaches the profile and the preferences when the
 * shop closes.
 */
#include "game/characters/locations/scene_shop_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/locations/scene_location_item.h"
#include "game/characters/locations/scenery.h"
#include "game/data/game_settings.h"
#include "game/data/profile.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* PreferenceKey = "SceneId";
constexpr const char* MainMenuTag = "MainMenuScreen";
constexpr Color LockedTint{0, 0, 0, 0.5f};

void PlaySound(std::string_view id) {
    SoundManager::instance()->PlaySound(id);
}

// Compares levels alone, so locations that share one, such as those at NeverUnlocks, count as
// equal and rely on a stable sort to keep the store's order.
bool SortAscSceneList(const SceneLocationItem* a, const SceneLocationItem* b) {
    return a->unlockLevel < b->unlockLevel;
}

} // namespace

bool SceneShopController::LoadLocationUnlockLevelList() {
    locationUnlockLevelList.clear();
    const auto ids = TryFromJson<std::vector<std::string>>(GameSettings::Config("locationUnlockLevel"));
    for (const std::string& id : ids.value_or(std::vector<std::string>{})) {
        // The level is the id's place in the list, counted from one: the first id unlocks at level
        // 1, the third at level 3. Reordering the list therefore changes the levels.
        locationUnlockLevelList.push_back({id, static_cast<int>(locationUnlockLevelList.size()) + 1});
    }
    return !locationUnlockLevelList.empty();
}

std::optional<int> SceneShopController::UnlockLevelOf(const std::string& id) {
    for (const LocationUnlockLevel& entry : locationUnlockLevelList) {
        if (entry.locationItemId == id) return entry.levelToUnlock;
    }
    return std::nullopt;
}

void SceneShopController::LoadPlayerProfile() {
    const auto& user = GameSettings::user;
    // A user whose profile names no location leaves the id and the light ramp as they were. The
    // preferences are read only when there is no user at all.
    if (user && user->profileSceneId.empty()) return;
    playerProfileSceneId =
        user ? user->profileSceneId : Preferences::GetString(PreferenceKey, SceneLocationItem::DefaultPlace());
    CosmeticCharacterSettings::SetLightColorRamp(playerProfileSceneId);
}

void SceneShopController::SavePlayerProfile() {
    if (GameSettings::user) {
        GameSettings::user->profileSceneId = playerProfileSceneId;
        PlayerSync::SaveCosmetics({}, true);
    }
    Preferences::SetString(PreferenceKey, playerProfileSceneId);
    Preferences::Save();
}

// The id is taken by value because the coroutine may be suspended while the scene loads, by which
// time a caller's string could be gone.
Routine SceneShopController::LoadLocationScene(std::string scene, Action onComplete) {
    if (scene.empty()) {
        LoadPlayerProfile();
        scene = playerProfileSceneId;
    }
    std::string name = SceneLocationItem::LoadOrDefault(scene).ombrelSceneName;
    if (Scenery::TimeAt(WallClock::LocalNow()) == TimeOfDay::Night) name += Scenery::NightSuffix;
    co_await Scenes::LoadAdditive(name);
    if (Scene* loaded = Scenes::Find(name)) Scenes::SetActive(*loaded);
    if (onComplete) onComplete();
}

std::string SceneShopController::LevelUpScenarioAutoEquip(int newLevel) {
    LoadLocationUnlockLevelList();
    if (sceneList) {
        // The |= only ever unlocks: at level 3, locations for levels 2 and 3 open, one for level 4
        // keeps its state, and one already open stays open. Before the store has answered there is
        // no list to update, and LoadScenePrefabList works the locks out from the user's level
        // later.
        for (SceneLocationItem* location : *sceneList) location->isUnlocked |= location->unlockLevel <= newLevel;
    }
    return playerProfileSceneId;
}

void SceneShopController::Start() {
    uiGO->SetActive(false);
    // The levels must be read before the store's items are handled, since LoadScenePrefabList
    // takes each location's level from this list.
    LoadLocationUnlockLevelList();
    LoadPlayerProfile();
    // A profile without a location plays in the default one, so that is the one to show as equipped.
    if (playerProfileSceneId.empty()) playerProfileSceneId = SceneLocationItem::DefaultPlace();
    LoadBackendStore();
}

void SceneShopController::Update() {
    // Once closing has begun the menu must be left alone, or the next frame would hide what
    // CloseSceneShop has just shown again.
    if (m_gettingOut) return;
    if (Node* menu = FindTagged(MainMenuTag)) {
        m_MainMenu = menu;
        menu->SetActive(false);
    }
}

void SceneShopController::LoadBackendStore() {
    if (sceneList) return ShowEquipped();
    processingFeedback->SetActive(true);
    // The list is static, so an answer fills it even if this screen has gone, and the next opening
    // needs no request. The widgets are touched only while the shop still exists. Without items
    // the spinner goes and the panel stays hidden.
    const auto onAnswer = [shop = Ref(this)](const std::vector<protocol::StoreItem>* items) {
        if (items) LoadScenePrefabList(*items);
        if (!shop) return;
        shop->processingFeedback->SetActive(false);
        if (items) shop->ShowEquipped();
    };
    BackendController::LoadStore(protocol::LocationsStore, protocol::CatalogName, onAnswer, true);
}

void SceneShopController::ReloadPrices() {
    const auto onAnswer = Guard(this, [this](const std::vector<protocol::StoreItem>* items) {
        if (!items) return;
        for (const protocol::StoreItem& item : *items) {
            SceneLocationItem* location = SceneLocationItem::Load(item.ItemId);
            if (!location) continue;
            // Only the prices change; unlock levels and the order of the list stay as they are, so
            // currentSceneId still points at the same location.
            location->softPrice = protocol::AmountOf(item.VirtualCurrencyPrices, protocol::Currency::Coins);
            location->hardPrice = protocol::AmountOf(item.VirtualCurrencyPrices, protocol::Currency::Gems);
        }
        UpdateInfo();
    });
    BackendController::LoadStore(protocol::LocationsStore, protocol::CatalogName, onAnswer, true);
}

void SceneShopController::LoadScenePrefabList(const std::vector<protocol::StoreItem>& storeItems) {
    const int playerLevel = GameSettings::user ? GameSettings::user->level() : 1;
    // Set even if the store offers nothing, which marks it as answered and makes Shown return null
    // for the empty list.
    sceneList.emplace();
    for (const protocol::StoreItem& item : storeItems) {
        SceneLocationItem* location = SceneLocationItem::Load(item.ItemId);
        if (!location) {
            Log::Warn("There is no SceneLocationItem for the " + item.ItemId + " item.");
            continue;
        }
        const std::optional<int> level = UnlockLevelOf(item.ItemId);
        location->unlockLevel = level.value_or(SceneLocationItem::NeverUnlocks);
        // A location missing from the unlock list stays locked here whatever the player's level,
        // even one above NeverUnlocks. For a level 5 player, a location listed at 5 is open and
        // one at 6 is locked.
        location->isUnlocked = level && playerLevel >= *level;
        sceneList->push_back(location);
    }
    std::stable_sort(sceneList->begin(), sceneList->end(), SortAscSceneList);
}

// Needs sceneList to be set, as it is read without a check. Returns -1 for an id that the store
// does not offer.
int SceneShopController::FindLocationNumberId(const std::string& pfItemId) {
    for (int i = 0; i < std::ssize(*sceneList); ++i) {
        if ((*sceneList)[i]->itemId == pfItemId) return i;
    }
    return -1;
}

void SceneShopController::ShowEquipped() {
    // An equipped location that is not in the list gives -1, which becomes 0, so the first
    // location is shown. The flag below must be set before UpdateInfo, because Shown returns null
    // without it.
    currentSceneId = std::max(0, FindLocationNumberId(playerProfileSceneId));
    isStoreLoaded = true;
    UpdateInfo();
}

SceneLocationItem* SceneShopController::Shown() const {
    return isStoreLoaded && currentSceneId < std::ssize(*sceneList) ? (*sceneList)[currentSceneId] : nullptr;
}

// Rebuilds the whole card from the state, so it also brings back what Buy hid while waiting. The
// spinner is hidden before the early return, so it goes even when there is nothing to show.
void SceneShopController::UpdateInfo() {
    processingFeedback->SetActive(false);
    const SceneLocationItem* location = Shown();
    if (!location) return;
    uiGO->SetActive(true);
    buySCButton->SetActive(false);
    buyHCButton->SetActive(false);

    const bool unlocked = location->isUnlocked, equipped = location->itemId == playerProfileSceneId;
    equipButton->SetActive(unlocked && !equipped);
    equippedText->SetActive(unlocked && equipped);
    lockedText->SetActive(!unlocked);
    levelAlert->SetActive(!unlocked);
    const std::optional<int> level = UnlockLevelOf(location->itemId);
    levelText->SetText(level ? ToText(*level) : Localized("LocationAvailableSoon"));

    locationImage->sprite = location->locationStoreImage;
    locationImage->color = unlocked ? Color::White() : LockedTint;
    nameText->SetText(location->locationName);
    counterText->SetText(ToText(currentSceneId + 1) + "/" + ToText(std::ssize(*sceneList)));
    oldSceneId = currentSceneId;
    // Comes last so that listeners can override what was set above: the scene's card replaces the
    // picture with the one for the time of day.
    onShown(*location);
}

void SceneShopController::NextScene() {
    Browse(1);
}

void SceneShopController::PreviousScene() {
    Browse(-1);
}

void SceneShopController::Browse(int step) {
    PlaySound("ui_select");
    if (!Shown()) return;
    const int count = static_cast<int>(sceneList->size());
    // Adding count keeps the sum from going negative, since % keeps the sign in C++. With 4
    // locations, a step back from 0 gives (0 - 1 + 4) % 4 = 3, and a step on from 3 gives 8 % 4 =
    // 0. A lone location comes back to itself and is not redrawn.
    currentSceneId = (currentSceneId + step + count) % count;
    if (currentSceneId != oldSceneId) UpdateInfo();
}

void SceneShopController::EquipeScene() {
    if (!Shown()) return;
    playerProfileSceneId = Shown()->itemId;
    PlaySound("ui_confirm");
    UpdateInfo();
}

void SceneShopController::Buy(const std::string& currency) {
    const bool withCoins = currency == protocol::Currency::Coins;
    SceneLocationItem* location = Shown();
    if (!location || (!withCoins && currency != protocol::Currency::Gems)) return;
    for (Node* element : {buySCButton, buyHCButton, equipButton, equippedText}) element->SetActive(false);
    processingFeedback->SetActive(true);
    Log::Info("Buy with " + currency);
    // The location is captured now, because the player may have browsed to another by the time the
    // answer comes.
    const auto onAnswer = [this, location, currency](PurchaseOutcome outcome) {
        OnPurchased(*location, currency, outcome);
    };
    BackendController::PurchaseItem(location->itemId, "Scenes", protocol::LocationsStore, currency,
                                    withCoins ? location->softPrice : location->hardPrice, Keep(this, onAnswer), true);
}

// A purchase also equips the location. A refusal leaves the equipped one alone and gives the alert
// ReloadPrices to call.
void SceneShopController::OnPurchased(SceneLocationItem& location, const std::string& currency,
                                      PurchaseOutcome outcome) {
    const bool success = outcome == PurchaseOutcome::Bought, withCoins = currency == protocol::Currency::Coins;
    Log::Info(std::string("Comprou? ") + (success ? "True" : "False"));
    location.isBought = success;
    if (!success) StoreAlerts::Refused(outcome, currency, Bind(this, &SceneShopController::ReloadPrices));
    if (success) {
        PlaySound(withCoins ? "ui_buyCoins" : "ui_buyGems");
        playerProfileSceneId = location.itemId;
        ProfileView::Refresh();
    }
    // The answer can come after the screen is destroyed. The steps above use the arguments and
    // static state, while UpdateInfo needs the widgets.
    if (!IsDestroyed()) UpdateInfo();
}

void SceneShopController::CloseSceneShop() {
    // A second press finds the flag already set and returns, so saving and unloading happen once.
    // Setting it first also stops Update from hiding the menu again.
    if (std::exchange(m_gettingOut, true)) return;
    Log::Info("SceneShop CLOSED");
    if (m_MainMenu) m_MainMenu->SetActive(true);
    SavePlayerProfile();
    PlaySound("ui_return");
    Scenes::Unload(SceneName);
}

} // namespace QovGameLogic
