/*
 * Asks for the prize banners when the component starts, passes the one chosen by
 * PrizeBannerAdsTriggers to the UI behaviour, and disables that again when a close event arrives.
 */
#include "game/economy/banners/banner_ads_prize_behaviour.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/data/data_event.h"
#include "game/economy/banners/banner_ads_prize_ui_behaviour.h"
#include "game/economy/banners/banner_struct.h"
#include "game/economy/banners/prize_banner_ads_manager.h"
#include "game/economy/banners/prize_banner_ads_triggers.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

void BannerAdsPrizeBehaviour::Start() {
    // The conditions are tested only here: if the data is not loaded by now, this component
    // neither listens for events nor asks for banners later.
    if (AppEventsController::Settings().DisablePromoBanner || AppEventsController::OfflineMode() ||
        !MockData::alreadyLoaded)
        return;
    DataEvent::Register(this, &BannerAdsPrizeBehaviour::OnBannerEvent);
    PrizeBannerAdsManager::GetBanner(Bind(this, &BannerAdsPrizeBehaviour::OnBanners));
}

void BannerAdsPrizeBehaviour::OnBanners(const std::vector<BannerPrize>& banners) {
    const std::optional<BannerPrize> chosen = PrizeBannerAdsTriggers::GetAvaiblePrizeOrdened(banners);
    // With no banner due, or no UI behaviour assigned, nothing is initialized.
    if (chosen && bannerAdsPrizeUiBehaviour) bannerAdsPrizeUiBehaviour->Initialize(*chosen);
}

void BannerAdsPrizeBehaviour::OnBannerEvent(const BannerStruct& event) {
    // Events without CloseBanner are ignored.
    if (event.CloseBanner && bannerAdsPrizeUiBehaviour) bannerAdsPrizeUiBehaviour->Disable();
}

} // namespace QovGameLogic
