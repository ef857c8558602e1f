#pragma once

#include "service/frame/player.h"

/// Giving things to a player. These only give: whether it is due is the caller's to decide.
namespace nd::service {

/// Gives a catalog item. A card gains copies and starts at level 1, and its level never rises here. A bundle is
/// unpacked. A cosmetic comes with the right to one of its skins, which the game names afterwards (ChooseSkin).
void GrantItem(Player& player, const std::string& itemId, int copies = 1);

/// Gives a cosmetic together with one particular skin.
void GrantSkin(Player& player, const std::string& itemId, const std::string& skin);
/// Spends a right from GrantItem on this skin. False when the player has none left.
[[nodiscard]] bool ChooseSkin(Player& player, const std::string& itemId, const std::string& skin);

[[nodiscard]] std::vector<std::string> OwnedSkins(const Player& player, const std::string& itemId);
[[nodiscard]] bool OwnsSkin(const Player& player, const std::string& itemId, const std::string& skin);

} // namespace nd::service
