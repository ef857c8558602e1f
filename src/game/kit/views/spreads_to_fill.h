#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"
#include "engine/ui/stack_layout.h"

namespace QovGameLogic::kit {

/// How the items of a short list stand apart.
struct Spread {
    /// The most that each gap widens by.
    float widest = 0;
    /// Above the first and below the last too, the list's ends then standing apart from its view's; and what is left
    /// once the gaps are as wide as they grow stands above and below the items in equal parts.
    bool ends = true;
    /// What the node's height holds besides the list's view, as the edges of a panel round it.
    float inset = 0;
};

/// Spreads the few items of a list that scrolls in a column over the height of this node: the gaps between them widen
/// alike until the items reach its foot. A tall screen then shows the same few cards apart rather than over a band of
/// nothing. A list longer than its room keeps the spacing that it was laid out with.
class SpreadsToFill : public Layout {
public:
    /// The content is stacked by a `StackLayout` whose length follows its items.
    void Hold(Node& content, Spread spread);
    void Arrange() override;

private:
    struct Items {
        int count = 0;
        /// Of the content, with neither spacing nor padding.
        float length = 0;
    };
    [[nodiscard]] Items Measure() const;

    Ref<Node> m_content;
    Spread m_spread;
    /// As the list was laid out for a phone.
    float m_spacing = 0;
    Padding m_padding;
};

} // namespace QovGameLogic::kit
