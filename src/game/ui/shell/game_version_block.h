#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Keeps a game that is older than its service demands from starting.
struct GameVersionBlock {
    /// The game's own version.
    [[nodiscard]] static std::string GetVersion();
    /// Versions are two to four numbers between dots; a missing part is lower than 0. One that is no version cannot
    /// make the game out of date.
    [[nodiscard]] static bool IsOutOfDate(std::string_view newVersion);
    [[nodiscard]] static bool IsNewer(std::string_view version, std::string_view than);
    /// Its OK opens the game's store page.
    static void ShowOutOfDateModal();
};

} // namespace QovGameLogic
