#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The banner that a finished mission brings in. It waits hidden until it is played.
class MissionCompleteBanner : public Component {
public:
    static constexpr float HoldSeconds = 2;

    void Play();
};

} // namespace QovGameLogic
