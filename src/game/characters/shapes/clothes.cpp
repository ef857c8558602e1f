/*
 * Builds shirts, trousers, socks and shoes around the same rings and bindings as the skin, with
 * some padding, so that cloth bends with the limb beneath it. In the shirts and trousers, sleeves
 * and legs are made on the right, `Mirror` doubles them, and the trunk, collar or seat follows
 * once. The shape's name selects the pieces; an unknown name gives a sculpture without any. Most
 * cloth is mapped by its position along the body, so that painted trims line up with the garment's
 * ends.
 */
#include "game/characters/shapes/shapes.h"

namespace QovGameLogic::shapes {
namespace {

using enum Bone;

Finish SleeveCloth() {
    // The shoulder is plain, and takes its colour from well inside the panel.
    constexpr float ShoulderEnd = 0.25f;
    return {.bind = BindArm, .map = [](Vec3 point, Vec2 grid) {
                return SleevePanel.Uv({grid.x, point.x > ShoulderEnd ? point.x : ShoulderEnd});
            }};
}

// The panel is addressed by height in metres, so trousers and socks of different lengths share one
// mapping.
Finish LegCloth(Binder bind) {
    return {.bind = std::move(bind), .map = [](Vec3 point, Vec2 grid) { return LegPanel.Uv({grid.x, point.y}); }};
}

/// Rings that turn an open end in to the limb. `direction` is the way the garment runs along its axis.
std::vector<Ring> Hem(float at, float radius, float limb, float direction) {
    // For a short sleeve, `Hem(0.33, 0.068, 0.045, 1)` gives radius 0.068 at 0.324, 0.064 at 0.33
    // and 0.045 back at 0.326. The last ring steps back inside, so the opening shows a rim and not
    // the hollow tube.
    return {{at - 0.006f * direction, radius}, {at, radius - 0.004f}, {at - 0.004f * direction, limb}};
}

void ShortSleeve(Sculpt& sculpt, Build build) {
    const std::vector<Ring> sleeve = Widened(Hem(ShortSleeveEnd, 0.068f, 0.045f, 1), Girth(build));
    // The shoulder is 0.009 wider than the bare arm's, before girth, which keeps the skin covered.
    // `ShoulderRings` doesn't apply the girth, so it is multiplied in here.
    sculpt.Lathe(ArmAxis(), ShoulderRings(0.064f * Girth(build)) + sleeve, 16, SleeveCloth());
}

void LongSleeve(Sculpt& sculpt, Build build, float looseness) {
    const float girth = Girth(build);
    std::vector<Ring> arm = Widened(ArmRings(build), 1, looseness);
    // The cuff is wide enough to cover the wristband.
    arm.resize(arm.size() - 2);
    // This stands in for the rings at 0.62 and 0.66. With a padding of 0.008 those would be 0.042
    // and 0.039 wide, too close to a wristband of up to 0.041.
    arm.push_back({0.61f, 0.047f * girth});
    sculpt.Lathe(
        ArmAxis(),
        ShoulderRings(0.055f * girth + looseness) + arm + Widened(Hem(LongSleeveEnd, 0.048f, 0.025f, 1), girth), 12,
        SleeveCloth());
    // Larger than the body's own elbow ball, which would otherwise show through a bent sleeve.
    sculpt.Ellipsoid(BoneOf(RightForearm).rest, Vec3{0.041f * girth + looseness}, 10, {.bind = Rigid(RightForearm)});
}

// The loop leans inwards as it rises: x is 0.144 at the top and 0.16 at the bottom. It is bound
// like the trunk, so it stays with the vest when the arm moves.
void Armhole(Sculpt& sculpt, Build build) {
    const auto edge = [girth = Girth(build)](float turn) {
        const float rise = std::sin(turn * FullTurn);
        return Vec3{0.152f - 0.008f * rise, 1.325f + 0.072f * girth * rise, 0.062f * girth * std::cos(turn * FullTurn)};
    };
    sculpt.Hoop(edge, 0.012f, 14, {.swatch = Swatch::Trim, .bind = BindTrunk, .outline = 0.5f});
}

void Trunk(Sculpt& sculpt, Build build, float looseness) {
    const std::vector<Ring> trunk = Widened(TrunkRings(build), 1, looseness);
    const Ring& hem = trunk.front();
    // Closes the bottom of the shirt. For a hem at 0.955 the rings run from 0.959, well inside,
    // down to 0.949 and back out to the hem. They must come before the trunk's rings.
    const std::vector<Ring> tuck{{hem.at + 0.004f, hem.halfWidth * 0.7f, hem.halfDepth * 0.7f},
                                 {hem.at - 0.006f, hem.halfWidth - 0.005f, hem.halfDepth - 0.005f}};
    sculpt.Lathe({}, tuck + trunk, 24, {.bind = BindTrunk, .map = [](Vec3 point, Vec2 grid) {
                                            return TrunkPanel.Uv({grid.x, point.y});
                                        }});
}

/// A roll of cloth round the neck that dips at the front.
void Collar(Sculpt& sculpt, Build build, float thickness, Swatch swatch) {
    // The roll's inner side ends up a tenth of the thickness within the neck's radius, so no gap
    // shows between collar and skin.
    const float radius = 0.052f * Girth(build) + thickness * 0.9f;
    const float height = TrunkRings(build).back().at - 0.003f;
    const auto path = [=](float turn) {
        const float front = std::cos(turn * FullTurn);
        // The front hangs 0.6 of the thickness below the middle height and the back rises as much.
        // The shift of -0.003 matches the neck's axis.
        return Vec3{radius * std::sin(turn * FullTurn), height - thickness * 0.6f * front, radius * front - 0.003f};
    };
    sculpt.Hoop(path, thickness, 16, {.swatch = swatch, .bind = Rigid(Chest), .outline = 0.55f});
}

void Hood(Sculpt& sculpt, Build build) {
    Collar(sculpt, build, 0.024f, Swatch::Main);
    // The hood lies folded behind the neck as a tilted lump that moves with the chest.
    sculpt.Ellipsoid({0, 1.375f, -0.1f}, {0.105f, 0.07f, 0.058f}, 12, {.bind = Rigid(Chest)}, {15, 0, 0});
}

void Seat(Sculpt& sculpt) {
    // The end rings have radius 0, so the seat is closed. It reaches 1.004, above the shirt's hem
    // at 0.955, and is narrower than the shirt there, so the shirt hangs over it.
    const std::vector<Ring> seat{{0.815f, 0, 0},          {0.828f, 0.06f, 0.05f},  {0.86f, 0.115f, 0.087f},
                                 {0.91f, 0.139f, 0.103f}, {0.96f, 0.134f, 0.101f}, {1.0f, 0.122f, 0.092f},
                                 {1.004f, 0, 0}};
    sculpt.Lathe({.origin = {0, 0, -0.003f}}, seat, 18, {.bind = BindTrunk});
}

void ShoeUpper(Sculpt& sculpt, float width) {
    // Pairs of z along the foot and half the width. The zero widths at heel and toe close the
    // surface.
    static const std::vector<Vec2> outline{{-0.068f, 0},     {-0.062f, 0.028f}, {-0.045f, 0.046f}, {-0.01f, 0.054f},
                                           {0.035f, 0.055f}, {0.08f, 0.058f},   {0.13f, 0.06f},    {0.175f, 0.054f},
                                           {0.205f, 0.038f}, {0.217f, 0.018f},  {0.22f, 0}};
    constexpr float Welt = 0.03f;
    const auto rounded = [](float value, float power) {
        // The power is taken of the absolute value and the sign put back, since a negative number
        // to a fractional power isn't a number.
        return std::copysign(std::pow(std::abs(value), power), value);
    };
    const auto at = [&](float turn, int row) {
        const float z = outline[row].x;
        const float halfWidth = outline[row].y * width;
        if (halfWidth == 0) return Vec3{LegAxis().origin.x, Welt, z};
        const float across = std::cos(turn * FullTurn);
        const float up = std::sin(turn * FullTurn);
        // The upper half keeps a nearly round section. Below the welt the smaller power pushes the
        // sides out, so the sole looks like a slab.
        const float x = halfWidth * rounded(across, up > 0 ? 0.9f : 0.4f);
        // Above the welt the section rises to `ShoeHeight`, below it falls to the ground. At z =
        // 0.08 it runs from 0.108 down to 0.
        const float y = Welt + (up > 0 ? (ShoeHeight(z) - Welt) * up : Welt * rounded(up, 0.45f));
        return Vec3{LegAxis().origin.x + x, y, z};
    };
    sculpt.Surface(16, static_cast<int>(outline.size()), at, {.bind = BindFoot, .map = [](Vec3 point, Vec2) {
                                                                  return ShoePanel.Uv({point.z, point.y});
                                                              }});
}

void ShoeOpening(Sculpt& sculpt) {
    const auto edge = [](float turn) {
        const float across = std::sin(turn * FullTurn);
        const float ahead = std::cos(turn * FullTurn);
        // The rim dips to 0.109 at the sides and rises to 0.133 in front and 0.129 behind.
        return Vec3{LegAxis().origin.x + 0.041f * across, 0.131f - 0.022f * across * across + 0.002f * ahead,
                    0.042f * ahead};
    };
    sculpt.Hoop(edge, 0.004f, 12, {.swatch = Swatch::Ink, .bind = Rigid(RightFoot), .outline = 0});
}

/// The sports sock that comes with sneakers. It is thinner than bought socks, which hide it.
void CrewSock(Sculpt& sculpt, Build build) {
    const std::vector<Ring> shin = Widened(LegRings(build, 0.36f, 0), 1, 0.003f);
    // Gives a ring between the sock's top two, so `shin` must hold at least two. These are at 0.35
    // and 0.28, so a share of 0.3 lies at 0.329; a negative share lies above the top ring.
    const auto between = [&](float share, float padding) {
        const auto mix = [share](float from, float to) { return from + (to - from) * share; };
        return Ring{mix(shin[0].at, shin[1].at), mix(shin[0].halfWidth, shin[1].halfWidth) + padding,
                    mix(shin[0].halfDepth, shin[1].halfDepth) + padding, mix(shin[0].forward, shin[1].forward)};
    };
    sculpt.Lathe(LegAxis(), shin, 14, {.swatch = Swatch::White, .bind = BindLeg});
    // A padding of -0.004 cancels the sock's 0.003 and goes slightly below the skin, which closes
    // the top edge. The stripes stand 0.001 off the sock, so the two surfaces don't coincide.
    sculpt.Lathe(LegAxis(), {between(-0.05f, -0.004f), between(0.04f, 0.001f)}, 14,
                 {.swatch = Swatch::Ink, .bind = BindLeg, .outline = 0});
    sculpt.Lathe(LegAxis(), {between(0.3f, 0.001f), between(0.68f, 0.001f)}, 14,
                 {.swatch = Swatch::Accent, .bind = BindLeg, .outline = 0});
    sculpt.Lathe(LegAxis(), {between(0.85f, 0.001f), between(1, 0.001f)}, 14,
                 {.swatch = Swatch::Trim, .bind = BindLeg, .outline = 0});
}

} // namespace

Sculpt SculptShirt(std::string_view shape, Build build) {
    const bool isLoose = shape == "hoodie" || shape == "jacket";
    Sculpt sculpt{ShirtSheet};
    if (shape == "tee") {
        ShortSleeve(sculpt, build);
    } else if (shape == "vest") {
        Armhole(sculpt, build);
    } else if (shape == "longSleeves" || isLoose) {
        LongSleeve(sculpt, build, isLoose ? 0.014f : 0.008f);
    } else {
        // An unknown shape leaves here with the sheet set and no surface.
        return sculpt;
    }
    // Sleeves and armholes exist by now and are doubled; trunk, hood and collar are added
    // afterwards, since a mirrored copy would lie on top of them.
    sculpt.Mirror();
    Trunk(sculpt, build, isLoose ? 0.007f : 0);
    if (shape == "hoodie") {
        Hood(sculpt, build);
    } else {
        Collar(sculpt, build, isLoose ? 0.019f : 0.003f, isLoose ? Swatch::Trim : Swatch::Ink);
    }
    return sculpt;
}

Sculpt SculptPants(std::string_view shape, Build build) {
    Sculpt sculpt{LegPanel.sheet};
    // A dome closes the top of each leg near the hip joint. It is the same for the three shapes,
    // whose rings continue downwards from it.
    const std::vector<Ring> hip = Dome(BoneOf(RightThigh).rest.y - 0.012f, 0.078f, -1);
    if (shape == "shorts") {
        const std::vector<Ring> leg = hip + std::vector<Ring>{{0.76f, 0.089f}} + Hem(ShortsEnd, 0.095f, 0.06f, -1);
        // Shorts end above the knee, so the whole leg turns with the thigh and needs no blending.
        sculpt.Lathe(LegAxis(), leg, 16, LegCloth(Rigid(RightThigh)));
    } else if (shape == "baggyShorts") {
        const std::vector<Ring> leg = hip + std::vector<Ring>{{0.76f, 0.093f}} + Hem(BaggyShortsEnd, 0.1f, 0.05f, -1);
        sculpt.Lathe(LegAxis(), leg, 16, LegCloth(Rigid(RightThigh)));
    } else if (shape == "joggers") {
        // The limits keep the rings in order: 0.7 leaves out the one at 0.74, near the added 0.76,
        // and 0.19 those below the hem.
        const std::vector<Ring> leg = Widened(LegRings(build, 0.7f, 0.19f), 1, 0.015f);
        sculpt.Lathe(LegAxis(), hip + std::vector<Ring>{{0.76f, 0.091f}} + leg + Hem(JoggersEnd, 0.052f, 0.03f, -1), 14,
                     LegCloth(BindLeg));
        // Fills out the bent knee. It is slightly smaller than the padded cloth around it, so it
        // stays hidden while the leg is straight.
        sculpt.Ellipsoid(BoneOf(RightShin).rest, Vec3{0.067f}, 10, {.bind = Rigid(RightShin)});
    } else {
        return sculpt;
    }
    sculpt.Mirror();
    // Joins the two legs, so it is added once, after mirroring.
    Seat(sculpt);
    return sculpt;
}

Sculpt SculptSocks(Build build) {
    Sculpt sculpt{LegPanel.sheet};
    // The padding exceeds the 0.003 of the sneakers' own sock, so that one stays underneath.
    const std::vector<Ring> shin = Widened(LegRings(build, KneeSocksTop, 0), 1, 0.0065f);
    const Ring& top = shin.front();
    // `LegRings` starts at 0.4 here, so these rings carry the sock up to its real top. The first
    // is narrower than the leg and hides the edge in the skin.
    const std::vector<Ring> cuff{{KneeSocksTop + 0.002f, top.halfWidth - 0.012f, top.halfDepth - 0.012f, top.forward},
                                 {KneeSocksTop, top.halfWidth - 0.001f, top.halfDepth - 0.001f, top.forward}};
    sculpt.Lathe(LegAxis(), cuff + shin, 14, LegCloth(BindLeg));
    sculpt.Mirror();
    return sculpt;
}

Sculpt SculptShoes(std::string_view shape, Build build) {
    Sculpt sculpt{ShoePanel.sheet};
    if (shape == "sneakers") {
        ShoeUpper(sculpt, 1);
        ShoeOpening(sculpt);
        CrewSock(sculpt, build);
    } else if (shape == "boots") {
        ShoeUpper(sculpt, 0.92f);
        // The ankle band starts inside the upper, and its last ring narrows to 0.03, less than the
        // leg, so that it closes against the skin.
        sculpt.Lathe(LegAxis(), {{0.1f, 0.046f}, {0.155f, 0.046f}, {0.172f, 0.047f}, {0.174f, 0.03f}}, 12,
                     {.swatch = Swatch::Trim, .bind = BindLeg, .outline = 0.7f, .inkedLast = 1});
    } else if (shape == "highTops") {
        ShoeUpper(sculpt, 1.06f);
        // The shaft begins well below the upper's highest point, so the two overlap. The trim that
        // follows starts inside the shaft's top and covers its open end.
        sculpt.Lathe(LegAxis(), {{0.08f, 0.053f}, {0.125f, 0.054f}, {0.16f, 0.056f}, {0.19f, 0.058f}}, 12,
                     {.bind = BindLeg});
        sculpt.Lathe(LegAxis(), {{0.178f, 0.055f}, {0.184f, 0.064f}, {0.204f, 0.064f}, {0.211f, 0.035f}}, 12,
                     {.swatch = Swatch::Trim, .bind = BindLeg, .outline = 0.7f, .inkedLast = 1});
    }
    sculpt.Mirror();
    return sculpt;
}

} // namespace QovGameLogic::shapes
