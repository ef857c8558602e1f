#pragma once

#include "game/prelude.h"

#include "engine/animation/animator.h"
#include "engine/ui/group.h"

namespace QovGameLogic {

/// Gives a piece of the map the states "In" and "Out", which fade it.
inline Animator& AddInOutAnimator(Node& node) {
    constexpr float Seconds = 0.26f;
    Group& group = node.Add<Group>();
    const auto fade = [&group](float alpha) { group.alpha = alpha; };
    auto& animator = node.Add<Animator>();
    animator.AddKeyed("Rest", 0);
    animator.AddKeyed("In", Seconds).Value(&group, {{0, 0.0f}, {Seconds, 1.0f}}, fade);
    animator.AddKeyed("Out", Seconds).Value(&group, {{0, 1.0f}, {Seconds, 0.0f}}, fade);
    return animator;
}

inline constexpr float InOutBlendSeconds = 0.05f;

} // namespace QovGameLogic
