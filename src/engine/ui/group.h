#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace nd {

/// Settings for a UI node and everything below it.
class Group : public Component {
public:
    float alpha = 1;
    /// 0 keeps colours, 1 leaves greys.
    float greyness = 0;
    /// When false, the controls below still catch touches but do not answer them.
    bool interactable = true;
    /// When false, touches pass through all of it.
    bool catchesTouches = true;
};

/// Tweens the alpha of the node's group, which is added if need be.
Tween Fade(Node& node, float alpha, float seconds);

} // namespace nd
