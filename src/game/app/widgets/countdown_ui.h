#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"

namespace QovGameLogic {

/// A label that a countdown writes to.
class CountdownUI : public Component {
public:
    Ref<Text> TimeText;

    void UpdateCountDown(std::string text) { TimeText->SetText(std::move(text)); }
};

} // namespace QovGameLogic
