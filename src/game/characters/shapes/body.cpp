/*
 * Builds the skin, head, eyes, tail and ball as sculptures. Limbs, ears and eyes are made for the
 * right side and copied by `Mirror`, so pieces added after that call stay single. Body parts stand
 * where the figure has them at rest and are bound to bones, while the head and the eyes are in
 * head units and are mapped to panels of their own.
 */
#include "game/characters/shapes/shapes.h"

// The bare athlete. The trunk, the hips and the feet are left out: something is always worn there.
namespace QovGameLogic::shapes {
namespace {

using enum Bone;

/// Skin that the light never reaches: under the chin and inside the ears.
constexpr Color Shadowed{0.82f, 0.72f, 0.82f};

void Hand(Sculpt& sculpt, Build build) {
    const Vec3 wrist = BoneOf(RightHand).rest;
    const float girth = Girth(build);
    sculpt.Ellipsoid(wrist + Vec3{0.052f, 0, 0}, {0.056f, 0.026f * girth, 0.047f * girth}, 10,
                     {.bind = Rigid(RightHand), .outline = 0.85f});

    const Finish finger{.bind = BindFinger, .outline = 0.65f};
    for (const float place : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        // The places run from the back of the hand to the thumb's side. The finger at 0.5 is the
        // longest with 0.1576, the one at -1.5 the shortest with 0.1384.
        const float length = 0.16f - std::abs(place - 0.3f) * 0.012f;
        const auto knot = [&](float reach, float radius) {
            // The gap between neighbours grows with the reach, so the fingers fan out towards
            // their tips.
            const float spread = 0.0205f + (reach - 0.075f) * 0.1f;
            return Knot{wrist + Vec3{reach, 0, place * spread * girth}, radius * girth};
        };
        sculpt.Strand({knot(0.072f, 0.016f), knot(0.108f, 0.015f), knot(length, 0.013f)}, finger, {.sides = 6});
    }
    // The thumb follows a bone of its own as one stiff piece, so it stays out of `BindFinger`.
    sculpt.Strand({{wrist + Vec3{0.03f, -0.002f, 0.024f}, 0.02f * girth},
                   {wrist + Vec3{0.052f, -0.007f, 0.058f}, 0.0165f * girth},
                   {wrist + Vec3{0.08f, -0.011f, 0.078f}, 0.014f * girth}},
                  {.bind = Rigid(RightThumb), .outline = 0.65f}, {.sides = 6, .steps = 1});
}

/// A ball inside a joint keeps it round where the bent skin would pinch.
void JointBall(Sculpt& sculpt, Bone joint, float radius) {
    sculpt.Ellipsoid(BoneOf(joint).rest, Vec3{radius}, 12, {.bind = Rigid(joint)});
}

void Arm(Sculpt& sculpt, Build build) {
    const float girth = Girth(build);
    // These continue the arm's last ring at 0.66 and flatten it from top to bottom towards the
    // palm.
    const std::vector<Ring> wrist = Widened({{0.683f, 0.03f, 0.028f}, {0.712f, 0.03f, 0.02f}}, girth);
    sculpt.Lathe(ArmAxis(), ShoulderRings(0.055f * girth) + ArmRings(build) + wrist, 12, {.bind = BindArm});
    JointBall(sculpt, RightForearm, 0.0415f * girth);
    Hand(sculpt, build);
}

void Wristband(Sculpt& sculpt, Build build) {
    // The end rings are narrower than the arm beneath them, 0.032 against about 0.034, so the
    // band's open edges are hidden in the skin.
    const std::vector<Ring> band{{0.619f, 0.032f}, {0.624f, 0.04f},  {0.625f, 0.041f},
                                 {0.663f, 0.039f}, {0.664f, 0.038f}, {0.669f, 0.029f}};
    sculpt.Lathe(
        ArmAxis(), Widened(band, Girth(build)), 12,
        {.swatch = Swatch::White, .bind = Rigid(RightForearm), .outline = 0.7f, .inkedFirst = 2, .inkedLast = 2});
}

} // namespace

Sculpt SculptBody(Build build) {
    Sculpt sculpt;
    Arm(sculpt, build);
    sculpt.Lathe(LegAxis(), LegRings(build, 1, 0), 14, {.bind = BindLeg});
    JointBall(sculpt, RightShin, 0.0535f);
    // What precedes this is doubled. The wristband comes later, so it is on the right arm alone,
    // and the neck needs no copy.
    sculpt.Mirror();

    Wristband(sculpt, build);
    const std::vector<Ring> neck{{1.37f, 0.058f}, {1.42f, 0.052f}, {1.46f, 0.049f}, {1.53f, 0.049f}};
    sculpt.Lathe({.origin = {0, 0, -0.003f}}, Widened(neck, Girth(build)), 12, {.bind = BindNeck, .tint = Shadowed});
    return sculpt;
}

Sculpt SculptHead(Build build) {
    Sculpt sculpt{FacePanel.sheet};
    sculpt.Ellipsoid({0.131f, -0.022f, 0}, {0.019f, 0.033f, 0.023f}, 10, {.outline = 0.8f}, {0, -25, -8});
    // A smaller, darker shape set slightly farther out than the ear, so that it shows as the
    // hollow.
    sculpt.Ellipsoid({0.1415f, -0.022f, 0.009f}, {0.008f, 0.018f, 0.011f}, 6, {.outline = 0, .tint = Shadowed},
                     {0, -25, -8});
    sculpt.Mirror();
    // The nose lies on the middle plane, so it is added after mirroring.
    sculpt.Ellipsoid({0, -0.039f, 0.128f}, Vec3{0.015f, 0.015f, 0.018f} * Girth(build), 10, {.outline = 0.3f});

    // The face is projected from the front; behind the ears the projection runs off the picture's sides.
    const auto project = [](Vec3 point, Vec2 grid) {
        // Points in front of the middle aren't shifted. At z = -0.05 a point moves 0.4 sideways,
        // to the side that its grid column belongs to.
        const float behind = std::max(0.0f, -point.z) * 8;
        return FacePanel.Uv({point.x + (grid.x < 0.5f ? -behind : behind), point.y});
    };
    constexpr int Bands = 20;
    // The middle column faces the nose, which puts the surface's seam at the back of the head. The
    // rows climb from -90 to 90 degrees in steps of 9.
    const auto skin = [build](float turn, int row) {
        return OnHead((turn - 0.5f) * 360, 180.0f * row / Bands - 90, 0, build);
    };
    sculpt.Surface(28, Bands + 1, skin, {.map = project});
    return sculpt;
}

Sculpt SculptEyes(Build build) {
    Sculpt sculpt{EyePanel.sheet};
    const auto patch = [build](float turn, int row) {
        const Vec2 direction{std::cos(turn * FullTurn), std::sin(turn * FullTurn)};
        float reach = 0.02f;
        // The distance is negative inside, so subtracting it moves the point outwards until it
        // settles on the eye's edge. Four steps bring it close, not exactly there.
        for (int step = 0; step < 4; ++step) reach -= EyeDistance(EyeCentre + direction * reach);
        // Rows 0, 1 and 2 are the centre, halfway and the edge. The small lift keeps the patch in
        // front of the skin.
        return OnFace(EyeCentre + direction * (reach * row / 2), 0.0012f, build);
    };
    sculpt.Surface(18, 3, patch, {.outline = 0});
    sculpt.Mirror();
    // Mapped after mirroring, so that both glints lie on the side of the light.
    for (Sculpt::Vertex& vertex : sculpt.vertices) vertex.uv = EyePanel.Uv(Vec2{vertex.position});
    return sculpt;
}

Sculpt SculptTail() {
    Sculpt sculpt;
    sculpt.Strand({{{0, 0.92f, -0.08f}, 0.025f}, {{0, 0.88f, -0.19f}, 0.034f}, {{0.02f, 0.95f, -0.28f}, 0.042f}},
                  {.bind = Rigid(Hips)}, {.sides = 8, .steps = 3});
    // The tip starts just inside the end of the first strand and is slightly thicker, 0.043
    // against 0.042, which covers the joint.
    sculpt.Strand({{{0.02f, 0.96f, -0.285f}, 0.043f}, {{0.03f, 1.01f, -0.3f}, 0.036f}, {{0.04f, 1.06f, -0.29f}, 0.01f}},
                  {.swatch = Swatch::Accent, .bind = Rigid(Hips)}, {.sides = 8});
    return sculpt;
}

Sculpt SculptBall() {
    Sculpt sculpt{BallPanel.sheet};
    sculpt.Ellipsoid(Vec3{0}, Vec3{BallRadius}, 32, {.map = [](Vec3, Vec2 grid) { return BallPanel.Uv(grid); }});
    return sculpt;
}

} // namespace QovGameLogic::shapes
