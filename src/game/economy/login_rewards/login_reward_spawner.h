#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Decides, as the main menu starts, whether the free gift and the calendar of login rewards are due.
class LoginRewardSpawner : public Component {
public:
    void HandleLoginReward();
    void OpenLoginReward();

    void Start() override;

private:
    void OnReset(const Json& reply);
};

} // namespace QovGameLogic
