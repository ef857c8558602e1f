#pragma once

#include "engine/core/callback.h"
#include "engine/time/routine.h"

namespace nd {

class Node;

/// The steps of a frame, in their order.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };

/// A piece of behaviour on a node, made by Node::Add. Override the calls that it needs.
class Component : public Object {
public:
    /// Once, when the node is first active, even if the component is disabled. In a scene or under a WakeBarrier
    /// all the nodes exist by then.
    virtual void Wake() {}
    /// Each time it becomes enabled on an active node, inside the call that made it so.
    virtual void OnEnable() {}
    /// Once, after the wakes, before its first step.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After updates, routines and tweens: animators pose their nodes here.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it woke. Handles to it and to what dies with it are still alive.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Not yet set in the constructor. Safe to call for as long as the component's memory is kept.
    [[nodiscard]] Node& node() const { return *m_node; }

    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Woken, enabled, and on an active node.
    [[nodiscard]] bool IsActiveAndEnabled() const { return m_live; }

    /// Removes this component alone, at the end of the frame. Node::Destroy removes the whole node.
    void DestroyComponent();
    [[nodiscard]] bool IsDoomed() const;

    /// Runs the routine to its first wait. It ends when the component is destroyed or its node deactivated, and
    /// does not start on an inactive node.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits that many scaled seconds and then calls.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

    [[nodiscard]] std::string Describe() const override;

protected:
    Component();
    ~Component() override;

private:
    friend class Lifecycle;
    friend class Node;

    Hold<Node> m_node;
    long m_serial = 0;
    unsigned m_phases = 0;
    bool m_enabled = true;
    bool m_woken = false;
    bool m_live = false;
    bool m_started = false;
    bool m_doomed = false;
    bool m_dying = false;
    bool m_hostsRoutines = false;
};

namespace detail {

constexpr unsigned PhaseBit(Phase phase) {
    return 1u << static_cast<unsigned>(phase);
}

/// The phases that T overrides. Most components are pictures and labels, which then cost a frame nothing.
template <class T>
constexpr unsigned PhasesOf() {
    using Inherited = void (Component::*)();
    constexpr bool noFixed = requires {
        requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
    };
    constexpr bool noUpdate = requires {
        requires std::is_same_v<decltype(&T::Update), Inherited>;
    };
    constexpr bool noAnimate = requires {
        requires std::is_same_v<decltype(&T::Animate), Inherited>;
    };
    constexpr bool noLate = requires {
        requires std::is_same_v<decltype(&T::LateUpdate), Inherited>;
    };
    return (noFixed ? 0 : PhaseBit(Phase::FixedUpdate)) | (noUpdate ? 0 : PhaseBit(Phase::Update)) |
           (noAnimate ? 0 : PhaseBit(Phase::Animate)) | (noLate ? 0 : PhaseBit(Phase::LateUpdate));
}

} // namespace detail
} // namespace nd
