#pragma once

#include "game/prelude.h"

#include "platform/preferences.h"

namespace QovGameLogic {

// PENDING: the featured pack. This is only what start-up asks of it.
class FeaturedPackStore {
public:
    static void FlagAlreadyBought() { platform::Preferences::SetInt("FPO", 1); }
};

} // namespace QovGameLogic
