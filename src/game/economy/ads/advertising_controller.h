#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

namespace Enums {
ND_ENUM(AdType, Video, Interstitial);
/// The number is also how many such moments lead to an advert.
enum class AdsEventType { AfterLoseChallenge = 1, After3SessionsOnChampionMode = 3, After5SessionsOnCarrerMode = 5 };
} // namespace Enums

// PENDING: the ads. This is only the failure alert, and what the results call.
class AdvertisingController {
public:
    static AdvertisingController* instance() {
        static AdvertisingController ads;
        return &ads;
    }
    bool RewardedVideoIsAvailable() const { return true; }
    void CallInterstitialAd(Action /*OnOk*/, Action /*OnError*/) {}
    void CallInterstitialRewardedVideo(Action cbOk, Action /*cbError*/) { cbOk(); }
    void DispatchAdEvent(Enums::AdType, Enums::AdsEventType) {}
    Event<const std::string&> OnAdClickedCallback;

    /// The alert for any request that failed. It is dropped, with `callback`, while another alert is open.
    static void ShowErrorMessage(Action callback = {});
};

} // namespace QovGameLogic
