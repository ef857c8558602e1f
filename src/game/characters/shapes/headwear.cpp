/*
 * Sculpts hats and glasses in the same head space as the hair, so that pieces can be placed by
 * azimuth, elevation and lift from the skull. SculptHat and SculptGlasses pass a name table to
 * SculptNamed, which runs the matching function on an empty Sculpt. Several shapes build their +x
 * half first and call Mirror; parts that already span both sides or sit on the middle line come
 * after that call. HatLine and HatClearance fix where a hat's edge runs and how far it stands off,
 * and Flatten in hair.cpp uses the same two values.
 */
#include "game/characters/shapes/shapes.h"

#include <map>

namespace QovGameLogic::shapes {
namespace {

const Finish Trim{.swatch = Swatch::Trim, .outline = 0.8f};
const Finish Accent{.swatch = Swatch::Accent, .outline = 0.6f};
const Finish Frame{.outline = 0.4f};
constexpr int Sides = 20;

float Azimuth(float turn) {
    return (turn - 0.5f) * 360;
}

/// The part of a hat that covers the skull; `height` raises its top.
void HatDome(Sculpt& sculpt, float height, Swatch swatch = Swatch::Main) {
    constexpr int Bands = 6;
    const auto at = [height](float turn, int row) {
        const float edge = HatLine(Azimuth(turn));
        // An extra row 3 degrees below the edge drops onto the skull, which closes the gap that
        // HatClearance leaves under the rim.
        if (row > Bands) return OnHead(Azimuth(turn), edge - 3, 0);
        const float down = static_cast<float>(row) / Bands;
        // The added height fades with the square of the way down: full at the top, three quarters
        // at row 3, nothing at the edge. A taller hat therefore keeps the same fit at its rim.
        return OnHead(Azimuth(turn), 90 + (edge - 90) * down, HatClearance + height * (1 - down * down));
    };
    sculpt.Surface(Sides, Bands + 2, at, {.swatch = swatch, .inkedLast = 1});
}

/// A band round the hat's edge, `degrees` high.
void HatBand(Sculpt& sculpt, float degrees, float thickness, Swatch swatch) {
    const auto at = [=](float turn, int row) {
        // The outer rows lie almost on the head and the two between stand outside the dome, so the
        // band reads as a thick roll. There is one entry for each of the 4 rows.
        const float rise[] = {-4.5f, -2, degrees, degrees + 3};
        const float lift = row == 0 || row == 3 ? 0.005f : HatClearance + thickness;
        return OnHead(Azimuth(turn), HatLine(Azimuth(turn)) + rise[row], lift);
    };
    sculpt.Surface(Sides, 4, at, {.swatch = swatch, .inkedFirst = 1, .inkedLast = 1});
}

void Cap(Sculpt& sculpt) {
    HatDome(sculpt, 0.012f);
    sculpt.Ellipsoid({0, 0.088f, 0.132f}, {0.112f, 0.013f, 0.1f}, 16, Trim, {12, 0, 5});
    // The button's lift has to follow the dome's height or it sinks in or floats: here 0.034 goes
    // with 0.012, and in BackwardsCap 0.036 goes with 0.014.
    sculpt.Ellipsoid(OnHead(0, 90, 0.034f), {0.016f, 0.01f, 0.016f}, 7, Accent);
    sculpt.Ellipsoid(OnHead(0, 48, 0.026f), {0.022f, 0.022f, 0.007f}, 8, Accent, {-38, 0, 0});
}

void BackwardsCap(Sculpt& sculpt) {
    HatDome(sculpt, 0.014f);
    sculpt.Ellipsoid({0.035f, 0.012f, -0.145f}, {0.105f, 0.012f, 0.11f}, 14, Trim, {-10, -14, 0});
    sculpt.Ellipsoid(OnHead(0, 90, 0.036f), {0.016f, 0.01f, 0.016f}, 7, Accent);
    sculpt.Strand(
        {{OnHead(-22, 32, 0.021f), 0.009f}, {OnHead(0, 33, 0.021f), 0.009f}, {OnHead(22, 32, 0.021f), 0.009f}}, Trim,
        {.sides = 6});
}

void Beanie(Sculpt& sculpt) {
    HatDome(sculpt, 0.04f);
    HatBand(sculpt, 15, 0.02f, Swatch::Trim);
    sculpt.Ellipsoid(OnHead(0, 96, 0.085f), Vec3{0.038f}, 10, {.swatch = Swatch::Accent});
}

void BucketHat(Sculpt& sculpt) {
    // The two directions have to be perpendicular, and they are: 1 * 0.24 - 0.24 * 1 = 0. The
    // first one, the axis of the hat, leans towards the back of the head.
    const Axis tilted{{0, 0.04f, -0.002f}, glm::normalize(Vec3{0, 1, -0.24f}), glm::normalize(Vec3{0, 0.24f, 1})};
    // Pairs are the distance along the axis and the radius. The profile starts inside the brim,
    // goes out round its edge and up the crown, and closes at radius 0.
    sculpt.Lathe(tilted,
                 {{0, 0.12f},
                  {-0.026f, 0.205f},
                  {-0.018f, 0.212f},
                  {0.014f, 0.162f},
                  {0.11f, 0.142f},
                  {0.14f, 0.11f},
                  {0.147f, 0}},
                 Sides, {});
    // Sits just outside the crown so that it is not hidden: at 0.046 the straight line between the
    // profile points has a radius of about 0.155, against 0.159 here.
    sculpt.Lathe(tilted, {{0.012f, 0.167f}, {0.046f, 0.159f}}, Sides, {.swatch = Swatch::Trim, .outline = 0});
}

void Headphones(Sculpt& sculpt) {
    sculpt.Ellipsoid({0.148f, -0.018f, 0}, {0.03f, 0.058f, 0.052f}, 10, Accent);
    sculpt.Ellipsoid({0.172f, -0.018f, 0}, {0.028f, 0.05f, 0.045f}, 10, {});
    sculpt.Ellipsoid({0.194f, -0.018f, 0}, {0.011f, 0.026f, 0.024f}, 7, Trim);
    sculpt.Mirror();
    std::vector<Knot> arch;
    // Runs over the head from one ear to the other, with nine knots from 4 to 176 degrees. As it
    // covers both sides by itself, it is added after Mirror.
    for (float elevation = 4; elevation < 180; elevation += 21.5f)
        arch.push_back({OnHead(90, elevation, 0.042f), 0.015f});
    sculpt.Strand(arch, {}, {.sides = 6});
}

void Crown(Sculpt& sculpt) {
    HatDome(sculpt, 0.008f, Swatch::Trim);
    HatBand(sculpt, 12, 0.012f, Swatch::Main);
    for (float azimuth = 0; azimuth < 360; azimuth += 60) {
        const Vec3 root = OnHead(azimuth, HatLine(azimuth) + 9, 0.012f);
        sculpt.Strand({{root, 0.03f}, {root * Vec3{1.2f, 1, 1.2f} + Vec3{0, 0.1f, 0}, 0.007f}}, {},
                      {.sides = 6, .steps = 1});
    }
    sculpt.Ellipsoid(OnHead(0, HatLine(0) + 6, 0.04f), {0.016f, 0.019f, 0.01f}, 8, Accent);
}

void LynxHood(Sculpt& sculpt) {
    sculpt.Strand({{OnHead(82, 46, 0), 0.056f}, {OnHead(82, 51, 0.06f), 0.042f}, {OnHead(82, 54, 0.125f), 0.008f}}, {});
    // Pushes the inner ear towards the face; without it the larger outer ear would swallow it.
    const Vec3 forward{0, 0, 0.026f};
    sculpt.Strand({{OnHead(82, 50, 0.036f) + forward, 0.027f}, {OnHead(82, 53, 0.095f) + forward * 0.65f, 0.006f}},
                  {.swatch = Swatch::Trim, .outline = 0});
    sculpt.Strand({{OnHead(82, 54, 0.115f), 0.012f}, {OnHead(82, 58, 0.17f), 0.003f}}, Accent, {.sides = 5});
    for (const float elevation : {2.0f, -22.0f}) {
        sculpt.Strand({{OnHead(88, elevation + 6, -0.004f), 0.04f},
                       {OnHead(88, elevation - 2, 0.034f), 0.028f},
                       {OnHead(86, elevation - 10, 0.08f), 0.005f}},
                      Trim);
    }
    sculpt.Ellipsoid(OnHead(24, 45, 0.022f), {0.008f, 0.026f, 0.008f}, 6, Accent, {-40, 20, 0});
    sculpt.Mirror();
    HatDome(sculpt, 0.006f);
    sculpt.Ellipsoid({0, -0.01f, -0.05f}, {0.135f, 0.12f, 0.11f}, 12, {});
    sculpt.Ellipsoid({0, -0.036f, 0.14f}, {0.021f, 0.014f, 0.014f}, 8, Accent);
}

/// The right half of what every pair of glasses has: the bridge and an arm back to the ear.
void BridgeAndArm(Sculpt& sculpt, float radius) {
    // The bridge starts at x = 0 so that its mirrored half meets it there. Callers have to call
    // Mirror afterwards.
    const Detail thin{.sides = 5, .steps = 1};
    sculpt.Strand({{{0, 0.004f, 0.146f}, radius}, {{0.02f, 0.002f, 0.144f}, radius}}, Frame, thin);
    sculpt.Strand(
        {{{0.097f, 0.004f, 0.116f}, radius}, {{0.13f, 0.008f, 0.065f}, radius}, {{0.137f, 0.008f, 0}, radius}}, Frame,
        thin);
}

/// A point on the plane of the right lens, which is turned a little to follow the face.
Vec3 OnLens(Vec2 offset) {
    // Going outwards, z falls by 0.36 per unit. The rim of the round glasses at offset 0.04 lands
    // at x = 0.098 and z = 0.117, right where the arm in BridgeAndArm begins.
    return {0.058f + offset.x, EyeCentre.y + offset.y, 0.131f - offset.x * 0.36f};
}

void RoundGlasses(Sculpt& sculpt) {
    const auto rim = [](float turn) {
        return OnLens(0.04f * Vec2{std::cos(turn * FullTurn), std::sin(turn * FullTurn)});
    };
    sculpt.Hoop(rim, 0.0045f, 16, Frame);
    BridgeAndArm(sculpt, 0.004f);
    sculpt.Mirror();
}

void Shades(Sculpt& sculpt) {
    const auto edge = [](float turn) {
        const float up = std::sin(turn * FullTurn);
        // The square root makes the upper edge flatter and squarer than the lower one: at up =
        // 0.25 it already reaches half its height. Testing for up > 0 keeps negative values out of
        // the root.
        return Vec2{0.042f * std::cos(turn * FullTurn), up > 0 ? 0.029f * std::sqrt(up) : 0.034f * up};
    };
    sculpt.Hoop([&](float turn) { return OnLens(edge(turn)); }, 0.0065f, 14, Frame);
    sculpt.Surface(14, 2,
                   [&](float turn, int row) {
                       // Row 0 collapses to the centre of the lens, 0.007 forward, and row 1
                       // follows the rim, which gives a shallow bulge.
                       return OnLens(edge(turn) * float(row)) + Vec3{0, 0, 0.007f * (1 - row)};
                   },
                   {.swatch = Swatch::Trim, .outline = 0});
    const Vec3 proud{0, 0, 0.005f};
    sculpt.Strand({{OnLens({0.004f, -0.012f}) + proud, 0.0025f}, {OnLens({0.02f, 0.014f}) + proud, 0.0035f}},
                  {.swatch = Swatch::White, .outline = 0}, {.sides = 4, .steps = 1});
    BridgeAndArm(sculpt, 0.006f);
    sculpt.Mirror();
}

void Visor(Sculpt& sculpt) {
    constexpr int Steps = 12;
    const auto shield = [](float turn, int row) {
        const float azimuth = -72 + 144.0f * row / Steps;
        // Shrinking the cross-section to a point at both ends closes the shield.
        const float size = row == 0 || row == Steps ? 0 : 1;
        const float up = std::sin(turn * FullTurn) * size;
        // The depth below the middle is smallest at the nose, 15 - 5 = 10 degrees. The exponential
        // has nearly gone by azimuth 24, where the depth is about 14.3, and the square term then
        // tapers it to about 8.5 at 72.
        const float depth = 15 - 5 * std::exp(-azimuth * azimuth / 90) - azimuth * azimuth / 800;
        return OnHead(azimuth, -2 + up * (up > 0 ? 11 : depth), 0.012f + 0.009f * size * std::cos(turn * FullTurn));
    };
    sculpt.Surface(8, Steps + 1, shield, {.swatch = Swatch::Trim, .outline = 0.5f});
    std::vector<Knot> brow;
    for (float azimuth = -96; azimuth <= 96; azimuth += 16) {
        brow.push_back({OnHead(azimuth, 9.5f - std::abs(azimuth) * 0.05f, 0.014f), 0.007f});
    }
    sculpt.Strand(brow, Frame, {.sides = 5, .steps = 1});
}

Sculpt SculptNamed(const std::map<std::string_view, void (*)(Sculpt&)>& shapes, std::string_view name) {
    Sculpt sculpt;
    // An unknown name gives back an empty sculpt.
    if (const auto shape = shapes.find(name); shape != shapes.end()) shape->second(sculpt);
    return sculpt;
}

} // namespace

Sculpt SculptHat(std::string_view shape) {
    return SculptNamed({{"cap", Cap},
                        {"backwardsCap", BackwardsCap},
                        {"beanie", Beanie},
                        {"bucketHat", BucketHat},
                        {"headphones", Headphones},
                        {"crown", Crown},
                        {"lynxHood", LynxHood}},
                       shape);
}

Sculpt SculptGlasses(std::string_view shape) {
    return SculptNamed({{"shades", Shades}, {"roundGlasses", RoundGlasses}, {"visor", Visor}}, shape);
}

} // namespace QovGameLogic::shapes
