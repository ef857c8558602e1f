#pragma once

#include "service/frame/player.h"

namespace nd::service {

/// Draws from a drop table among what the player's level has unlocked, leaving out skins and stars already owned.
/// Nothing when no line is left.
[[nodiscard]] std::optional<Drop> DrawDrop(const Player& player, const std::string& dropTable);

/// Gives the drop and adds it to the prize.
void GrantDrop(Player& player, const Drop& drop, protocol::LootBoxItens kind, int quantity,
               protocol::RewardBagPrize& prize);

/// Rolls a bag, gives all that it holds, and remembers its coins for doubling. `mode` is "commonTraining" or
/// "intenseTraining".
protocol::RewardBagPrize GrantBag(Player& player, const protocol::Rewardbag& bag,
                                  std::string_view mode = "commonTraining");

} // namespace nd::service
