#pragma once

#include "game/prelude.h"

#include "game/economy/rewards/reward_model.h"

namespace QovGameLogic {

/// The reward screen's last page: small copies of all that was collected, which then fly off to where they are kept.
class CollectedRewards : public Component {
public:
    static constexpr float FlightSeconds = 0.6f;

    /// Cosmetics get no copy.
    void Show(const RewardList& entries);
    /// The one collected last leaves first.
    void FlyAway();

    Ref<Node> coinsPositionReference, cardsPositionReference;
};

} // namespace QovGameLogic
