#pragma once

#include "game/prelude.h"

#include "game/kit/views/styled_button.h"

namespace QovGameLogic {

/// The play button's two looks: quick play, and the level-up challenge.
class LevelUpChallengeButton : public Component {
public:
    void UpdateToLevelUp(bool toLevelUp) {
        node().Get<kit::StyledButton>()->tone = toLevelUp ? LevelUp : Quick;
        for (Node* part : objectsQuick) part->SetActive(!toLevelUp);
        for (Node* part : objectLevelUp) part->SetActive(toLevelUp);
    }

    kit::Tone Quick = kit::Tone::Primary;
    kit::Tone LevelUp = kit::Tone::Video;
    std::vector<Ref<Node>> objectsQuick, objectLevelUp;
};

} // namespace QovGameLogic
