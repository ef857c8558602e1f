#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What a new player is called and wears before choosing.
struct NameRandomizer {
    /// Such as "Player 004217".
    [[nodiscard]] static std::string GetMeAName();
    /// A name that is just the suggestion as `formerForm` ("Player {0}") wrote it, written now in the current
    /// language; nothing for a name that the player chose.
    [[nodiscard]] static std::optional<std::string> InCurrentLanguage(std::string_view name,
                                                                      std::string_view formerForm);
    [[nodiscard]] static std::string GenerateCustomization();
};

} // namespace QovGameLogic
