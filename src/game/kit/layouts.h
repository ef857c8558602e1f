#pragma once

#include "game/prelude.h"

#include "engine/ui/grid_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

/// A widget's place. Left out, the widget takes its natural size, in the middle of its parent or where the parent's
/// layout puts it.
using Where = std::optional<Placement>;

/// The parent's width, less its layout's padding, at the given height.
Placement FullWidth(const Node& parent, float height);

struct StackDesc {
    std::string name = "Stack";
    /// Left out: all of the parent; inside another stack, its width.
    Where place;
    float spacing = Gap;
    Padding padding;
    /// Left out: a row is centred, and a column begins at the top.
    std::optional<Justify> along;
    Justify across = Justify::Centre;
    /// Its length follows its children.
    bool fitsContent = false;
    /// The spacing narrows, as far as it must, for the children to fit.
    bool narrows = false;
};

Node& Row(Node& parent, const StackDesc& desc = {});
Node& Column(Node& parent, const StackDesc& desc = {});
/// Empty room in a stack. With no length it takes whatever is spare.
Node& Spacer(Node& stack, float length = 0);
/// Lets the child of a stack take a share of the spare length.
Node& Flexible(Node& item, float share = 1);
/// Lets the child of a layout keep its own placement.
Node& Floating(Node& item);

struct GridDesc {
    std::string name = "Grid";
    Where place;
    /// The default suits cards with their copies.
    Vec2 cell{224, 350};
    Vec2 spacing{Gap, 30};
    /// 0 takes as many as there is room for.
    int columns = 0;
    Padding padding{0, Gap, 0, Gap};
    /// A last row of fewer cells stands in the middle, as a few tiles for sale do, rather than at the left.
    bool centresShortRow = false;
};

/// Its height follows its rows.
Node& Grid(Node& parent, const GridDesc& desc = {});

struct ScrollDesc {
    std::string name = "List";
    Where place;
    Axis axis = Axis::Vertical;
    float spacing = 14;
    /// Leaves room for borders and shadows, which the list's edge would cut off.
    Padding padding = Padding::All(12);
    /// A thin bar at the right edge while more of a vertical list lies below (`ShowsMoreBelow`), for a list that
    /// rests on a whole row and so shows no part of the next. The right padding then grows to keep the rows clear of
    /// it.
    bool showsMoreBelow = false;
    /// A thin bar along the foot while more of a list that scrolls sideways lies to its right (`ShowsMoreBeside`).
    bool showsMoreBeside = false;
};

struct ScrollParts {
    ScrollView& view;
    /// Add the items here. Those of a vertical list are stretched to its width.
    Node& content;
};

ScrollParts ScrollList(Node& parent, const ScrollDesc& desc = {});
ScrollParts ScrollGrid(Node& parent, const GridDesc& desc = {});

} // namespace QovGameLogic::kit
