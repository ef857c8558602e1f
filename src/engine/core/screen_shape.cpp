/*
 * Turns a window's pixel size into a screen in points, the part of the window that shows it and
 * the insets to keep clear. Fit computes all three and keeps the screen and insets in one state
 * per run, which the getters read back. SetSafePixels stores new insets and runs Fit again on the
 * last window.
 */
#include "engine/core/screen_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/immortal.h"

namespace nd::ScreenShape {
namespace {

struct State {
    glm::ivec2 window{0};
    Vec2 size{ScreenWidth, ScreenHeight};
    SafeInsets safePixels, safe;

    bool operator==(const State&) const = default;
    bool IsFresh() const { return *this == State{}; }
};

State& Current() {
    return PerRun<State>();
}

/// A window with no area yet counts as the drawn shape.
float ShownAspect(glm::ivec2 windowPixels) {
    if (windowPixels.x <= 0 || windowPixels.y <= 0) return DrawnAspect;
    return std::clamp(static_cast<float>(windowPixels.x) / static_cast<float>(windowPixels.y), TallestAspect,
                      WidestAspect);
}

} // namespace

// Lengthens one axis and keeps the other as drawn, so neither comes out shorter than `ScreenWidth`
// or `ScreenHeight`.
Vec2 SizeFor(glm::ivec2 windowPixels) {
    const float aspect = ShownAspect(windowPixels);
    if (aspect < DrawnAspect) return {ScreenWidth, ScreenWidth / aspect};
    return {ScreenHeight * aspect, ScreenHeight};
}

PixelArea AreaIn(glm::ivec2 windowPixels) {
    const float aspect = ShownAspect(windowPixels);
    // At least 1 x 1, so that the clamps below have a valid range and Fit never divides by a zero
    // height.
    const glm::ivec2 window = glm::max(windowPixels, glm::ivec2{1});
    const int width = std::clamp(static_cast<int>(std::lround(window.y * aspect)), 1, window.x);
    // Taken from the clamped width, which gives the bars: 300 x 1000 is held to 9:21, its width to
    // 300 and its height to 700, at y 150.
    const int height = std::clamp(static_cast<int>(std::lround(width / aspect)), 1, window.y);
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

void Fit(glm::ivec2 windowPixels) {
    State& state = Current();
    state.window = windowPixels;
    state.size = SizeFor(windowPixels);
    const PixelArea area = AreaIn(windowPixels);
    const SafeInsets safePixels = state.safePixels;
    const float pointsPerPixel = state.size.y / static_cast<float>(area.height);
    // Bars round a shape beyond the range already keep the picture clear of what they cover.
    const auto inside = [pointsPerPixel](float pixels, int bar) {
        // With a bar of 150 pixels, an inset of 200 leaves 50 to convert; one of 100 leaves none.
        return std::max(0.0f, pixels - static_cast<float>(bar)) * pointsPerPixel;
    };
    const int sideBar = area.x, endBar = area.y;
    state.safe = {inside(safePixels.left, sideBar), inside(safePixels.top, endBar), inside(safePixels.right, sideBar),
                  inside(safePixels.bottom, endBar)};
}

void SetSafePixels(SafeInsets pixels) {
    Current().safePixels = pixels;
    Fit(Current().window);
}

Vec2 Size() {
    return Current().size;
}

float Width() {
    return Current().size.x;
}

float Height() {
    return Current().size.y;
}

float Aspect() {
    return Current().size.x / Current().size.y;
}

SafeInsets Safe() {
    return Current().safe;
}

float SafeHeight() {
    return Height() - Safe().top - Safe().bottom;
}

} // namespace nd::ScreenShape
