#pragma once

#include "game/prelude.h"

#include <optional>
#include <vector>

/// Whether a screen of lists, cards and panels fills its shape.
namespace QovGameLogic::driving::EmptyBands {

/// A band across the screen, from its top down, in which nothing is drawn but backdrops.
struct Band {
    float top = 0, bottom = 0;
    /// Of the screen's safe height.
    float share = 0;
};

/// How far up the screen a part reaches (y up).
struct Span {
    float top = 0, bottom = 0;
};

/// The tallest band of the room that none of the spans covers; its share is of the room's height.
[[nodiscard]] Band TallestIn(const Bounds2& room, std::vector<Span> spans);

/// The tallest band of the safe area that shows nothing but what is as large as half the screen or more (backdrops,
/// scenery, shades, and a panel that stands empty round a few rows) and what an opaque panel of that size drawn by a
/// later canvas hides, or nothing when the screen shows nothing. A figure drawn in 3D is not seen, so this is for the
/// screens without one.
[[nodiscard]] std::optional<Band> Tallest();

} // namespace QovGameLogic::driving::EmptyBands
