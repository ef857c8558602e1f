#pragma once

#include "service/frame/player.h"

namespace nd::service {

using protocol::BagSlots;

[[nodiscard]] BagSlots LoadSlots(const Player& player);
/// Also locks the waiting bags while another one is unlocking, and frees them when none is.
void SaveSlots(Player& player, BagSlots& slots);

/// Puts a bag, drawn by its occurrence, into the first empty slot. False when there is none.
bool AddBagToSlots(Player& player);

} // namespace nd::service
