#pragma once

#include "service/frame/player.h"

namespace nd::service {

/// Catches up on what generated rivals have done about this player: they answer a challenge after a while, and now
/// and then send one of their own.
void LetRivalsPlay(Player& player);

} // namespace nd::service
