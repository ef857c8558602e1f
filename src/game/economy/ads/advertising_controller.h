#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class IAdbroker;

namespace Enums {
ND_ENUM(AdType, Video, Interstitial);
/// Each one's number is how many times it must happen for an ad to follow.
ND_ENUM(AdsEventType, AfterLoseChallenge = 1, After3SessionsOnChampionMode = 3, After5SessionsOnCarrerMode = 5);
} // namespace Enums

/// The one door to every ad. Its callbacks may be null, and often come after the caller has gone: guard them.
class AdvertisingController : public Component {
public:
    /// Never null: made on first use together with its broker, and kept across scenes.
    static AdvertisingController* instance();
    /// The broker that started last.
    static inline Ref<IAdbroker> Broker;
    static inline const StartState BrokerAtStart{Broker};

    /// `OnOk` runs as the ad appears, and at once when the player or the edition has no ads.
    void CallInterstitialAd(Action OnOk = {}, Action OnError = {});
    /// `cbOk` when it was watched to its end, otherwise `cbError`. In an edition without ads neither runs.
    void CallInterstitialRewardedVideo(Action cbOk, Action cbError);
    /// A video is always offered; whether there is one shows when it is asked for.
    [[nodiscard]] bool RewardedVideoIsAvailable() const { return true; }
    [[nodiscard]] bool InterstatialVideoIsAvailable() const { return true; }
    /// Counts a moment that leads to an interstitial every so often. Only the type `Video` shows one.
    void DispatchAdEvent(Enums::AdType adType, Enums::AdsEventType adsEventType);
    [[nodiscard]] static bool IsAdsDisabled();

    /// The alert for any request that failed. It is dropped, with `callback`, while another alert is open.
    static void ShowErrorMessage(Action callback = {});

    /// With the ad's tag. The house ads lead nowhere, so they never raise it.
    Event<const std::string&> OnAdClickedCallback;

private:
    std::map<Enums::AdsEventType, int> m_moments;
};

} // namespace QovGameLogic
