#pragma once

#include "game/prelude.h"

#include "game/tricks/cards/card_model.h"

namespace QovGameLogic {

/// Mirrors a star's card that the service has given for nothing.
namespace StarGift {

[[nodiscard]] bool IsOwned(const CardPtr& card);
/// A new star joins the player's, and one that they have rises a level.
void Receive(const CardPtr& card);

} // namespace StarGift

} // namespace QovGameLogic
