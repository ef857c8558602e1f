#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What a new player is called and wears before choosing.
struct NameRandomizer {
    /// Such as "Player 004217".
    [[nodiscard]] static std::string GetMeAName();
    [[nodiscard]] static std::string GenerateCustomization();
};

} // namespace QovGameLogic
