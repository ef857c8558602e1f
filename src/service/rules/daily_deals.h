#pragma once

#include "protocol/store_offers.h"
#include "service/frame/player.h"

namespace nd::service {

/// Today's deals, drawn on the day's first request. The free card comes first and the video's gems second.
[[nodiscard]] std::vector<protocol::RotateBanner> TodaysDeals(Player& player);

/// Gives the free card of the deals that the player was last sent, which a game keeps until its daily reset. False when
/// it has been taken.
[[nodiscard]] bool TryTakeFreeDeal(Player& player);

/// Whether a bundle holds cosmetics, and the player has each in the skin that the bundle names.
[[nodiscard]] bool OwnsBundle(const Player& player, const std::string& bundleId);

} // namespace nd::service
