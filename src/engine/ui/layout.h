#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nd {

enum class Axis { Horizontal, Vertical };
/// Start is the left or the top.
enum class Justify { Start, Centre, End, Stretch };

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Padding All(float points) { return {points, points, points, points}; }
    [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
};

/// Sizes a node or places its children. Layouts run at the end of every frame, so they follow any change.
class Layout : public Component {
public:
    /// Brings every layout at and below the node up to date at once.
    static void ArrangeNow(Node& root);
    /// Called by the frame.
    static void ArrangeAll();

    virtual void Arrange() = 0;

protected:
    /// The children that take up room: active, not about to be destroyed, and not ignored.
    [[nodiscard]] std::vector<Node*> Items() const;
    /// Runs the layouts on that node itself.
    static void ArrangeOwn(Node& item);
    /// `corner` runs right and down from the parent's top left.
    static void Put(Node& item, Vec2 corner, Vec2 size);
    /// Where content begins that leaves `spare` room.
    [[nodiscard]] static float Lead(Justify justify, float spare);
};

/// What a child asks of its parent's layout.
class LayoutItem : public Component {
public:
    /// It keeps its own placement and takes up no room.
    bool ignored = false;
    /// Above 0, it gets this share of a stack's spare length in place of its own.
    float flex = 0;
    /// Room that a stack leaves after it, on top of the spacing: for what hangs out of it, as a second line of its
    /// caption.
    float after = 0;
};

/// Sizes the node to what its graphic wants.
class FitToContent : public Layout {
public:
    void Arrange() override;

    bool width = false;
    bool height = true;
    /// Added to the fitted sides.
    Vec2 margin{0};
};

} // namespace nd
