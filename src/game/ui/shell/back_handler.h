#pragma once

#include "game/prelude.h"

#include "game/app/widgets/android_back_button.h"

namespace QovGameLogic {

/// A back key for the button on its node, which lessons switch off.
class BackHandler : public AndroidBackButton {
public:
    BackHandler() { buttonCall = true; }
    void Update() override;
};

} // namespace QovGameLogic
