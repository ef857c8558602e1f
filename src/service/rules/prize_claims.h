#pragma once

#include "service/frame/limits.h"

/// With "GiveCoinGem", "GrantTrainingLoot" and "GrantFreeBannerItem" the game names its own prize. It gets only one
/// that an earlier call left owing, that the weekly event has reached, or that a standing offer holds.
namespace nd::service {

ND_ENUM(PrizeKind, Coins, Gems, Bag, Item);

struct Prize {
    PrizeKind kind = PrizeKind::Coins;
    /// Of coins or gems.
    int amount = 0;
    /// Of a bag or a catalog item.
    std::string id;
    ND_FIELDS(kind, amount, id)

    bool operator==(const Prize&) const = default;
};

/// A line of content/service/standing_offers.json: a prize that any player may ask for.
struct StandingOffer {
    std::string name;
    Prize prize;
    /// Once in each such period; without one, any number of times.
    std::optional<Period> limit;
    bool developmentOnly = false;
    ND_FIELDS(name, prize, limit, developmentOnly)
};

/// Lets the player claim one of these prizes, once.
void OweOneOf(Player& player, const std::vector<Prize>& choices);
inline void Owe(Player& player, const Prize& prize) {
    OweOneOf(player, {prize});
}

/// Uses up a right to the prize, without giving it. False when the player has none.
[[nodiscard]] bool TryClaim(Player& player, const Prize& prize);

} // namespace nd::service
