#include "game/economy/purchases/purchase_steps.h"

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
    if (protocol::CheckPurchase(balance, purchase.price) != protocol::PurchaseVerdict::Allowed) {
        return StoreAlerts::NotEnough(purchase.currency);
    }
    const auto onReply = [currency = purchase.currency, onBought](PurchaseOutcome outcome) {
        if (outcome != PurchaseOutcome::Bought) return StoreAlerts::Refused(outcome, currency);
        onBought();
        ProfileView::Refresh();
    };
    BackendController::PurchaseItem(purchase.itemId, purchase.catalog, purchase.store, purchase.currency,
                                    purchase.price, onReply, true);
}

void WatchVideo(Action onWatched, Action onFailed) {
    const auto fail = [onFailed] {
        AdvertisingController::ShowErrorMessage();
        if (onFailed) onFailed();
    };
    AdvertisingController& ads = *AdvertisingController::instance();
    // An edition without ads would never answer.
    if (AdvertisingController::IsAdsDisabled() || !ads.RewardedVideoIsAvailable()) return fail();
    ads.CallInterstitialRewardedVideo(std::move(onWatched), fail);
}

void MarkForToday(const std::string& key) {
    platform::Preferences::SetInt(key, 1);
    CountDownManager::AddToRemove(key);
    platform::Preferences::Save();
}

} // namespace QovGameLogic
