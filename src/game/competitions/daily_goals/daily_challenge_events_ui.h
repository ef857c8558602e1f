#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// The menu's goals button, with the time left until the next goals.
class DailyChallengeEventsUI : public Component {
public:
    void Start() override;
    void Update() override;

    Ref<Text> titleText, timerText;
    /// May be absent.
    Ref<Text> prizeText;
};

} // namespace QovGameLogic
