/*
 * Builds the tweens that move, scale and turn a node. Each factory hands Tween::Ratio a closure
 * that takes the shaped ratio and writes one property through the node's setter. Except for
 * MoveThrough, they go through FromCurrent, which reads the start at the first step. The closures
 * hold the node by plain reference, which works because the node is also the tween's owner and a
 * motion whose owner is gone is not applied.
 */
#include <algorithm>
#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace nd {
namespace {

/// Reads the property when the tween first steps, and hands `write` that start and the ratio.
template <class T, class Write>
Tween FromCurrent(Node& node, T (Node::*read)() const, float seconds, Write write) {
    // The start lives inside the closure and is read once, so later passes of a repeated or
    // ping-pong tween set out from the same value rather than from where the last pass ended.
    return Tween::Ratio(&node, seconds, [&node, read, write, start = std::optional<T>{}](float ratio) mutable {
        if (!start) start = (node.*read)();
        write(*start, ratio);
    });
}

template <class T>
Tween Linearly(Node& node, T (Node::*read)() const, void (Node::*write)(T), T target, float seconds) {
    // At exactly 1 the target itself is written, so no rounding is left over. Other ratios may lie
    // outside 0..1 when an ease overshoots, hence the unclamped lerp.
    return FromCurrent(node, read, seconds, [&node, write, target](T start, float ratio) {
        (node.*write)(ratio == 1 ? target : LerpUnclamped(start, target, ratio));
    });
}

// Needs at least one point. With four points and ratio 0.5, along is 1.5, so the piece from
// points[1] to points[2] is taken at its middle. At ratio 1 the index is the last point, both ends
// clamp to it and the result is that point.
Vec3 CatmullRom(const std::vector<Vec3>& points, float ratio) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = Clamp01(ratio) * static_cast<float>(last);
    const int index = static_cast<int>(along);
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    return CubicBezier(at(0), at(0) + (at(1) - at(-1)) / 6.0f, at(1) - (at(2) - at(0)) / 6.0f, at(1),
                       along - static_cast<float>(index));
}

} // namespace

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
    return Linearly<Vec3>(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(Node& node, Vec3 localPosition, float seconds) {
    return Linearly<Vec3>(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition, seconds);
}

Tween Tween::MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds) {
    return Linearly<Vec2>(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, anchoredPosition, seconds);
}

Tween Tween::MoveThrough(Node& node, std::vector<Vec3> points, float seconds) {
    // The node's own position is not read: the first step puts it on the line, wherever it was.
    return Ratio(&node, seconds, [&node, points = std::move(points)](float ratio) {
        if (!points.empty()) node.SetPosition(CatmullRom(points, ratio));
    });
}

Tween Tween::Scale(Node& node, Vec3 scale, float seconds) {
    return Linearly<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Tween::Rotate(Node& node, Vec3 worldEuler, float seconds) {
    return FromCurrent(node, &Node::Rotation, seconds, [&node, end = FromEuler(worldEuler)](Quat start, float ratio) {
        node.SetRotation(glm::normalize(glm::slerp(start, end, ratio)));
    });
}

Tween Tween::RotateLocal(Node& node, Vec3 localEuler, float seconds) {
    return FromCurrent(node, &Node::LocalRotation, seconds,
                       [&node, end = FromEuler(localEuler)](Quat start, float ratio) {
                           node.SetLocalRotation(glm::normalize(glm::slerp(start, end, ratio)));
                       });
}

Tween Tween::Spin(Node& node, Vec3 axis, float degrees, float seconds) {
    return FromCurrent(node, &Node::LocalRotation, seconds, [&node, axis, degrees](Quat start, float ratio) {
        // Scaling the angle instead of blending two rotations keeps whole turns: 720 degrees at
        // ratio 0.25 is half a turn. Multiplying on the right turns about the node's own axis.
        node.SetLocalRotation(start * AngleAxis(degrees * ratio, axis));
    });
}

} // namespace nd
