#pragma once

#include "service/frame/player.h"

/// The packs that real money buys once. There is no receipt to verify, so they are given only by a service that was
/// told to honour purchases.
namespace nd::service {

[[nodiscard]] bool IsPaidPack(std::string_view itemId);

/// Gives the pack, and leaves owing the parts that the game asks for separately. Asking again gives nothing more and is
/// no failure, since the first reply may have been lost.
[[nodiscard]] bool TryGrantPaidPack(Player& player, const std::string& itemId);

} // namespace nd::service
