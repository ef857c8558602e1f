#pragma once

#include <array>
#include <string_view>

#include "engine/core/screen_shape.h"

namespace nd::testing_support {

/// A window that the screens are tried on, with the pixels that its notch and home bar keep.
struct Shape {
    /// Fit for a parameterised test's name.
    std::string_view name;
    glm::ivec2 pixels;
    SafeInsets safe;
};

/// The drawn 9:16 shape that the screens were laid out on, which every test begins with.
inline constexpr Shape Phone{"Phone", {540, 960}, {}};
/// 9:19.5, as most phones sold now, with a notch and a home bar.
inline constexpr Shape NotchedPhone{"NotchedPhone", {1080, 2340}, {.top = 132, .bottom = 68}};
/// 3:4, the widest shape that a player holds upright.
inline constexpr Shape Tablet{"Tablet", {1536, 2048}, {}};
inline constexpr std::array Shapes{Phone, NotchedPhone, Tablet};
/// 9:21, the tallest shape that a player holds, for the screens that a tall phone leaves room in.
inline constexpr Shape TallestPhone{"TallestPhone", {1080, 2520}, {.top = 132, .bottom = 68}};
/// The drawn shapes and the tallest, for a screen that must fill whatever room a phone leaves it.
inline constexpr std::array ShapesToTheTallest{Phone, NotchedPhone, Tablet, TallestPhone};

/// Gives the screen a shape for as long as it lives, and then the drawn shape with no insets that the other tests
/// expect, however the test ends: a failed assertion returns from the test's body and still passes through here.
class ShapedScreen {
public:
    explicit ShapedScreen(glm::ivec2 pixels, SafeInsets safe = {}) {
        ScreenShape::Fit(pixels);
        ScreenShape::SetSafePixels(safe);
    }
    explicit ShapedScreen(const Shape& shape) : ShapedScreen(shape.pixels, shape.safe) {}
    ~ShapedScreen() {
        ScreenShape::SetSafePixels({});
        ScreenShape::Fit(Phone.pixels);
    }
    ShapedScreen(const ShapedScreen&) = delete;
    ShapedScreen& operator=(const ShapedScreen&) = delete;
};

} // namespace nd::testing_support
