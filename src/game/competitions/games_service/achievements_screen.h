#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The games service's list of achievements, with what the signed-in user has made of each.
class AchievementsScreen {
public:
    static constexpr const char* SceneName = "Achievements";

    static void Show();
};

} // namespace QovGameLogic
