#pragma once

#include "game/prelude.h"

#include "protocol/live_ops_bonus.h"

namespace QovGameLogic {

/// A bonus event as the service announces it; its id is a `LiveOpsManager::LiveOps` value.
using protocol::LiveOpsBonus;

/// The running bonus event. Only a bonus for videos changes anything: the coin multipliers. Nothing asks for it yet,
/// so none runs.
class LiveOpsManager {
public:
    ND_MEMBER_ENUM(LiveOps, None = 404, RewardAdsBonus = 0, DailyGoalGems = 1, DoubleXP = 2, SpecialBags = 3);
    ND_MEMBER_ENUM(LiveOpsStatus, Error, Success);

    static inline LiveOps LiveOpsRunnings = LiveOps::None;
    static inline const StartState LiveOpsRunningsAtStart{LiveOpsRunnings};

    /// Asks the service for today's bonus, and keeps it as the running one. The bonus is absent after an error.
    static void VerifyLiveOps(std::function<void(LiveOpsStatus, const std::optional<LiveOpsBonus>&)> callback);
};

} // namespace QovGameLogic
