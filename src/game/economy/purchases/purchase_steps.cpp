/*
 * Carries out the steps that offers have in common. Buying with game money and watching a video
 * are first checked on the device, and a request that cannot start is turned down at once with an
 * alert. Otherwise the outcome arrives through callbacks, which hold copies and no reference to a
 * screen. The two amount lookups read their packaged list on every call and return the first entry
 * that matches.
 */
#include "game/economy/purchases/purchase_steps.h"

#include "base/package.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "protocol/purchase_verdict.h"

namespace QovGameLogic {

void BuyWithCurrency(const CurrencyPurchase& purchase, Action onBought) {
    const int balance = purchase.currency == protocol::Currency::Gems ? GameSettings::gems : GameSettings::coins;
    // This check on the device's own balance spares a request that is bound to fail. The service
    // can still refuse for lack of money, which `onReply` handles.
    if (protocol::CheckPurchase(balance, purchase.price) != protocol::PurchaseVerdict::Allowed) {
        return StoreAlerts::NotEnough(purchase.currency);
    }
    // The currency is copied because `purchase` is only a reference and may be gone when the reply
    // comes.
    const auto onReply = [currency = purchase.currency, onBought](PurchaseOutcome outcome) {
        if (outcome != PurchaseOutcome::Bought) return StoreAlerts::Refused(outcome, currency);
        // Runs before the refresh, so that the profile also shows what the callback changed.
        onBought();
        ProfileView::Refresh();
    };
    BackendController::PurchaseItem(purchase.itemId, purchase.catalog, purchase.store, purchase.currency,
                                    purchase.price, onReply, true);
}

void WatchVideo(Action onWatched, Action onFailed) {
    // Serves both a video that cannot start and one that fails later, so the alert comes first in
    // either case.
    const auto fail = [onFailed] {
        AdvertisingController::ShowErrorMessage();
        if (onFailed) onFailed();
    };
    AdvertisingController& ads = *AdvertisingController::instance();
    // An edition without ads would never answer.
    if (AdvertisingController::IsAdsDisabled() || !ads.RewardedVideoIsAvailable()) return fail();
    ads.CallInterstitialRewardedVideo(std::move(onWatched), fail);
}

int OfferedAmount(std::string_view offer) {
    const Json offers = Package::ReadJson("service/standing_offers.json");
    for (const Json& standing : offers.Items()) {
        if (standing["name"].Text() == offer) return standing["prize"]["amount"].AsInt();
    }
    Log::Error(Format("No standing offer is named {}", offer));
    return 0;
}

int PackedAmount(std::string_view itemId, std::string_view currency) {
    const Json packs = Package::ReadJson("service/packs.json");
    for (const Json& pack : packs.Items()) {
        const Json& item = pack["item"];
        if (item["ItemId"].Text() == itemId) return item["Bundle"]["BundledVirtualCurrencies"][currency].AsInt();
    }
    Log::Error(Format("No pack is named {}", itemId));
    return 0;
}

void MarkForToday(const std::string& key) {
    platform::Preferences::SetInt(key, 1);
    // Without this entry the mark would outlast the day.
    CountDownManager::AddToRemove(key);
    platform::Preferences::Save();
}

} // namespace QovGameLogic
