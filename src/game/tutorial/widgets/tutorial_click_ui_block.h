#pragma once

#include "game/prelude.h"

#include "game/app/widgets/base_click_block.h"

namespace QovGameLogic {

/// Locks the button beside it until the player reaches a level. A tap meanwhile tells when the feature opens.
class TutorialClickUIBlock : public BaseClickBlock {
public:
    void Wake() override;

    /// Locks or frees the button by the player's present level.
    void HandleBlock();

    int LevelToUnlock = 0;
    /// Uses the plain alert even for a feature that has an announcement of its own.
    bool showDefaultError = false;
    /// Optional.
    Ref<Node> m_lockImage;

private:
    Routine FollowProfile();
    void HandleChange(int level);
    void OnBlockButtonClick();
};

} // namespace QovGameLogic
