#pragma once

#include "game/prelude.h"

// PENDING: the animator and its clips.
namespace QovGameLogic {

struct BallPivot {
    std::string name;
    Vec3 position{0};
};

inline void AddFigureAnimation(Node&) {}
inline void PoseFigure(Node&, std::string_view, float) {}
inline std::vector<BallPivot> BallPivots() {
    return {};
}

} // namespace QovGameLogic
