/*
 * Takes the payment by playing a video, at once when the banner opens and again on the button. A
 * watched video leads to Purchase; otherwise the banner closes.
 */
#include "game/economy/banners/base_ads_banner.h"

#include "engine/ui/button.h"
#include "game/data/data_event.h"
#include "game/economy/banners/banner_struct.h"
#include "game/economy/purchases/purchase_steps.h"

namespace QovGameLogic {

void BaseAdsBanner::StartPayment() {
    adsButton->onClick.Add(this, Bind(this, &BaseAdsBanner::OnPurchaseClick));
    adsButton->node().SetActive(true);
    // The button matters when the service refuses the prize, as the banner then stays open.
    OnPurchaseClick();
}

void BaseAdsBanner::OnPurchaseClick() {
    WatchVideo(Keep(this, [this] { Purchase(); }), HideBanner);
}

void BaseAdsBanner::HideBanner() {
    DataEvent::Notify(BannerStruct{.CloseBanner = true});
}

} // namespace QovGameLogic
