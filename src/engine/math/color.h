#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/math.h"

namespace nd {

/// An sRGB colour with straight alpha, each part from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto part = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {part(16), part(8), part(0), alpha};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA"; any other text gives `fallback`.
    static Color Parse(std::string_view text, Color fallback);
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Vec4 ToVec4() const { return {r, g, b, a}; }

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float by) { return {x.r * by, x.g * by, x.b * by, x.a * by}; }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace nd
