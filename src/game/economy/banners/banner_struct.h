#pragma once

#include "game/prelude.h"

#include "protocol/store_offers.h"

namespace QovGameLogic {

using protocol::BannerPrize;
using protocol::BannerRewards;
using protocol::BasePrize;

/// What the banner's scene is opened with, and the event that closes it.
struct BannerStruct {
    std::optional<BannerPrize> Info;
    bool CloseBanner = false;
};

} // namespace QovGameLogic
