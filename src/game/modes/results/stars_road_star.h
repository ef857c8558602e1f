#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// What lights up in one of the three sockets of a champion stage's results.
struct StarsRoadStar {
    Ref<Node> particles, shine, star;

    void SetActive(bool active) const {
        for (Node* part : {particles.Get(), shine.Get(), star.Get()}) part->SetActive(active);
    }
};

} // namespace QovGameLogic
