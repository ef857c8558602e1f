#pragma once

#include "game/prelude.h"

#include "game/economy/ads/iadbroker.h"

namespace nd::platform {
class AdUnit;
} // namespace nd::platform

namespace QovGameLogic {

/// The broker for the network that sells ads by unit. It keeps one ad of each kind loaded.
class AdNetworkBroker : public IAdbroker {
public:
    static inline Ref<AdNetworkBroker> instance;
    static inline const StartState instanceAtStart{instance};

    void SetBrokerToAdvertisingController() override;
    [[nodiscard]] bool IsInitialized() const override { return m_isInitialized; }
    /// Succeeds as the ad appears.
    void ShowInterstitial(Action onSuccess, Action onFail) override;
    void ShowRewardAd(Action onSuccess, Action onFail) override;

    void Start() override;

    std::string interstitialID = "house/interstitial";
    std::string rewardAdID = "house/rewarded";

private:
    /// Replaces both ads. One that is on screen plays on, and still answers.
    void InitializeNetworks();
    void LoadRewardAd();
    void LoadInterstitialAd();

    std::shared_ptr<platform::AdUnit> m_interstitial, m_rewarded;
    bool m_isInitialized = false;
};

} // namespace QovGameLogic
