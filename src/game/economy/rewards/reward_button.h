#pragma once

#include "game/prelude.h"

#include "game/economy/rewards/reward_model.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// The button that a page of the reward screen can offer: on a page of coins, the video that multiplies them.
class RewardButton : public Component {
public:
    void UpdateButton(Enums::RewardsTypes kind, Action action);
    void OnClick() const;

    Ref<Text> m_text;
    Ref<Node> m_adsImage;
    /// Shown while the live bonus raises the multiplier.
    Ref<Node> m_imageToEnable;

private:
    Action m_onClick;
};

} // namespace QovGameLogic
