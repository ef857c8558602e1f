#pragma once

#include "service/frame/player.h"

/// The latest coins from each source can be had once more, for a watched video.
namespace nd::service {

constexpr const char* MatchCoins = "match";

[[nodiscard]] inline std::string BagCoins(std::string_view mode, std::string_view bagId) {
    return std::string(mode).append("/").append(bagId);
}

/// Replaces whatever this source had on offer.
void OfferDoubling(Player& player, const std::string& source, int coins);
/// Ends the offer and gives its amount, without paying it. Nothing when the source has never made one.
[[nodiscard]] std::optional<int> TakeDoubling(Player& player, const std::string& source);

/// For the next hour, matches pay twice their coins with no video.
void StartDoubleCoinsTime(Player& player);
[[nodiscard]] int MatchCoinsFactor(const Player& player);

} // namespace nd::service
