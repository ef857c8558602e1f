#pragma once

#include "game/prelude.h"

#include "game/economy/rewards/reward_model.h"

namespace QovGameLogic {

/// Adds a prize's cards, coins and gems to the player's, and gives its pages. A roll of an unknown trick has none.
[[nodiscard]] RewardList TakePrize(const RewardBagPrize& prize, const std::string& title, bool showCustomButton);

/// Adds the items and skins that the service has rolled to the local inventory, where they are missing.
void AddRolledCosmetics(const RewardBagPrize& prize);

/// The pages in the order of their kinds, with equal ids merged into one. The given entries are left as they are.
[[nodiscard]] RewardList ArrangeRewards(const RewardList& entries, bool gemsAsCoins);

} // namespace QovGameLogic
