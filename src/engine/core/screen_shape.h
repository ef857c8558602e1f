#pragma once

#include "engine/math/math.h"

namespace nd {

/// What notches, rounded corners and system bars take from each edge of the screen.
struct SafeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;

    friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

/// A part of a window in pixels, from its bottom left.
struct PixelArea {
    int x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

/// The screen in points. Screens are drawn for `ScreenWidth` x `ScreenHeight`; any other portrait shape from 3:4 to
/// 9:21 adds points on one axis only (height for a taller window, width for a wider one), so that nothing drawn for
/// that shape is cut or stretched and what is anchored to an edge follows the edge. Beyond that range the nearest
/// shape is shown in the middle of the window.
namespace ScreenShape {

/// Width over height.
inline constexpr float DrawnAspect = ScreenWidth / ScreenHeight;
inline constexpr float WidestAspect = 3.0f / 4;
inline constexpr float TallestAspect = 9.0f / 21;

/// The screen that a window of that shape shows.
[[nodiscard]] Vec2 SizeFor(glm::ivec2 windowPixels);
/// The part of the window that shows it: the whole window unless its shape is beyond the range.
[[nodiscard]] PixelArea AreaIn(glm::ivec2 windowPixels);

/// Follows a window of that many pixels. The window calls it before each frame; whoever else changes its shape may
/// call it at any time, and the screens follow at the end of the frame.
void Fit(glm::ivec2 windowPixels);
/// How many pixels of the window's edges the device keeps for itself (none on a desktop). It stays until changed.
void SetSafePixels(SafeInsets pixels);

[[nodiscard]] Vec2 Size();
[[nodiscard]] float Width();
[[nodiscard]] float Height();
[[nodiscard]] float Aspect();
/// In points, from each edge of the screen.
[[nodiscard]] SafeInsets Safe();
/// The height in points between the notch's and the home bar's insets.
[[nodiscard]] float SafeHeight();

} // namespace ScreenShape
} // namespace nd
