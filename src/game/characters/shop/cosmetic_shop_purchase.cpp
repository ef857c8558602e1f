/*
 * Takes the browsed item from a tap on a button to being worn. Buy describes the deal in a
 * Purchase, which goes through WatchVideo if a video pays, then to Pay and on to OnPaid. From
 * there GrantSkin settles the skin where there is one to name, and WearBrowsedItem puts the item
 * into the profile. A preference per item remembers a skin still owed, so an interrupted purchase
 * can be finished later through EquipItem. The paths that fail end in UpdateItemInfo, which hides
 * the spinner and brings the buttons back.
 */
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/characters/cosmetics/cosmetic_item_so.h"
#include "game/characters/shop/cosmetic_shop.h"
#include "game/characters/shop/item_actions.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

// The part of CosmeticShop that buys and equips. A purchase takes two calls: the first pays for the item and the right
// to one skin, and the second names that skin. The input lock stands through both, so the browsed item cannot change.
namespace QovGameLogic {
namespace {

using platform::Preferences;
namespace Currency = protocol::Currency;

// Pay, GrantSkin and IsSkinOwed meet through this key, for example "owedSkin_Cap" for the item
// "Cap".
std::string OwedPreference(const std::string& itemId) {
    return "owedSkin_" + itemId;
}

void ReportItem(std::string_view event, const CosmeticItemSO& item, const std::string& skinCode, CosmeticType kind) {
    AnalyticsController::CustomEvent("progression", event,
                                     {{"itemID", item.itemId + ":" + skinCode}, {"itemType", EnumName(kind)}});
}

void ReportVideo(std::string_view outcome) {
    AnalyticsController::CustomBusinessEvent("rewardFeedbackVideoAd", outcome, {{"source", "CosmeticShop"}});
}

} // namespace

// Passed by value into the callbacks, since they run after Buy has returned.
struct CosmeticShop::Purchase {
    std::string itemId, storeId, currency;
    int price = 0;
    /// What analytics are told was spent.
    std::string resource;
    // Equals price when coins or gems are spent. For a video the price is 0 and this is the item's
    // coin price: an item of 500 coins is charged at 0 and reported as 500 of "ads".
    int worth = 0;

