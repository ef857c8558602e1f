#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Decides, once the main menu has arrived, whether the free gift and the calendar of login rewards are due.
class LoginRewardSpawner : public Component {
public:
    void HandleLoginReward();
    void OpenLoginReward();

    void Start() override;

private:
    Routine FollowArrival();
    void OfferGift();
    /// `began` is null after an error.
    void OnReset(const std::int64_t* began);
};

} // namespace QovGameLogic
