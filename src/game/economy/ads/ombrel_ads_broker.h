#pragma once

#include "game/prelude.h"

#include "game/economy/ads/iadbroker.h"
#include "platform/ads/placement_ads.h"

namespace QovGameLogic {

/// The broker for the network that sells ads by placement. Started after another broker, it takes that one's place.
class OmbrelAdsBroker : public IAdbroker {
public:
    static inline Ref<OmbrelAdsBroker> instance;
    static inline const StartState instanceAtStart{instance};

    void SetBrokerToAdvertisingController() override;
    /// This network never says.
    [[nodiscard]] bool IsInitialized() const override { return false; }
    void ShowInterstitial(Action onSuccess, Action onFail) override;
    void ShowRewardAd(Action onSuccess, Action onFail) override;

    void Start() override;

    std::string gameId = "neverdrop";
    bool enableTest = false;

private:
    static constexpr const char* m_adPlacement = "rewardedVideo";

    platform::PlacementAds m_network;
};

} // namespace QovGameLogic
