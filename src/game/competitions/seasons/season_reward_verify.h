#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Runs the season checks in its scene: when it is enabled, and after every season point while it stays so.
class SeasonRewardVerify : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Nothing calls it.
    void HandleTest() {}

private:
    static void Check();
};

} // namespace QovGameLogic
