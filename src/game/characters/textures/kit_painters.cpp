/*
 * Paints the clothes, one pixel per call, by laying signed distances over the main colour that the
 * brush starts with. For a shirt, Trunk turns the panel position into a ShirtPlace, finds the
 * painter whose name equals the design's pattern, and then lays crest, collar and hem over the
 * result. Sleeves, legs, socks and shoes test the pattern and shape names themselves. Later fills
 * cover earlier ones, so edges and hems come last.
 */
#include "game/characters/shapes/anatomy.h"
#include "game/characters/textures/painters.h"

namespace QovGameLogic::painters {
namespace {

using namespace distance;
using namespace shapes;

/// A place on a shirt as it is seen from the front or from behind, in metres; x runs to the viewer's right.
struct ShirtPlace {
    float x = 0, y = 0;
    /// The distance round the trunk from the middle of the chest.
    float around = 0;
    bool isFront = true;
};

/// The width of the ink line along an edge of a garment.
constexpr float HemLine = 0.005f;

using Pattern = void (*)(Brush&, ShirtPlace, const SkinDesign&);

void Chevron(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    // Lines of equal height form a V: the lower edge of the trim band is at 1.155 in the middle
    // and at 1.21 where x is 0.1 to either side.
    const float height = place.y - std::abs(place.x) * 0.55f;
    brush.Fill(design.trim, Between(height, 1.155f, 1.22f));
    brush.Fill(design.accent, Between(height, 1.115f, 1.138f));
}

void Sash(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    // ShirtPlace.x changes sign at the sides, so the back negates it to let the sash run on round
    // the body.
    const float height = place.y + (place.isFront ? place.x : -place.x) * 1.15f;
    brush.Fill(design.accent, Between(height, 1.105f, 1.275f));
    brush.Fill(design.trim, Between(height, 1.125f, 1.255f));
}

void ChestBand(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    brush.Fill(design.accent, Between(place.y, 1.14f, 1.27f));
    brush.Fill(design.trim, Between(place.y, 1.158f, 1.252f));
}

void Checks(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    const float column = Stripes(place.around, 0.157f), row = Stripes(place.y, 0.157f);
    // Exclusive or: negative where just one of column and row is inside its stripe, which gives a
    // chequerboard.
    brush.Fill(design.trim, std::max(std::min(column, row), -std::max(column, row)));
}

void Bolt(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    const float height = place.y - 1.19f;
    // The centre line leans with height and jumps from 0.022 left to 0.022 right on the way down
    // through the middle, which makes the bolt's step.
    const float x = place.x - height * 0.42f + std::copysign(0.022f, height);
    // Reaches zero 0.15 from the middle and turns negative beyond, so the bolt ends in points
    // without a separate cut.
    const float halfWidth = 0.042f * (1 - std::abs(height) / 0.15f);
    brush.Fill(design.trim, std::abs(x) - halfWidth);
}

void Fade(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    constexpr float Pitch = 0.0393f;
    // Dots sit on a diagonal grid with a period of 0.05895, of which 16 fit the trunk's girth of
    // 0.9424. Their radius grows downwards from nothing at 1.27. The sum and difference stretch
    // lengths by the square root of two, and the factor 0.7 undoes that to keep the edges true.
    const float u = std::remainder(place.around + place.y, Pitch * 1.5f),
                v = std::remainder(place.around - place.y, Pitch * 1.5f);
    brush.Fill(design.trim, (std::hypot(u, v) - (1.27f - place.y) * 0.15f) * 0.7f);
}

void Zigzag(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    // Twelve teeth of 0.0785 go round the girth of 0.9424, so the line meets itself at the back.
    // Each falls about 0.031 from tip to notch.
    const float height = place.y + std::abs(std::remainder(place.around, 0.0785f)) * 0.8f;
    brush.Fill(design.trim, Between(height, 1.21f, 1.275f));
    brush.Fill(design.accent, Between(height, 1.15f, 1.185f));
    brush.Fill(design.trim, Between(height, 1.04f, 1.062f));
}

void BigStar(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    const Vec2 fromMiddle{place.x, place.y - 1.2f};
    // The ring covers radii from 0.085 to 0.099, so the star of 0.078 inside does not touch it.
    brush.Fill(design.trim, std::abs(glm::length(fromMiddle) - 0.092f) - 0.007f);
    brush.Fill(design.trim, Star(fromMiddle, 0.078f));
    brush.Fill(design.accent, Between(place.y, 0.975f, 0.99f));
}

void Number(Brush& brush, float strokes, const SkinDesign& design) {
    // Takes the distance to all strokes at once, so the 0.008 rim runs round the whole number and
    // never across a joint.
    brush.Fill(design.accent, strokes - 0.023f);
    brush.Fill(design.trim, strokes - 0.015f);
}

void Seven(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    const Vec2 at{place.x, place.y}, corner{0.045f, 1.26f};
    Number(brush, std::min(Segment(at, {-0.045f, 1.26f}, corner), Segment(at, corner, {-0.012f, 1.11f})), design);
}

void Ten(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    const Vec2 at{place.x, place.y};
    // Taking the absolute value hollows the shape into a ring. It reaches from 1.111 to 1.259,
    // level with the one beside it, and its hole stays 0.011 wide each side after the rim.
    const float zero = std::abs(Segment(at, {0.033f, 1.145f}, {0.033f, 1.225f}) - 0.034f);
    Number(brush, std::min(Segment(at, {-0.058f, 1.11f}, {-0.058f, 1.26f}), zero), design);
}

void Pocket(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    brush.Fill(design.accent, place.y - 0.982f);
    if (!place.isFront) return;
    // The pouch narrows upwards, from 0.11 either side of the middle at its bottom to about 0.072
    // at its top. Only its outline is drawn.
    const float pouch =
        std::max(Between(place.y, 1.005f, 1.115f), std::abs(place.x) - 0.11f + (place.y - 1.005f) * 0.35f);
    brush.Fill(design.accent, std::abs(pouch) - 0.004f);
    brush.Fill(design.trim, Segment({std::abs(place.x), place.y}, {0.03f, 1.39f}, {0.036f, 1.25f}) - 0.0055f);
}

void Zip(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    const float height = place.y - std::abs(place.x) * 0.2f;
    brush.Fill(design.trim, Between(height, 1.205f, 1.25f));
    brush.Fill(design.accent, Between(height, 1.175f, 1.19f));
    brush.Fill(design.trim, place.y - 0.985f);
    if (!place.isFront) return;
    brush.Fill(Ink, std::abs(place.x) - 0.007f);
    brush.Fill(design.trim, std::abs(place.x) - 0.003f);
}

void Upright(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    // Eight repeats of 0.1178 make up the girth, so no stripe is cut at the back. A new pitch
    // should divide 0.9424 as evenly.
    brush.Fill(design.trim, Stripes(place.around, 0.1178f));
}

void Hoops(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    brush.Fill(design.trim, std::max(Stripes(place.y - 1.02f, 0.115f), place.y - 1.31f));
}

void Halves(Brush& brush, ShirtPlace place, const SkinDesign& design) {
    // Negating x behind keeps the trim on the same side of the body, front and back.
    brush.Fill(design.trim, place.isFront ? place.x : -place.x);
}

struct ShirtPattern {
    std::string_view name;
    Pattern paint;
    bool hasCrest;
};

// Trunk looks designs up by these names. A pattern that is not here leaves the shirt in its main
// colour, without a crest.
constexpr ShirtPattern ShirtPatterns[]{
    {"chevron", Chevron, true}, {"stripes", Upright, false}, {"hoops", Hoops, true},    {"sash", Sash, true},
    {"halves", Halves, true},   {"band", ChestBand, true},   {"checks", Checks, false}, {"bolt", Bolt, false},
    {"fade", Fade, true},       {"zigzag", Zigzag, false},   {"star", BigStar, false},  {"seven", Seven, false},
    {"ten", Ten, false},        {"pocket", Pocket, false},   {"zip", Zip, true}};

/// The distance from the line down the outside of a limb, for a limb of that girth.
float FromSeam(float turn, float seam, float girth) {
    // The turn is a share of the whole way round, so 0.05 of a girth of 0.36 is 0.018. It does not
    // wrap, so the seam must lie well away from 0 and 1.
    return std::abs(turn - seam) * girth;
}

} // namespace

void Trunk(Brush& brush, const SkinDesign& design) {
    constexpr float HalfWidth = 0.165f, Girth = 0.9424f;
    const float angle = (brush.at.x - 0.5f) * FullTurn;
    const bool isFront = std::abs(brush.at.x - 0.5f) < 0.25f;
    // The panel's x is a share of a turn with the chest at 0.5. At 0.625 the angle is an eighth of
    // a turn, so x is about -0.117 while around is 0.118.
    const ShirtPlace place{.x = HalfWidth * std::sin(angle) * (isFront ? -1 : 1),
                           .y = brush.at.y,
                           .around = (brush.at.x - 0.5f) * Girth,
                           .isFront = isFront};
    for (const ShirtPattern& pattern : ShirtPatterns) {
        if (pattern.name != design.pattern) continue;
        pattern.paint(brush, place, design);
        if (pattern.hasCrest && isFront) brush.Fill(design.trim, Star({place.x - 0.082f, place.y - 1.318f}, 0.026f));
    }
    if (design.shape == "tee" || design.shape == "vest") {
        // Cuts a V into the front of the collar: the trim begins at 1.396 behind, but 0.045 lower
        // at the middle of the chest.
        const float dip = isFront ? std::max(0.0f, 0.075f - std::abs(place.x)) * 0.6f : 0;
        brush.Fill(design.trim, 1.396f - dip - place.y);
    }
    brush.Fill(Ink, place.y - ShirtHem - HemLine);
}

void Sleeve(Brush& brush, const SkinDesign& design) {
    const float along = brush.at.y;
    const float end = design.shape == "tee" ? ShortSleeveEnd : LongSleeveEnd;
    if (design.pattern == "hoops") brush.Fill(design.trim, std::max(Stripes(along - 0.3f, 0.115f), 0.27f - along));
    if (design.pattern == "zip" || design.pattern == "bolt") {
        brush.Fill(design.trim, std::abs(FromSeam(brush.at.x, 0.5f, 0.36f) - 0.014f) - 0.007f);
    }
    // Here along grows towards the cuff, so the band fills the last 0.04 and the ink then takes
    // 0.005 of it.
    brush.Fill(design.pattern == "pocket" ? design.accent : design.trim, end - 0.04f - along);
    brush.Fill(Ink, end - HemLine - along);
}

void PantsLeg(Brush& brush, const SkinDesign& design) {
    const float end = design.shape == "joggers"       ? JoggersEnd
                      : design.shape == "baggyShorts" ? BaggyShortsEnd
                                                      : ShortsEnd;
    // Heights fall towards the foot, so the band lies below end + 0.031, and the hem drawn last
    // leaves 0.026 of it showing.
    brush.Fill(design.trim, brush.at.y - end - 0.031f);
    if (design.pattern == "side")
        brush.Fill(design.trim, std::abs(FromSeam(brush.at.x, 0.75f, 0.52f) - 0.016f) - 0.009f);
    brush.Fill(Ink, brush.at.y - end - HemLine);
}

void Sock(Brush& brush, const SkinDesign& design) {
    const float belowTop = KneeSocksTop - brush.at.y;
    brush.Fill(Ink, belowTop - HemLine);
    if (design.pattern == "hoops")
        return brush.Fill(design.trim, std::max(Stripes(belowTop - 0.055f, 0.075f), 0.02f - belowTop));
    brush.Fill(design.trim, Between(belowTop, 0.035f, 0.066f));
    brush.Fill(design.accent, Between(belowTop, 0.082f, 0.096f));
}

void Shoe(Brush& brush, const SkinDesign& design) {
    const float z = brush.at.x, y = brush.at.y;
    const bool isBoot = design.pattern == "flash";
    brush.Fill(design.trim, z + 0.032f + (y - 0.03f) * 0.12f);
    if (isBoot)
        brush.Fill(design.accent, std::max(Stripes(z - y * 0.7f, 0.034f), Between(z - y * 0.7f, -0.012f, 0.046f)));
    if (design.shape == "highTops") brush.Fill(White, 0.165f - z);
    // The largest of the three keeps the laces where all agree: on a stripe, between 0.05 and 0.13
    // along the shoe, and within 0.008 of its upper outline.
    const float laces =
        std::max({Stripes(z - 0.06f, 0.026f) + 0.001f, Between(z, 0.05f, 0.13f), ShoeHeight(z) - 0.008f - y});
    brush.Fill(isBoot ? design.trim : Ink, laces);
    // The sole is filled last so that it covers the lower ends of the heel and side markings.
    const float sole = isBoot ? 0.014f : 0.024f;
    brush.Fill(isBoot ? design.trim : White, y - sole);
}

} // namespace QovGameLogic::painters
