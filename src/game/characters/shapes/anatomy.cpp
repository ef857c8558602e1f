/*
 * Holds the measurements that the body and the clothes are both built from, so a change here moves
 * skin and cloth together. Limbs and trunk are lists of rings along an axis, in the figure's own
 * coordinates and for the right side. The head is instead a distance function made of three
 * blended ellipsoids; `DistanceToSkin` searches along a ray for its surface, and `HeadRadius`,
 * `OnHead` and `OnFace` are built on that search, in head units.
 */
#include "game/characters/shapes/anatomy.h"

#include <algorithm>

namespace QovGameLogic::shapes {
namespace {

// Negative inside, 0 on the surface. It is exact for a sphere and an estimate for other
// ellipsoids: with radii of 0.1 and a point 0.2 away, 2 * 1 / 20 gives 0.1. The small term avoids
// 0 / 0 at the very centre.
float EllipsoidDistance(Vec3 point, Vec3 centre, Vec3 radii) {
    const Vec3 scaled = (point - centre) / radii;
    const float size = glm::length(scaled);
    return size * (size - 1) / (glm::length(scaled / radii) + 1e-9f);
}

/// The union of two shapes with a fillet between them.
float Blend(float a, float b, float fillet) {
    // The fillet must be above 0. Distances that differ by at least the fillet give the plain
    // minimum; equal ones are lowered by a quarter of it, which fills the crease.
    const float overlap = std::max(fillet - std::abs(a - b), 0.0f) / fillet;
    return std::min(a, b) - overlap * overlap * fillet / 4;
}

float HeadDistance(Vec3 point, Build build) {
    // The build changes the jaw and the chin; the skull is the same for both.
    const float width = build == Build::Female ? 0.95f : 1.02f;
    const float skull = EllipsoidDistance(point, {0, 0.02f, 0}, {0.128f, 0.135f, 0.134f});
    const float jaw = EllipsoidDistance(point, {0, -0.055f, 0.02f}, {0.102f * width, 0.095f, 0.103f});
    const float chin = EllipsoidDistance(point, {0, -0.107f, 0.058f}, {0.044f * width, 0.032f, 0.042f});
    return Blend(Blend(skull, jaw, 0.035f), chin, 0.035f);
}

/// How far a ray from a point inside the head runs before it leaves the skin.
float DistanceToSkin(Vec3 from, Vec3 direction, Build build) {
    float inside = 0;
    float outside = 0.2f;
    // Halves the interval 13 times, down to 0.2 / 8192, or about 0.00002. This relies on the ray
    // crossing the skin once within 0.2. A start outside the head gives nearly 0 instead of an
    // error.
    for (int step = 0; step < 13; ++step) {
        const float middle = (inside + outside) / 2;
        (HeadDistance(from + direction * middle, build) < 0 ? inside : outside) = middle;
    }
    return outside;
}

} // namespace

float Girth(Build build) {
    return build == Build::Female ? 0.9f : 1.0f;
}

// The origin lies on the figure's middle plane at shoulder height, so a ring's `at` is its x
// coordinate.
Axis ArmAxis() {
    return {.origin = {0, BoneOf(Bone::RightUpperArm).rest.y, 0}, .along = {1, 0, 0}, .front = {0, 1, 0}};
}

Axis LegAxis() {
    return {.origin = {BoneOf(Bone::RightThigh).rest.x, 0, 0}};
}

// The first ring has radius 0 and closes the tube inside the trunk. The last is at 0.25, so rings
// appended to these must start farther out. `radius` is used as it comes, so callers apply `Girth`
// themselves.
std::vector<Ring> ShoulderRings(float radius) {
    return {{0.085f, 0},
            {0.095f, radius * 0.7f},
            {0.135f, radius * 0.86f},
            {0.16f, radius * 0.92f},
            {0.18f, radius * 0.97f},
            {0.2f, radius},
            {0.25f, radius}};
}

// The close rings from 0.403 to 0.485 lie where `BindArm` passes the arm from upper arm to
// forearm, and give the bend enough rows. Long sleeves drop the last two rings by count, so adding
// one at the end changes their cuffs.
std::vector<Ring> ArmRings(Build build) {
    return Widened({{0.32f, 0.053f},
                    {0.403f, 0.045f},
                    {0.428f, 0.043f},
                    {0.443f, 0.043f},
                    {0.458f, 0.044f},
                    {0.485f, 0.046f},
                    {0.54f, 0.043f},
                    {0.62f, 0.034f},
                    {0.66f, 0.031f}},
                   Girth(build));
}

std::vector<Ring> LegRings(Build build, float top, float bottom) {
    static const std::vector<Ring> leg{{0.74f, 0.08f},
                                       {0.64f, 0.075f},
                                       {0.545f, 0.063f},
                                       {0.515f, 0.058f},
                                       {0.495f, 0.057f},
                                       {0.475f, 0.056f},
                                       {0.445f, 0.055f, 0.055f, -0.002f},
                                       {0.4f, 0.057f, 0.058f, -0.008f},
                                       {0.35f, 0.058f, 0.06f, -0.011f},
                                       {0.28f, 0.05f, 0.052f, -0.008f},
                                       {0.2f, 0.04f, 0.041f, -0.003f},
                                       {0.155f, 0.036f},
                                       {0.11f, 0.034f}};
    // Rings are picked, not interpolated: a top of 0.415 starts at the ring at 0.4. Callers that
    // need an edge at an exact height add their own ring.
    std::vector<Ring> rings;
    std::copy_if(leg.begin(), leg.end(), std::back_inserter(rings),
                 [&](const Ring& ring) { return ring.at <= top && ring.at >= bottom; });
    return Widened(rings, build == Build::Female ? 0.96f : 1.0f);
}

// The order from hem to neck matters: the shirt takes its hem from the first ring and its collar
// height from the last.
std::vector<Ring> TrunkRings(Build build) {
    if (build == Build::Female) {
        return {{ShirtHem, 0.149f, 0.114f},       {1.0f, 0.137f, 0.106f},          {1.05f, 0.124f, 0.097f},
                {1.1f, 0.123f, 0.096f, 0.002f},   {1.15f, 0.132f, 0.103f, 0.006f}, {1.2f, 0.143f, 0.117f, 0.016f},
                {1.24f, 0.149f, 0.118f, 0.016f},  {1.28f, 0.155f, 0.106f, 0.008f}, {1.32f, 0.166f, 0.089f},
                {1.355f, 0.17f, 0.074f, -0.004f}, {1.38f, 0.14f, 0.064f, -0.006f}, {1.399f, 0.082f, 0.058f, -0.006f},
                {1.414f, 0.044f, 0.043f, -0.004f}};
    }
    return {{ShirtHem, 0.15f, 0.116f},        {1.0f, 0.146f, 0.114f},
            {1.05f, 0.143f, 0.111f},          {1.1f, 0.147f, 0.111f},
            {1.15f, 0.155f, 0.115f, 0.002f},  {1.2f, 0.163f, 0.119f, 0.004f},
            {1.24f, 0.167f, 0.118f, 0.004f},  {1.28f, 0.17f, 0.111f, 0.003f},
            {1.32f, 0.174f, 0.098f},          {1.355f, 0.175f, 0.083f, -0.004f},
            {1.383f, 0.145f, 0.07f, -0.006f}, {1.402f, 0.088f, 0.063f, -0.006f},
            {1.42f, 0.049f, 0.048f, -0.004f}};
}

float HeadRadius(Vec3 direction, Build build) {
    return DistanceToSkin(Vec3{0}, direction, build);
}

Vec3 OnHead(float azimuth, float elevation, float lift, Build build) {
    const float turn = glm::radians(azimuth);
    const float rise = glm::radians(elevation);
    // This has length 1 by construction, so `lift` is a true distance. Azimuth 0 points along +z,
    // 90 along +x.
    const Vec3 direction{std::cos(rise) * std::sin(turn), std::sin(rise), std::cos(rise) * std::cos(turn)};
    return direction * (HeadRadius(direction, build) + lift);
}

Vec3 OnFace(Vec2 place, float lift, Build build) {
    // The search starts at a depth of 0.03 and runs straight ahead, so `place` must lie within the
    // head there. Beyond its outline the result stays close to that depth.
    const Vec3 inside{place, 0.03f};
    return inside + Vec3{0, 0, DistanceToSkin(inside, {0, 0, 1}, build) + lift};
}

float HatLine(float azimuth) {
    // 29 degrees at the front, 15 at the sides and 1 at the back.
    return 15 + 14 * std::cos(glm::radians(azimuth));
}

float EyeDistance(Vec2 place) {
    const Vec2 offset = Vec2{std::abs(place.x), place.y} - EyeCentre;
    const float oval = (glm::length(offset / Vec2{0.029f, 0.031f}) - 1) * 0.03f;
    const float lid = offset.y - 0.025f - offset.x * 0.07f;
    // Negating both distances and the result turns the union into an intersection: the inside of
    // the oval below the slanting lid, with a rounded corner. At the eye's centre the parts are
    // -0.03 and -0.025, and the result is about -0.025.
    return -Blend(-oval, -lid, 0.006f);
}

float ShoeHeight(float z) {
    // Pairs of z along the foot and height. The shoe's outline in `ShoeUpper` spans the same z
    // range, so the two tables have to change together.
    static const std::vector<Vec2> upper{{-0.068f, 0.06f}, {-0.062f, 0.1f}, {-0.045f, 0.128f}, {-0.01f, 0.138f},
                                         {0.035f, 0.132f}, {0.08f, 0.108f}, {0.13f, 0.087f},   {0.175f, 0.074f},
                                         {0.205f, 0.058f}, {0.22f, 0.034f}};
    return Along(upper, z);
}

} // namespace QovGameLogic::shapes
