#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace nd {

/// Whether setting a value from code raises the control's event.
enum class Notify { No, Yes };

/// In screen points.
struct Drag {
    Vec2 start, position, delta;
};

/// A part of the UI that answers the pointer. It has no look of its own. A touch goes to the topmost rectangle that
/// catches it, and from there up the tree to the first control that wants it. A bare Control just blocks touches.
class Control : public Component {
public:
    /// Whether it answers now: it is enabled and interactable, and so are the groups above it.
    [[nodiscard]] bool IsInteractable() const;
    /// While the pointer is down on it and has not begun to drag something else.
    [[nodiscard]] bool IsPressed() const;

    [[nodiscard]] virtual bool WantsClicks() const { return false; }
    [[nodiscard]] virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnPress(Vec2 /*position*/) {}
    /// Released on the control that was pressed, with no drag in between.
    virtual void OnClick() {}
    virtual void OnDragBegin(const Drag&) {}
    virtual void OnDrag(const Drag&) {}
    virtual void OnDragEnd(const Drag&) {}
    /// True when it used the turn of the wheel.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// A press landed elsewhere.
    virtual void OnDeselect() {}

    /// A finger wobbles this far, in points, without meaning to drag.
    static constexpr float DefaultDragThreshold = 24;

    bool interactable = true;
    bool catchesTouches = true;
    /// How far, in points, the pointer must move from where it went down before this control takes it as a drag.
    float dragThreshold = DefaultDragThreshold;
};

} // namespace nd
