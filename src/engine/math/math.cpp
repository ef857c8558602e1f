#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace nd {
namespace {

constexpr float Tiny = 1e-6f;

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    const float positive = wrapped < 0 ? wrapped + 360 : wrapped;
    return positive >= 360 ? 0 : positive;
}

} // namespace

float MoveTowards(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

float AngleBetween(float from, float to) {
    const float turn = Wrap360(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Vec2 Normalized(Vec2 vector) {
    return Vec2{Normalized(Vec3{vector, 0})};
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3{0};
}

Vec3 CubicBezier(Vec3 start, Vec3 firstPull, Vec3 secondPull, Vec3 end, float ratio) {
    const float rest = 1 - ratio;
    return rest * rest * (rest * start + 3 * ratio * firstPull) + ratio * ratio * (3 * rest * secondPull + ratio * end);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? Clamp01(glm::dot(point - from, along) / length) : 0;
    return glm::distance(point, from + along * share);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::length(axis) > Tiny ? glm::angleAxis(Radians(degrees), glm::normalize(axis)) : NoRotation;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sine = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, the turns about y and z are the same turn: give it all to y.
    const bool upright = std::abs(sine) > 0.99999f;
    const float y = upright ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = upright ? 0 : std::atan2(m[0][1], m[1][1]);
    return {Wrap360(Degrees(std::asin(sine))), Wrap360(Degrees(y)), Wrap360(Degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{0}) x = Normalized(glm::cross(Vec3{up.z, up.x, up.y}, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat Blend(Quat from, Quat to, float ratio) {
    const float clamped = Clamp01(ratio);
    return glm::normalize(from * (1 - clamped) + (glm::dot(from, to) < 0 ? -to : to) * clamped);
}

} // namespace nd
