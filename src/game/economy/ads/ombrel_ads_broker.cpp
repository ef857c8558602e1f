/*
 * Shows the ads of one network and turns the outcome of each show into one of the caller's two
 * callbacks. `Start` registers the broker with `AdvertisingController`, then initialises the
 * network and loads the rewarded placement. Each show hands the network a fresh listener, which
 * holds both callbacks until the network reports.
 */
#include "game/economy/ads/ombrel_ads_broker.h"

#include "game/economy/ads/advertising_controller.h"

namespace QovGameLogic {
namespace {

using platform::AdShowResult;

class OmbrelAdsListener : public platform::PlacementListener {
public:
    OmbrelAdsListener(Action onSuccess, Action onFail)
        : m_onSuccess{std::move(onSuccess)}, m_onFail{std::move(onFail)} {}

    void OnError(const std::string& message) override {
        Log::Info("Fail to display ads: " + message);
        m_onFail();
    }

    void OnFinished(AdShowResult result) override {
        // Only `Finished` earns `onSuccess`; every other result is logged by name and ends in
        // `onFail`.
        if (result == AdShowResult::Finished) return m_onSuccess();
        Log::Info(Format("Fail to show {0}", EnumName(result)));
        m_onFail();
    }

private:
    Action m_onSuccess, m_onFail;
};

} // namespace

void OmbrelAdsBroker::Start() {
    instance = this;
    node().MakePersistent();
    SetBrokerToAdvertisingController();
    m_network.Initialize(gameId, enableTest);
    m_network.Load(m_adPlacement);
}

void OmbrelAdsBroker::SetBrokerToAdvertisingController() {
    AdvertisingController::Broker = this;
}

void OmbrelAdsBroker::ShowInterstitial(Action onSuccess, Action onFail) {
    m_network.Show(platform::PlacementAds::DefaultPlacement, std::make_shared<OmbrelAdsListener>(onSuccess, onFail));
}

void OmbrelAdsBroker::ShowRewardAd(Action onSuccess, Action onFail) {
    // A placement that isn't ready fails this request at once; the load started here is for a
    // later one.
    if (!m_network.IsReady(m_adPlacement)) {
        m_network.Load(m_adPlacement);
        return onFail();
    }
    m_network.Show(m_adPlacement, std::make_shared<OmbrelAdsListener>(onSuccess, onFail));
}

} // namespace QovGameLogic
