#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"
#include "game/economy/rewards/reward_model.h"

namespace QovGameLogic {

namespace kit {
class CardView;
} // namespace kit

/// Null for an entry that is no card.
[[nodiscard]] CardPtr CardOf(const RewardModel& entry);
/// A card's face: its name, rarity and picture.
void ShowCardFace(kit::CardView& view, const CardModel& card);
/// A heap of the entry's currency, or its cosmetic. Null when there is no such picture.
[[nodiscard]] SpritePtr PictureOf(const RewardModel& entry);

} // namespace QovGameLogic
