#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A badge that shows only while its feature is new: at the level that unlocks it, until the menu has announced it.
class ButtonNotification : public Component {
public:
    int Level = 3;

    void Start() override;
};

} // namespace QovGameLogic
