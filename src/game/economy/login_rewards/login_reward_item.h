#pragma once

#include "game/prelude.h"

#include "engine/paint/sprite.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

enum class LoginRewardItemState { Blocked, Ready, Done };

/// One day of the calendar.
class LoginRewardItem : public Component {
public:
    void Initialize(std::string rewardTitle, SpritePtr rewardIcon, int dayNumber, LoginRewardItemState state);

    Ref<Text> title, blockText;
    Ref<Image> icon;
    /// One shows for each state.
    Ref<Node> block, outline, doneLine;
};

} // namespace QovGameLogic
