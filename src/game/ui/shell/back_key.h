#pragma once

#include "game/prelude.h"

#include "game/app/widgets/android_back_button.h"

namespace QovGameLogic {

/// Lets the back key press this button, whenever a finger could reach it.
inline void AddBackKey(Component& button) {
    button.node().Add<AndroidBackButton>().buttonCall = true;
}

} // namespace QovGameLogic
