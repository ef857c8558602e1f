#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace nd {

class Node;

/// A change over time, and the handle to it. It ends quietly with its owner; a null owner means it has none. Tweens
/// step in the order they were made, so of two on one property the newer wins. A stale handle does nothing.
///
///     Tween::Scale(card, Vec3{1}, 0.24f).With(Ease::OutBack).OnComplete(this, [this] { ShowName(); });
class Tween {
public:
    Tween() = default;

    /// Calls `apply` with the eased ratio, and last with its exact end.
    static Tween Ratio(const Object* owner, float seconds, std::function<void(float)> apply);
    static Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Tint(const Object* owner, Color from, Color to, float seconds, std::function<void(Color)> apply);
    /// A delayed call. Unlike Component::After, it runs on an inactive node and CancelAll drops it.
    static Tween Call(const Object* owner, float seconds, Action action);

    // These start from wherever the node is once the delay has passed. The node is their owner.
    static Tween Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Node& node, Vec3 localPosition, float seconds);
    static Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds);
    /// Along a smooth line through the world points, from the first to the last.
    static Tween MoveThrough(Node& node, std::vector<Vec3> points, float seconds);
    static Tween Scale(Node& node, Vec3 scale, float seconds);
    /// The short way round.
    static Tween Rotate(Node& node, Vec3 worldEuler, float seconds);
    static Tween RotateLocal(Node& node, Vec3 localEuler, float seconds);
    /// By any angle, about one of its own axes.
    static Tween Spin(Node& node, Vec3 axis, float degrees, float seconds);

    Tween With(Ease ease) const;
    /// The curve's value is the ratio, also at the end.
    Tween With(Curve curve) const;
    Tween Delay(float seconds) const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    static constexpr int Forever = -1;
    /// Plays that many times in all. A repeated Call calls each time.
    Tween Repeat(int times = Forever) const;
    /// Goes there and back that many times.
    Tween PingPong(int times = Forever) const;
    /// The action is dropped if `owner` is gone by then.
    Tween OnStart(const Object* owner, Action action) const;
    Tween OnComplete(const Object* owner, Action action) const;

    [[nodiscard]] bool IsRunning() const;
    /// No cancel runs a completion.
    void Cancel() const;
    void Pause() const;
    void Resume() const;

    /// Those owned by this node or component.
    static void CancelOn(const Object* owner);
    [[nodiscard]] static bool IsRunningOn(const Object* owner);
    static void CancelAll();
    static void PauseAll();
    static void ResumeAll();

    /// Called by the frame.
    static void StepAll();

private:
    explicit Tween(long id) : m_id{id} {}

    long m_id = 0;
};

} // namespace nd
