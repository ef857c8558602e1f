#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A joint of a figure as the main camera shows it, in points from the bottom left as a node's bounds are, with the
/// flesh round it.
struct JointOnScreen {
    const Node* joint = nullptr;
    Vec2 centre{0};
    float radius = 0;
};

/// Each joint of the figure that stands in front of the camera, with `flesh` metres round it: what the screen shows of
/// the figure, whose outline these joints and their flesh make.
[[nodiscard]] std::vector<JointOnScreen> JointsOnScreen(const Node& figure, float flesh);
/// Whether any of those joints, with their flesh, reaches into the screen.
[[nodiscard]] bool ShowsOnScreen(const Node& figure, float flesh);

} // namespace QovGameLogic
