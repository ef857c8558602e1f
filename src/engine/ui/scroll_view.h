#pragma once

#include "engine/ui/control.h"

namespace nd {

/// Slides its content behind its rectangle by drag and wheel, with momentum and soft ends. Give the node a Clip.
/// Content that is smaller than the view rests at the top left.
class ScrollView : public Control {
public:
    /// 1 at the top and 0 at the bottom; 1 when everything fits.
    [[nodiscard]] float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// 0 at the left and 1 at the right.
    [[nodiscard]] float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    /// Centres a node of the content, as far as the ends allow.
    void ScrollTo(const Node& target);
    /// Moves the view over the content, right and down, by that many of this node's points, as far as the ends allow.
    void ScrollBy(Vec2 distance);
    void StopMoving() { m_velocity = Vec2{0}; }
    [[nodiscard]] bool IsMoving() const;

    [[nodiscard]] bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const Drag& drag) override;
    void OnDrag(const Drag& drag) override;
    void OnDragEnd(const Drag& drag) override;
    bool OnWheel(float notches) override;
    void OnDisable() override { m_dragging = false; }
    void LateUpdate() override;

    /// A child of this node.
    Ref<Node> content;
    bool vertical = true;
    bool horizontal = false;
    /// How far, in this node's points, the view may go on past the content's right and bottom ends: room for what
    /// stands over the view's far side, so that the content's last part can still come out from under it.
    Vec2 endRoom{0};
    /// The horizontal and the vertical position.
    Event<Vec2> onScrolled;

private:
    /// How far the view has moved right and down from the content's top left.
    [[nodiscard]] Vec2 Offset() const;
    [[nodiscard]] Vec2 Range() const;
    [[nodiscard]] Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    [[nodiscard]] Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2{0}, Range()); }
    void SetOffset(Vec2 offset);
    void JumpTo(Vec2 offset);
    void Coast();

    Vec2 m_velocity{0};
    Vec2 m_reportedOffset{0};
    bool m_dragging = false;
    /// Past an end because the player pulled it there, so it springs back instead of snapping.
    bool m_stretched = false;
};

} // namespace nd
