/*
 * Passes ad requests on to the registered broker after checking whether ads are turned off, and
 * makes the persistent node that carries both controller and broker. Game moments are counted per
 * event type, and an interstitial follows when a type's count is reached.
 */
#include "game/economy/ads/advertising_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/ad_network_broker.h"
#include "game/economy/ads/house_clip_screen.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/ads/house_clip.h"

namespace QovGameLogic {
namespace {

Action OrNothing(Action action) {
    // Lets a broker call both callbacks without testing them for null.
    return action ? std::move(action) : [] {};
}

} // namespace

AdvertisingController* AdvertisingController::instance() {
    if (auto* existing = FindComponent<AdvertisingController>()) return existing;
    Node& node = Node::CreatePersistent("Advertising");
    node.Add<AdNetworkBroker>();
    auto& ads = node.Add<AdvertisingController>();
    // Connected once, when the node is made, so house clips have a screen to appear on.
    platform::HouseClip::OnShown.Add(&ads, HouseClipScreen::Build);
    return &ads;
}

void AdvertisingController::CallInterstitialAd(Action OnOk, Action OnError) {
    // Counts as success without an analytics event, so the caller's flow goes on as if an ad had
    // been shown.
    if (GameSettings::RemovedAds || IsAdsDisabled()) return OrNothing(OnOk)();
    AnalyticsController::CustomEvent("ads", "interstitial_viewed");
    Broker ? Broker->ShowInterstitial(OrNothing(OnOk), OrNothing(OnError)) : OrNothing(OnError)();
}

void AdvertisingController::CallInterstitialRewardedVideo(Action cbOk, Action cbError) {
    // RemovedAds is not tested here: a player who has removed ads can still choose to watch a
    // rewarded one.
    if (IsAdsDisabled()) return;
    AnalyticsController::CustomEvent("ads", "rewarded_viewed");
    Broker ? Broker->ShowRewardAd(OrNothing(cbOk), OrNothing(cbError)) : OrNothing(cbError)();
}

void AdvertisingController::DispatchAdEvent(Enums::AdType adType, Enums::AdsEventType adsEventType) {
    int& count = m_moments[adsEventType];
    // The enum's own number is the threshold. For After3SessionsOnChampionMode the first two calls
    // return here, and the third resets the count and goes on; AfterLoseChallenge, being 1, goes
    // on every time.
    if (++count < static_cast<int>(adsEventType)) return;
    count = 0;
    Log::Info(Format("AdvertisingController: DispatchAdEvent dispatch an {0} ad with the event {1}", EnumName(adType),
                     EnumName(adsEventType)));
    // Any other type has still used up the count by now.
    if (adType == Enums::AdType::Video) CallInterstitialAd();
}

bool AdvertisingController::IsAdsDisabled() {
    return AppEventsController::Settings().DisableAds;
}

void AdvertisingController::ShowErrorMessage(Action callback) {
    AlertBox::Alert(Localized("ErrorOnWatchVideoTitle"), Localized("ErrorOnWatchVideoText"), AlertBox::ALERT_OK,
                    std::move(callback), {}, {}, false, AlertPicture::Problem);
}

} // namespace QovGameLogic
