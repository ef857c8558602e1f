#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Adds the round platform on which a star is presented. Its top is at the parent's origin.
void AddStarPodium(Node& parent);

/// Where a view of the podium stands, and how much larger than drawn.
struct PodiumView {
    float scale = 1;
    Placement place;
};

/// A view of the podium laid out on the drawn screen `drawn` high, its bottom `bottom` above the screen's, where this
/// screen leaves it `room` of height between what stands above and below it. A taller screen draws the view larger,
/// its shape and framing kept, so that the podium stands on what is below it with no band of backdrop between them; at
/// most so much larger that the podium keeps clear of the screen's sides.
[[nodiscard]] PodiumView LayOutPodiumView(float bottom, float drawn, float room);

} // namespace QovGameLogic
