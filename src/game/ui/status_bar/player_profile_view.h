#pragma once

#include "game/prelude.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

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
