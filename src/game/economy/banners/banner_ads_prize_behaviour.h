#pragma once

#include "game/prelude.h"

#include "game/economy/banners/banner_struct.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

class BannerAdsPrizeUIBehaviour;

/// The main menu's place for a prize banner: it asks for the offers, and shows the one that is due.
class BannerAdsPrizeBehaviour : public Component {
public:
    void Start() override;

    Ref<BannerAdsPrizeUIBehaviour> bannerAdsPrizeUiBehaviour;

private:
    void OnBanners(const std::vector<protocol::BannerPrize>& banners);
    void OnBannerEvent(const BannerStruct& event);
};

} // namespace QovGameLogic
