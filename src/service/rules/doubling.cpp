#include "service/rules/doubling.h"

namespace nd::service {

void OfferDoubling(Player& player, const std::string& source, int coins) {
    player.SetPrivate("doubling/" + source, coins);
}

std::optional<int> TakeDoubling(Player& player, const std::string& source) {
    const auto coins = player.Private<std::optional<int>>("doubling/" + source);
    if (coins) OfferDoubling(player, source, 0);
    return coins;
}

} // namespace nd::service
