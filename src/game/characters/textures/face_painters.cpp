/*
 * Paints the drawn parts of a face and the eyeballs, one pixel per call. Shapes are signed
 * distances, negative inside, handed to brush.Fill with a colour, and a later fill covers an
 * earlier one, so the order of fills is the order of layers. Both faces split at the same height
 * into a lower part and an upper part, and differ mostly in the numbers they pass to shared
 * helpers.
 */
#include "game/characters/shapes/anatomy.h"
#include "game/characters/textures/painters.h"

namespace QovGameLogic::painters {
namespace {

using distance::Oval;
using distance::Segment;
using shapes::EyeCentre;

/// The place on the right half of the face that looks like this one.
Vec2 Folded(Vec2 at) {
    return {std::abs(at.x), at.y};
}

/// The heights of a brow's inner end, its arch and its outer end.
Vec3 BrowHeights(Expression expression) {
    switch (expression) {
        case Expression::Cheer: return {0.048f, 0.055f, 0.046f};
        case Expression::Dismay: return {0.055f, 0.044f, 0.036f};
        default: return {0.043f, 0.049f, 0.041f};
    }
}

void Brows(Brush& brush, Expression expression, float thickness) {
    const Vec2 at = Folded(brush.at);
    const Vec3 heights = BrowHeights(expression);
    // Thins the brow towards its outer end: at x = 0.086 the taper is about 1 - 0.45 * 0.94 =
    // 0.58, so a thickness of 0.007 shrinks to 0.004.
    const float taper = 1 - 0.45f * InverseLerp(0.055f, 0.088f, at.x);
    const Vec2 arch{0.06f, heights.y};
    const float line = std::min(Segment(at, {0.031f, heights.x}, arch), Segment(at, arch, {0.086f, heights.z}));
    brush.Fill(Ink, line - thickness * taper);
}

/// What lies round and under the eyes, which are meshes of their own.
void EyeRims(Brush& brush, float lash) {
    const float edge = shapes::EyeDistance(brush.at);
    const float upper = InverseLerp(-0.012f, 0.012f, brush.at.y - EyeCentre.y);
    brush.Fill(White, edge);
    // Without the test, a lash of no width would still ink the inside of the eye's lower part and
    // hide the white.
    if (upper > 0) brush.Fill(Ink, edge - lash * upper);
}

void Mouth(Brush& brush, Expression expression, float halfWidth) {
    const float x = brush.at.x;
    if (expression == Expression::Dismay) {
        // Adding 13x² before measuring bends the straight segment: corners 0.027 from the middle
        // hang about 0.0095 lower than it.
        return brush.Fill(Ink, Segment({x, brush.at.y + x * x * 13}, {-0.027f, -0.087f}, {0.027f, -0.086f}) - 0.0036f);
    }
    const bool isOpen = expression == Expression::Cheer;
    // Zero along a curved, lopsided upper lip, which lies at y = -0.0696 for x = -0.04 but at
    // -0.076 for x = 0.04.
    const float aboveLip = brush.at.y + 0.08f - x * x * 4.5f + x * 0.08f;
    const float mouth = std::max(Oval({x, aboveLip}, {0, 0}, {halfWidth, isOpen ? 0.04f : 0.024f}), aboveLip - 0.002f);
    const float inside = mouth + 0.0032f;
    brush.Fill(Ink, mouth);
    brush.Fill(White, inside);
    if (!isOpen) return;
    // The dark starts 0.012 below the lip line, which leaves a strip of the white above it.
    brush.Fill(Color::Hex(0x5A1232), std::max(mouth + 0.002f, aboveLip + 0.012f));
    brush.Fill(Color::Hex(0xFF6B81), std::max(inside, Oval({x, aboveLip}, {0, -0.036f}, {0.024f, 0.014f})));
}

void LowerFace(Brush& brush, const SkinDesign& design, float blush, float mouth) {
    brush.Fill(Lerp(design.main, Color::Hex(0xFF5A6E), blush),
               Oval(Folded(brush.at), {0.078f, -0.056f}, {0.021f, 0.012f}));
    const float underNose =
        Segment({brush.at.x, brush.at.y - brush.at.x * brush.at.x * 18}, {-0.008f, -0.057f}, {0.008f, -0.057f});
    brush.Fill(design.main * Color{0.6f, 0.45f, 0.5f}, underNose - 0.0026f);
    Mouth(brush, design.expression, mouth);
}

} // namespace

void MaleFace(Brush& brush, const SkinDesign& design) {
    // No shape may cross this height, or it is cut off: the cheeks reach up to -0.056 + 0.012 =
    // -0.044, just below it.
    if (brush.at.y < -0.042f) return LowerFace(brush, design, 0.16f, 0.047f);
    Brows(brush, design.expression, 0.007f);
    EyeRims(brush, 0.002f);
}

void FemaleFace(Brush& brush, const SkinDesign& design) {
    if (brush.at.y < -0.042f) return LowerFace(brush, design, 0.28f, 0.041f);
    Brows(brush, design.expression, 0.0044f);
    EyeRims(brush, 0.0038f);
    const Vec2 fromEye = Folded(brush.at) - EyeCentre;
    const float taper = 1 - 0.6f * InverseLerp(0.022f, 0.038f, fromEye.x);
    brush.Fill(Ink, Segment(fromEye, {0.02f, 0.017f}, {0.037f, 0.026f}) - 0.0048f * taper);
}

void Eyes(Brush& brush, const SkinDesign& design) {
    // A slight squint towards the nose keeps the look from being a stare.
    const Vec2 iris{std::copysign(EyeCentre.x - 0.003f, brush.at.x), EyeCentre.y - 0.001f};
    const Color glow = Lerp(design.main, Ink, InverseLerp(-0.02f, 0.025f, brush.at.y - iris.y) * 0.7f);
    brush.color = White;
    brush.Fill(Lerp(design.main, Ink, 0.65f), Oval(brush.at, iris, {0.0198f, 0.0252f}));
    brush.Fill(glow, Oval(brush.at, iris, {0.0176f, 0.023f}));
    brush.Fill(Ink, Oval(brush.at, iris, {0.0112f, 0.0146f}));
    brush.Fill(White, Oval(brush.at, iris + Vec2{0.0065f, 0.007f}, Vec2{0.0056f}));

    const float lid = 0.005f * InverseLerp(-0.008f, 0.016f, brush.at.y - EyeCentre.y);
    // The negated distance grows inwards from the eye's edge, so this inks a band inside the
    // outline, widest at the top.
    if (lid > 0) brush.Fill(Ink, -shapes::EyeDistance(brush.at) - lid);
}

} // namespace QovGameLogic::painters
