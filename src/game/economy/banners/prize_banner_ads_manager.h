#pragma once

#include "game/prelude.h"

#include "game/economy/banners/banner_struct.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

/// The service's side of the prize banners.
class PrizeBannerAdsManager {
public:
    /// Calls back only with a list.
    static void GetBanner(std::function<void(const std::vector<BannerPrize>&)> callback);
    static void HandleBannerPrize(const BannerPrize& prize, std::function<void(bool error)> callback);
};

} // namespace QovGameLogic
