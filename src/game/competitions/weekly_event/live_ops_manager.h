#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the bonus events. This is only what the coin multiplier's label reads.
class LiveOpsManager {
public:
    ND_MEMBER_ENUM(LiveOps, None = 404, RewardAdsBonus = 0, DailyGoalGems = 1, DoubleXP = 2, SpecialBags = 3);

    static inline LiveOps LiveOpsRunnings = LiveOps::None;
};

} // namespace QovGameLogic
