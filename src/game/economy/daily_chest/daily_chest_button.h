#pragma once

#include "game/prelude.h"

#include "game/economy/daily_chest/daily_reward.h"

namespace QovGameLogic {

/// Shows the main menu's way to the daily chest while one is due.
class DailyChestButton : public Component {
public:
    static void OnClick() { DailyReward::CheckDailyReward(DailyReward::OpenDailyReward); }

    void Update() override { button->SetActive(DailyReward::IsDue()); }

    Ref<Node> button;
};

} // namespace QovGameLogic
