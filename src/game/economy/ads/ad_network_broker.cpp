/*
 * Registers itself as the broker, initialises the network, then loads one rewarded and one
 * interstitial ad. A request shows the loaded ad or fails at once and starts a new load. Closing
 * either ad replaces both, so that the next request finds fresh ones.
 */
#include "game/economy/ads/ad_network_broker.h"

#include "game/backend/dispatcher.h"
#include "game/economy/ads/advertising_controller.h"
#include "platform/ads/ad_unit.h"

namespace QovGameLogic {

using platform::AdKind;
using platform::AdUnit;

void AdNetworkBroker::Start() {
    instance = this;
    node().MakePersistent();
    // Registered before the network is ready: requests arriving until then reach this broker and
    // fail through the m_isInitialized test.
    SetBrokerToAdvertisingController();
    AdUnit::InitializeNetwork(Guard(this, [this] {
        m_isInitialized = true;
        Log::Info("The ad network is initialised");
        InitializeNetworks();
    }));
}

void AdNetworkBroker::SetBrokerToAdvertisingController() {
    AdvertisingController::Broker = this;
}

void AdNetworkBroker::InitializeNetworks() {
    Dispatcher::Invoke([this] {
        LoadRewardAd();
        LoadInterstitialAd();
    });
}

void AdNetworkBroker::LoadRewardAd() {
    m_rewarded = std::make_shared<AdUnit>(AdKind::Rewarded, rewardAdID);
    m_rewarded->loaded.Add(this, [] { Log::Info("AD LOADED!"); });
    m_rewarded->closed.Add(this, [this] { InitializeNetworks(); });
    m_rewarded->Load();
}

void AdNetworkBroker::LoadInterstitialAd() {
    m_interstitial = std::make_shared<AdUnit>(AdKind::Interstitial, interstitialID);
    m_interstitial->loaded.Add(this, [] { Log::Info("Interstitial ad loaded with success"); });
    m_interstitial->failedToLoad.Add(this,
                                     [](const std::string& why) { Log::Info("Fail to load interstitial ad " + why); });
    m_interstitial->closed.Add(this, [this] { InitializeNetworks(); });
    m_interstitial->Load();
}

void AdNetworkBroker::ShowInterstitial(Action onSuccess, Action onFail) {
    Log::Info("Call Interstitial");
    if (!m_isInitialized) return onFail();
    if (!m_interstitial->IsLoaded()) {
        // The new load serves a later request; this one still fails now.
        InitializeNetworks();
        Log::Info("Request Loading Interstitial - Not loaded");
        return onFail();
    }
    m_interstitial->Show();
    onSuccess();
}

void AdNetworkBroker::ShowRewardAd(Action onSuccess, Action onFail) {
    Log::Info("Call Rewarded");
    if (!m_isInitialized) return onFail();
    if (!m_rewarded->IsLoaded()) {
        Log::Info("Request Loading reward - Should call fail!");
        InitializeNetworks();
        return onFail();
    }

    // Every ad ends in `closed`, which is a failure only for one that has earned nothing.
    const auto answer = [answered = std::make_shared<bool>(false)](const Action& callback) {
        if (!std::exchange(*answered, true)) Dispatcher::InvokeAsync(callback);
    };
    // The handlers can replace m_rewarded while the ad is showing; this copy keeps the ad alive at
    // least until Show returns.
    const std::shared_ptr<AdUnit> ad = m_rewarded;
    ad->earned.Add(this, [=] { answer(onSuccess); });
    ad->closed.Add(this, [=] { answer(onFail); });
    ad->failedToShow.Add(this, [=, this](const std::string& why) {
        Log::Info("Fail to show rewarded! - should call fail: " + why);
        // Both ads are replaced here too, rather than leaving one that could not be shown for the
        // next request.
        InitializeNetworks();
        answer(onFail);
    });
    ad->Show();
}

} // namespace QovGameLogic
