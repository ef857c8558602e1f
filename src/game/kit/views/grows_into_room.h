#pragma once

#include <functional>
#include <limits>

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic::kit {

/// How a block that is laid out for the drawn 9:16 screen grows into a larger room.
struct Growth {
    /// Of the room's width and of its height, what the block may take. A side of 0 sets no bound, so that a block
    /// bounded by the width alone grows with the screen's width however short its room.
    Vec2 share{1, 0};
    /// Past this many times its laid-out size a block reads as a close-up of itself.
    float largest = std::numeric_limits<float>::max();
    /// The room takes the height that the block is drawn at, as a slot in a list does.
    bool roomFollowsHeight = false;
    /// The room takes no place in its parent's row or column while none of the block's children shows.
    bool noRoomWhileHidden = false;
    /// The block spans the room's width however little it may grow, so that a wider screen shows as many rows as the
    /// drawn shape: held back by `largest`, a grid of a few columns widens the gaps between its columns, and any other
    /// block is laid out wider, its parts keeping to their anchors.
    bool spansRoom = false;
    /// With `spansRoom`, the most that a grid's cells are laid out wider by, as a share of their laid-out width, before
    /// its gaps widen: a shelf of a few tiles then fills a wider screen's row with its tiles rather than with bare
    /// bands between them. The cells' parts keep to their anchors, as any block laid out wider.
    float widerCells = 0;
    /// A column that the width or `largest` holds back from its share of the room's height: the height that it leaves
    /// goes in even parts to the gaps between its rows and above and below them, so that the rows stand spread over
    /// the room, where they stood together between two bare bands.
    bool sharesHeight = false;
    /// The size that the block is laid out at, where its own placement does not say it: a line-up of cards that
    /// fills its room and shows as many cards as the match has. Left out, it is the block's own size.
    std::function<Vec2(const Node& block)> laidOut;
};

/// Draws a block laid out for a phone larger as a whole, about its pivot, where the room holds more: a taller or a
/// wider screen then shows the same picture larger rather than an empty band round it, or a gap in the middle of a
/// block that was only made wider. It never draws the block smaller than it is laid out.
class GrowsIntoRoom : public Layout {
public:
    /// The block is a child of the room, placed at the size that it is laid out at.
    void Hold(Node& block, Growth growth);
    void Arrange() override;

private:
    /// While it has a child on show.
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] float Scale(Vec2 laidOut) const;
    /// Widens the block to the room's width at that scale, a grid by its cells as far as they widen and then by its
    /// gaps, never narrower than laid out.
    void Spread(Node& block, float scale) const;
    /// Widens a column's gaps by even parts of the room's height that the block leaves at that scale.
    void ShareHeight(Node& block, Vec2 laidOut, float scale) const;

    Ref<Node> m_block;
    Growth m_growth;
    /// The block's width and its grid's cells and gaps when held, which spreading changes.
    float m_laidOutWidth = 0;
    float m_laidOutCell = 0;
    float m_laidOutGap = 0;
    /// A column's gap between its rows when held.
    float m_laidOutSpacing = 0;
};

} // namespace QovGameLogic::kit
