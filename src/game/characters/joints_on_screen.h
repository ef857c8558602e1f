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
/// The box round the figure's head, hair and face, and its body from the hips to the shoulders, as the main camera
/// shows them, in points from the bottom left: what a mark drawn over the figure must keep clear of, its arms and legs
/// left out. Nothing while no part of them stands in front of the camera.
[[nodiscard]] std::optional<Bounds2> HeadAndBodyOnScreen(const Node& figure);
/// The figure's arms as the main camera shows them, from the shoulders to the finger tips: discs of `flesh` metres
/// along each bone, a radius apart, so that they cover the limb between its joints and not only round them.
[[nodiscard]] std::vector<JointOnScreen> ArmsOnScreen(const Node& figure, float flesh);
/// The box round each of those bones, the hand's fingers and thumb each a bone of their own.
[[nodiscard]] std::vector<Bounds2> ArmBonesOnScreen(const Node& figure, float flesh);
/// Whether both of the figure's feet stand clear of the ground, as in a step or a celebration's jump.
[[nodiscard]] bool FeetOffTheGround(const Node& body);

} // namespace QovGameLogic