    // False for a video as well, whose currency is Coins, so it gets the coin sound.
    [[nodiscard]] bool IsForGems() const { return currency == Currency::Gems; }
};

void CosmeticShop::Buy(const std::string& currency) {
    const CosmeticItemSO& item = *currentCosmeticItem;
    ShowProcessing();
    // Video is not a currency the backend is sent: it becomes a purchase for 0 coins from the
    // store of video items.
    if (currency == Video)
        return WatchVideo({item.itemId, protocol::VideoCosmeticsStore, Currency::Coins, 0, "ads", item.softPrice});
    const int price = currency == Currency::Gems ? item.hardPrice : item.softPrice;
    // For coins and gems the store is named after the kind of cosmetic, and ReloadPrices uses the
    // same name to fetch it again.
    Pay({item.itemId, EnumName(currentCosmeticType), currency, price, currency, price});
}

void CosmeticShop::ShowProcessing() {
    ShowActions({});
    processingFeedback->SetActive(true);
}

void CosmeticShop::WatchVideo(const Purchase& purchase) {
    // Serves both a video that is not available and one that is broken off; only the second is
    // reported as canceled.
    const Action onFailed = Guard(this, [this] {
        UpdateItemInfo();
        AdvertisingController::ShowErrorMessage();
    });
    AdvertisingController& ads = *AdvertisingController::instance();
    if (!ads.RewardedVideoIsAvailable()) return onFailed();

    const Action onWatched = Guard(this, [this, purchase] {
        Pay(purchase);
        ReportVideo("completed");
    });
    ads.CallInterstitialRewardedVideo(onWatched, [onFailed] {
        onFailed();
        ReportVideo("canceled");
    });
}

void CosmeticShop::Pay(const Purchase& purchase) {
    // What must outlast the shop comes before the IsDestroyed test: the item and the debt are
    // recorded even if the player has left the screen. Only then does OnPaid touch the panel.
    const auto onAnswer = Keep(this, [this, purchase](PurchaseOutcome outcome) {
        const bool ok = outcome == PurchaseOutcome::Bought;
        if (ok) {
            ProfileView::Refresh();
            GrantItem(purchase.itemId);
            // Offline there is no second call to wait for, so nothing is owed.
            if (HasSkins() && !AppEventsController::OfflineMode())
                Preferences::SetInt(OwedPreference(purchase.itemId), 1);
        }
        if (!IsDestroyed()) OnPaid(purchase, outcome);
    });
    BackendController::PurchaseItem(purchase.itemId, protocol::CatalogName, purchase.storeId, purchase.currency,
                                    purchase.price, onAnswer, true);
}

void CosmeticShop::OnPaid(const Purchase& purchase, PurchaseOutcome outcome) {
    if (outcome != PurchaseOutcome::Bought) {
        // The alert is handed the means to reload this store's prices; the panel is restored at
        // once, whether or not that is used.
        StoreAlerts::Refused(outcome, purchase.currency, [this, storeId = purchase.storeId] { ReloadPrices(storeId); });
        return UpdateItemInfo();
    }
    // An item without skins has nothing left to settle and is worn straight away. The sound,
    // onBought and the reports below follow from the payment and do not wait for the answer about
    // the skin.
    HasSkins() ? GrantSkin() : WearBrowsedItem();
    SoundManager::instance()->PlaySound(purchase.IsForGems() ? "ui_buyGems" : "ui_buyCoins");
    onBought();
    AnalyticsController::CustomEvent(
        "resource", "currencySpend",
        {{"resource", purchase.resource}, {"amount", purchase.worth}, {"source", currentCosmeticItem->itemName}});
    ReportItem("itemAcquisition", *currentCosmeticItem, currentSkinCode, currentCosmeticType);
}

void CosmeticShop::ReloadPrices(const std::string& storeId) {
    ShowProcessing();
    const auto onLoaded = Keep(this, [this, storeId](const std::vector<protocol::StoreItem>* items) {
        // A null list means the load failed; the old prices then stay and the panel is redrawn
        // with them.
        if (items) cosmeticStoreItemList[storeId] = *items;
        if (IsDestroyed()) return;
        // The same item and skin as before, at the new price.
        const std::string skin = currentSkinCode;
        ShowItem(currentCosmeticId);
        currentSkinCode = skin;
        UpdateItemInfo();
    });
    BackendController::LoadStore(storeId, protocol::CatalogName, onLoaded, true);
}

void CosmeticShop::GrantSkin() {
    // A copy, because the answer comes later and UpdateItemInfo may have replaced the item by
    // then.
    const std::string itemId = currentCosmeticItem->itemId;
    if (AppEventsController::OfflineMode()) {
        AddLocalNewSkin(itemId, currentSkinCode);
        return UpdateItemInfo();
    }
    ShowProcessing();
    RecordSkin(
        itemId, currentSkinCode, Keep(this, [this, itemId](SkinAnswer answer, const std::string& text) {
            // Only a lost answer keeps the debt, since nobody knows whether the skin was recorded.
            // The player can then try again, and if it had been recorded after all, AlreadyOwned
            // counts as success.
            if (answer != SkinAnswer::Lost) Preferences::DeleteKey(OwedPreference(itemId));
            if (answer == SkinAnswer::AlreadyOwned) AddLocalNewSkin(itemId, currentSkinCode);
            if (IsDestroyed()) return;
            if (answer == SkinAnswer::Recorded || answer == SkinAnswer::AlreadyOwned) return WearBrowsedItem();
            Log::Error(Format("There was an error while trying to grant the item '{}' skin '{}'. \n{}", itemId,
                              currentCosmeticItem->GetSkinName(currentCosmeticItem->SkinIndex(currentSkinCode)), text));
            UpdateItemInfo();
        }));
}

bool CosmeticShop::IsSkinOwed() const {
    // The key's presence is what counts; its value is not read.
    return Preferences::HasKey(OwedPreference(currentCosmeticItem->itemId));
}

void CosmeticShop::EquipItem() {
    // Reaches GrantSkin for an item that is bought while the chosen skin is not owned, as after a
    // lost answer.
    OwnsSkin(currentSkinCode) ? WearBrowsedItem() : GrantSkin();
}

void CosmeticShop::WearBrowsedItem() {
    // Held here because UpdateItemInfo below replaces currentCosmeticItem while the report still
    // needs this one.
    const CosmeticItemPtr item = currentCosmeticItem;
    // A slot holds the item and its skin together, such as "Cap:b"; the blank choice has no skin
    // and goes in as its bare id.
    const std::string slot = item->itemId == NoCosmetic ? item->itemId : item->itemId + ":" + currentSkinCode;
    if (cosmeticProfile.SetCosmeticId(currentCosmeticType, slot)) {
        SaveProfile(cosmeticProfile);
        // The profile must already be changed here, as WearsSkin compares against it to tell
        // whether the item is worn.
        UpdateItemInfo();
        ProfileView::Refresh();
        ReportItem("itemEquip", *item, currentSkinCode, currentCosmeticType);
    } else {
        Log::Error(Format("A problem occured when trying to equip the {} cosmetic.", item->itemId));
    }
    SoundManager::instance()->PlaySound("ui_confirm");
}

} // namespace QovGameLogic
