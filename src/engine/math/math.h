#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace nd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline const Quat NoRotation{1, 0, 0, 0};

/// The screen in points, whatever the window's size. The origin is its bottom left corner.
inline constexpr float ScreenWidth = 1080;
inline constexpr float ScreenHeight = 1920;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

/// Not-a-number, which a ratio of 0 / 0 gives, counts as 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : (value > 0 ? value : 0);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float ratio) {
    return from + (to - from) * ratio;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio) {
    return LerpUnclamped(from, to, Clamp01(ratio));
}

/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

[[nodiscard]] float MoveTowards(float current, float target, float step);
/// The short turn from one angle to another, in (-180, 180].
[[nodiscard]] float AngleBetween(float from, float to);
/// A zero vector stays zero.
[[nodiscard]] Vec2 Normalized(Vec2 vector);
[[nodiscard]] Vec3 Normalized(Vec3 vector);
[[nodiscard]] Vec3 CubicBezier(Vec3 start, Vec3 firstPull, Vec3 secondPull, Vec3 end, float ratio);
/// To the nearest point of the straight line between the two ends; where they meet, to that one point.
[[nodiscard]] float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
[[nodiscard]] Quat FromEuler(Vec3 degrees);
/// Each angle lies in [0, 360).
[[nodiscard]] Vec3 ToEuler(Quat rotation);
[[nodiscard]] Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points +z along `forward`.
[[nodiscard]] Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
/// Blends the short way round, linearly and normalised, with the ratio clamped.
[[nodiscard]] Quat Blend(Quat from, Quat to, float ratio);

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

/// An upright rectangle.
struct Bounds2 {
    Vec2 min{0};
    Vec2 max{0};

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Vec2 Centre() const { return (min + max) * 0.5f; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Whether the two share some area: two that only touch along an edge do not.
    [[nodiscard]] bool Overlaps(const Bounds2& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// An upright box, empty until a point is added.
struct Bounds3 {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    [[nodiscard]] bool IsEmpty() const { return min.x > max.x; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    [[nodiscard]] Bounds3 Grown(float margin) const { return IsEmpty() ? *this : Bounds3{min - margin, max + margin}; }
    [[nodiscard]] Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }
};

} // namespace nd
