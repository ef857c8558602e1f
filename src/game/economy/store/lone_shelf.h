#pragma once

#include "game/prelude.h"

namespace nd {
class ScrollView;
} // namespace nd

namespace QovGameLogic {

/// Lays the tiles of a shelf that stands alone in the store out taller, by up to `tallest` each, until the list reaches
/// the foot of its view: a tall phone then shows the same few packs larger, rather than over a band of nothing, for
/// they cannot grow wider than the list. A list that runs past its view keeps the tiles as they are laid out. Goes on
/// the shelf's grid.
class LoneShelf : public Component {
public:
    void LateUpdate() override;

    Ref<ScrollView> list;
    /// The tiles' height as they are laid out, and the most that each grows by, in their own points.
    float height = 0, tallest = 0;

private:
    float m_grown = 0;
};

} // namespace QovGameLogic
