#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"

namespace nd {

class Node;

template <class T>
struct Keyframe {
    float time;
    T value;
    /// How the value arrives from the key before.
    Ease ease = Ease::InOutSine;
};

/// A clip written in a scene's builder. It leaves alone whatever it has no track for, and a track ends quietly with
/// its node.
///
///     animator.AddKeyed("Pop", 0.3f, {.exitTo = "Rest"})
///         .Scale(card, {{0, Vec3{0}}, {0.3f, Vec3{1}, Ease::OutBack}})
///         .Call(0.3f, Bind(chest, &Chest::ShowPrize));
class KeyedClip : public AnimationClip {
public:
    template <class T>
    using Keys = std::vector<Keyframe<T>>;

    KeyedClip& Position(Node& node, Keys<Vec3> localPositions);
    KeyedClip& Anchored(Node& node, Keys<Vec2> anchoredPositions);
    KeyedClip& Euler(Node& node, Keys<Vec3> localDegrees);
    KeyedClip& Scale(Node& node, Keys<Vec3> scales);
    /// Each key holds until the next.
    KeyedClip& Active(Node& node, Keys<bool> states);
    /// Any number, such as an opacity. It has no say in a cross-fade: the newer clip's value wins.
    KeyedClip& Value(const Object* owner, Keys<float> values, std::function<void(float)> set);
    /// Anything else. `apply` gets the time, held at the clip's end, and the weight.
    KeyedClip& Drive(const Object* owner, std::function<void(float time, float weight)> apply);
    KeyedClip& Call(float time, Action action);
    KeyedClip& Mark(ClipEvent event);
    KeyedClip& Loop();

    void Apply(float time, float weight) override;

private:
    std::vector<std::function<void(float, float)>> m_tracks;
};

} // namespace nd
