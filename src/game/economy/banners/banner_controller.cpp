/*
 * Hands an opened banner to the one behaviour on the same node that fits its kind, and closes the
 * scene on request. The behaviour then runs the offer and the payment by itself. Word comes back
 * as a BannerStruct event with CloseBanner set, so neither side calls the other to close.
 */
#include "game/economy/banners/banner_controller.h"

#include "game/data/data_event.h"
#include "game/economy/banners/banner_kinds.h"
#include "game/economy/banners/banner_struct.h"
#include "game/economy/banners/base_banner_interstitial_behaviour.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

BaseBannerInterstitialBehaviour* BehaviourFor(const Node& node, const BannerPrize& banner) {
    using enum protocol::RewardsTypes;
    switch (banner.Kind()) {
        case BannerRewards::RemoveAds: return node.Get<RemoveAdsBannerPurchaseBehaviour>();
        case BannerRewards::BradingItem:
        case BannerRewards::Customize: return node.Get<CosmeticBannerPurchaseBehaviour>();
        case BannerRewards::QovGift:
            if (banner.Reward == Card) return node.Get<CardBannerPurchaseBehaviour>();
            if (banner.Reward == Gem || banner.Reward == Coin) return node.Get<CoinBannerPurchaseBehaviour>();
    }
    // A gift whose reward is not a card, gem or coin also ends here, and then no behaviour starts.
    return nullptr;
}

} // namespace

void BannerController::Initialize(const BannerStruct& data) {
    // Registered first, because the behaviour starts its payment inside Initialize and a request
    // to close may come from there.
    DataEvent::Register(this, &BannerController::OnBannerEvent);
    if (auto* behaviour = data.Info ? BehaviourFor(node(), *data.Info) : nullptr) behaviour->Initialize(*data.Info);
}

void BannerController::OnBannerEvent(const BannerStruct& event) {
    if (event.CloseBanner) Close();
}

} // namespace QovGameLogic
