#pragma once

#include "game/prelude.h"

#include <optional>

#include "game/app/widgets/base_click_block.h"
#include "game/kit/theme.h"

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
    /// A kit button is drawn in the disabled tone while it is locked, as the kit's locked button: its own tone, an
    /// alert's pink for one, would read as a call to act.
    void ShowLocked(bool locked);
    void HandleChange(int level);
    void OnBlockButtonClick();

    std::optional<kit::Tone> m_ownTone;
};

} // namespace QovGameLogic
