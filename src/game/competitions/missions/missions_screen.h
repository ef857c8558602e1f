#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The missions' screen, over the season.
class MissionsScreen : public Component {
public:
    static constexpr const char* SceneName = "Missions";

    static void Show();
    static void Hide();

    void Start() override;
};

} // namespace QovGameLogic
