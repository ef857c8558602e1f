#pragma once

#include "service/frame/player.h"

namespace nd::service {

/// Stores an account with a fresh id and nothing else.
[[nodiscard]] Account CreateAccount(const Context& context, Account account = {});

/// Gives the starting cards, clothes, money and bag of content/service/new_player.json, and writes the first profile.
void EquipNewPlayer(Player& player);

} // namespace nd::service
