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

    /// Where the copies land when the status bar's coins or the navigation's tricks are not shown.
    Ref<Node> coinsPositionReference, cardsPositionReference;

private:
    /// On the coins or the tricks tab themselves, wherever the screen's shape has put them.
    [[nodiscard]] Vec3 LandingOf(bool isCard) const;
};

} // namespace QovGameLogic
