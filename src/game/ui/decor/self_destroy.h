/*
 * Schedules its node's destruction on starting, to follow after secondsToDestroy.
 */
#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class SelfDestroy : public Component {
public:
    void Start() override { node().DestroyAfter(secondsToDestroy); }

    float secondsToDestroy = 1;
};

} // namespace QovGameLogic
