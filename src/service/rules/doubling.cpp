/*
 * Keeps the latest coin offer of a source, and the end of the double-coins hour, as private values
 * of the player.
 */
#include "service/rules/doubling.h"

#include "service/frame/calendar.h"

namespace nd::service {

void OfferDoubling(Player& player, const std::string& source, int coins) {
    player.SetPrivate("doubling/" + source, coins);
}

std::optional<int> TakeDoubling(Player& player, const std::string& source) {
    const auto coins = player.Private<std::optional<int>>("doubling/" + source);
    // The offer is set to 0, not removed, so a second take gives 0 instead of nothing.
    if (coins) OfferDoubling(player, source, 0);
    return coins;
}

void StartDoubleCoinsTime(Player& player) {
    player.SetPrivate("doubleCoinsUntil", player.Surroundings().now + Hour);
}

int MatchCoinsFactor(const Player& player) {
    return player.Surroundings().now < player.Private<std::int64_t>("doubleCoinsUntil") ? 2 : 1;
}

} // namespace nd::service
