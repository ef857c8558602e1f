#pragma once

#include "game/prelude.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// What the experience bar reads after the count: "/50" of "20/50", or nothing where no level lies ahead.
[[nodiscard]] std::string ExperienceTarget(int target);

/// The player's level, experience and name, with a bar that follows the experience by itself. Every part is optional.
class PlayerProfileView : public Component {
public:
    void UpdateData();
    void UpdateXPBar(int val);

    void OnEnable() override { UpdateData(); }
    void Update() override;

    Ref<Text> playerName, level, prestigy;
    Ref<Image> xpBar;

private:
    int oldXp = 0;
};

} // namespace QovGameLogic
