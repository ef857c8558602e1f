#pragma once

#include "game/prelude.h"

#include <optional>

#include "engine/ui/layout.h"

namespace QovGameLogic::kit {

/// Makes a strip of tiles that scrolls sideways show only whole tiles at rest: the gaps between its tiles widen so
/// that the tiles in view run from its left edge to its right one, and once a drag or a fling lets go the strip slides
/// on to the nearest place where they do again. Goes on the list's ScrollView node, whose content a `StackLayout`
/// stacks; give the list `showsMoreBeside`, for no cut tile then shows that it runs on.
class RestsOnWholeTiles : public Layout {
public:
    void Arrange() override;
    void LateUpdate() override;

private:
    /// From one tile's left edge to the next one's, in the list's points; none while the tiles all fit.
    [[nodiscard]] std::optional<float> Pitch() const;

    /// The gap between the tiles as they were laid out, once known.
    std::optional<float> m_laidOut;
};

} // namespace QovGameLogic::kit
