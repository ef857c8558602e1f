/*
 * Runs the steps that all opened banners share: copy the banner, show the offer, start the
 * payment, then ask the service for the prize. Subclasses fill in the offer, the payment and the
 * ending, and call Purchase when the player has paid. Success closes the scene through an event,
 * while an error leaves it open.
 */
#include "game/economy/banners/base_banner_interstitial_behaviour.h"

#include "engine/ui/text.h"
#include "game/data/data_event.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/banners/prize_banner_ads_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

void BaseBannerInterstitialBehaviour::Initialize(const BannerPrize& banner) {
    // Copied first, because ShowOffer and StartPayment read the member.
    _mBanner = banner;
    ShowOffer();
    StartPayment();
}

void BaseBannerInterstitialBehaviour::Purchase() {
    PrizeBannerAdsManager::HandleBannerPrize(_mBanner, Keep(this, [this](bool error) {
                                                 if (error) return HandlePurchaseError();
                                                 // The prize is handed over before the close is
                                                 // announced; after an error neither happens.
                                                 HandlePurchaseSuccessful();
                                                 DataEvent::Notify(BannerStruct{.CloseBanner = true});
                                             }));
}

void BaseBannerInterstitialBehaviour::HandlePurchaseError() {
    AdvertisingController::ShowErrorMessage();
}

void BaseBannerInterstitialBehaviour::UpdateText(std::string_view titleKey, std::string_view descriptionKey) {
    title->SetText(Localized(titleKey));
    description->SetText(Localized(descriptionKey));
}

void BaseBannerInterstitialBehaviour::SendPurchaseSucessAnalytics(const std::string& rewardId) const {
    // A RemoveAds banner, for example, sends the event "RemoveAds_ReceiveItem".
    AnalyticsController::CustomEvent("ads", EnumName(_mBanner.Kind()) + "_ReceiveItem", {{"ID_grantedItem", rewardId}});
}

} // namespace QovGameLogic
