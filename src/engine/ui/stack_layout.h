#pragma once

#include "engine/ui/layout.h"

namespace nd {

struct StackStyle {
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Padding padding;
    /// Along the axis. Stretch shares the whole length out evenly.
    Justify along = Justify::Start;
    Justify across = Justify::Centre;
    /// The node's own length follows its children. It grows away from its pivot.
    bool fitsContent = false;
    /// The spacing narrows, as far as it must, for the children to fit in the node's length.
    bool narrows = false;
};

/// Places the children in a row or a column, each at its own size.
class StackLayout : public Layout {
public:
    explicit StackLayout(StackStyle stackStyle = {}) : style{stackStyle} {}
    void Arrange() override;

    StackStyle style;

private:
    [[nodiscard]] int Main() const { return style.axis == Axis::Horizontal ? 0 : 1; }
    [[nodiscard]] Vec2 Room() const { return node().Size() - style.padding.Total(); }
    [[nodiscard]] float FlexOf(const Node& item) const;
    [[nodiscard]] float Gaps(const std::vector<Node*>& items) const;
    [[nodiscard]] static float After(const Node& item);
    /// Between the items, once they are sized.
    [[nodiscard]] float Spacing(const std::vector<Node*>& items) const;
    void SizeItems(const std::vector<Node*>& items) const;
    static void Resize(Node& item, int axis, float length);
};

} // namespace nd
