#pragma once

#include "game/prelude.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/stack_layout.h"

namespace QovGameLogic::kit {

/// How the items of a short list stand apart.
struct Spread {
    /// The most that each gap widens by.
    float widest = 0;
    /// Above the first and below the last too, the list's ends then standing apart from its view's.
    bool ends = true;
    /// What is left once the gaps are as wide as they grow stands above and below the items in equal parts; else it
    /// stays below the list, for a panel that fits the list to leave out.
    bool centres = true;
    /// What the node's height holds besides the list's view, as the edges of a panel round it.
    float inset = 0;
};

/// The rows of a list, at any depth of it, that grow before its gaps widen.
struct GrowingRows {
    std::string name;
    /// Each row's height as it is laid out, and the most that it grows to.
    float height = 0, largest = 0;
    /// The rows take the room on any screen, the drawn shape too; else only a share of the points that a taller screen
    /// adds.
    bool onEveryShape = false;
};

/// Parts of a list that another layout grows, as the notes of its empty sections: they take what the list leaves
/// first, as far as their tallest each.
struct GrownElsewhere {
    std::vector<Ref<Node>> parts;
    /// Of a part as it is laid out, and however much room there is to spare.
    float height = 0, tallest = 0;
};

/// Spreads the few items of a list that scrolls in a column over the height of this node: the rows that it is told of
/// grow first, and then the gaps between the items widen alike until the items reach its foot. A tall screen then
/// shows the same few cards larger or apart rather than over a band of nothing. A list longer than its room keeps the
/// spacing that it was laid out with.
class SpreadsToFill : public Layout {
public:
    /// The content is stacked by a `StackLayout` whose length follows its items.
    void Hold(Node& content, Spread spread);
    /// Once held. A list whose rows grow spreads its gaps only while it has rows: its empty sections' notes take the
    /// room meanwhile.
    void Grow(GrowingRows rows);
    /// Once held.
    void LeaveRoomFor(GrownElsewhere parts);
    void Arrange() override;
    /// What the rows and gaps add to the list's length as it was laid out.
    [[nodiscard]] float Added() const { return m_added; }

private:
    struct Items {
        int count = 0;
        /// Of the content, with neither spacing nor padding, and with the rows and the parts grown elsewhere at their
        /// laid out heights.
        float length = 0;
    };
    [[nodiscard]] Items Measure(const std::vector<Node*>& rows) const;
    /// What the parts grown elsewhere that show take of the spare room, and what they have grown by.
    [[nodiscard]] std::pair<float, float> ElsewhereRoom(float spare) const;
    /// The growing rows that show.
    [[nodiscard]] std::vector<Node*> Rows() const;
    /// Of each of that many rows, given that much room.
    [[nodiscard]] float RowHeight(std::size_t rows, float room) const;
    /// Gives the rows that height, and the stack that style. Returns whether anything changed.
    bool Apply(const std::vector<Node*>& rows, float height, const StackStyle& style);

    Ref<Node> m_content;
    Spread m_spread;
    std::optional<GrowingRows> m_rows;
    GrownElsewhere m_elsewhere;
    /// As the list was laid out for a phone.
    float m_spacing = 0;
    Padding m_padding;
    float m_added = 0;
};

} // namespace QovGameLogic::kit
