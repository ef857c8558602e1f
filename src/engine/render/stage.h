#pragma once

#include <functional>

#include "engine/render/camera.h"

namespace nd {

/// Puts models below `root` and aims `camera`, which starts 3 m down the -z axis with a transparent background.
using StageBuilder = std::function<void(Node& root, Camera& camera)>;

/// Marks a node tree as a world of its own, which only its own camera sees and which never reaches the screen directly.
class Stage : public Component {
public:
    /// Makes the stage's camera below `root`, which must have no parent.
    static Stage& Create(Node& root);
    /// The stage that a node belongs to; null for a node of the ordinary world.
    static Stage* Of(const Node& node);

    Ref<Camera> camera;
};

} // namespace nd
