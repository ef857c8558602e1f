/*
 * Sculpts hair and facial hair around a head centred on the origin, where azimuth 0 points along
 * +z and elevation 90 is the crown. SculptHair finds a style function by name, which layers a
 * scalp shell, strands and ellipsoids into one Sculpt; with underHat set, Flatten then presses the
 * result in. HairSet subtracts the two versions of a style vertex by vertex, so a style may move
 * its vertices for a hat but has to keep their number and order.
 */
#include "game/characters/shapes/shapes.h"

#include <algorithm>
#include <map>

namespace QovGameLogic::shapes {
namespace {

const Finish Lock{.outline = 0.8f};
const Finish Band{.swatch = Swatch::Trim, .outline = 0.6f};

/// The elevation at which hair starts, from the forehead round to the nape.
float Hairline(float azimuth) {
    // The table covers 0 to 180 degrees and abs serves both sides of the head from it, so callers
    // keep azimuth within -180 to 180.
    static const std::vector<Vec2> line{{0, 38},  {35, 37},   {56, 29},   {68, 13},  {90, 9},
                                        {105, 3}, {120, -20}, {145, -34}, {180, -38}};
    return Along(line, std::abs(azimuth));
}

/// Hair that hugs the skull.
void Scalp(Sculpt& sculpt, float thickness, Swatch swatch = Swatch::Main) {
    constexpr int Bands = 6;
    // Rows run from the crown down to the hairline, which is row Bands. At the forehead, where the
    // edge is 38, row 3 falls at 90 + (38 - 90) * 3 / 6 = 64.
    const auto at = [thickness](float turn, int row) {
        const float azimuth = (turn - 0.5f) * 360;
        const float edge = Hairline(azimuth);
        // The last two rows turn the rim in: one just under the hairline and still raised, then
        // one slightly inside the skull, so that no gap shows between hair and skin.
        if (row == Bands + 2) return OnHead(azimuth, edge - 2.5f, -0.001f);
        if (row == Bands + 1) return OnHead(azimuth, edge - 0.4f, thickness * 0.65f);
        return OnHead(azimuth, 90 + (edge - 90) * row / Bands, row < Bands ? thickness : thickness * 0.7f);
    };
    sculpt.Surface(24, Bands + 3, at, {.swatch = swatch, .inkedLast = 2});
}

void Sideburns(Sculpt& sculpt, float bottom, float radius = 0.019f) {
    for (const float side : {-1.0f, 1.0f}) {
        sculpt.Strand({{OnHead(side * 75, 20, -0.004f), radius}, {OnHead(side * 72, bottom, 0), 0.007f}}, Lock,
                      {.sides = 6});
    }
}

void Tuft(Sculpt& sculpt, Vec3 root, Vec3 middle, Vec3 tip, float radius) {
    sculpt.Strand({{root, radius * 1.1f}, {middle, radius * 0.85f}, {tip, 0.006f}}, Lock, {.sides = 10, .steps = 3});
}

// Rows go from the lower edge up. The first and last sit at a fifth of the lift and close the band
// towards the head. `lift` has to exceed the style's scalp thickness or the hair would cover the
// band: Spikes uses 0.019 over 0.012.
void Headband(Sculpt& sculpt, float lift) {
    const auto at = [lift](float turn, int row) {
        const float azimuth = (turn - 0.5f) * 360;
        // One entry per row, so its length has to match the 6 rows given to Surface below.
        const float rise[] = {-1.5f, 0, 0.4f, 12, 12.4f, 14};
        return OnHead(azimuth, HatLine(azimuth) + rise[row], row == 0 || row == 5 ? lift * 0.2f : lift);
    };
    sculpt.Surface(22, 6, at, {.swatch = Swatch::Trim, .outline = 0.7f, .inkedFirst = 2, .inkedLast = 2});
}

/// Two locks swept to either side of a parting.
void Fringe(Sculpt& sculpt) {
    // Both sweeps start at azimuth 28, which sets the parting off centre. With side -1 the lock
    // passes azimuths -6, -34 and -64 and so crosses the forehead; with side 1 it passes 46, 58
    // and 64. The longer sweep gets the larger radius.
    const auto sweep = [&](float side, float radius) {
        sculpt.Strand({{OnHead(28, 60, -0.012f), radius * 0.6f},
                       {OnHead(20 + side * 26, 48, 0), radius},
                       {OnHead(side * 46 + 12, 34, 0.002f), radius * 0.8f},
                       {OnHead(side * 64, 10, 0.008f), 0.006f}},
                      Lock, {.sides = 10, .steps = 3});
    };
    sweep(-1, 0.04f);
    sweep(1, 0.03f);
}

/// A ball of tight curls. Those below the elevation `lowest` are left out.
void CurlCloud(Sculpt& sculpt, Vec3 centre, float radius, int curls, float curlRadius, float (*lowest)(float azimuth)) {
    constexpr float GoldenAngle = 2.39996f;
    sculpt.Ellipsoid(centre, Vec3{radius}, 8, {});
    for (int i = 0; i < curls; ++i) {
        // Spaces the curls evenly in height, and the half step keeps y off the poles: 50 curls run
        // from 0.98 to -0.98. Turning by the golden angle between neighbours stops them lining up
        // in columns.
        const float y = 1 - 2 * (i + 0.5f) / curls;
        const float ring = std::sqrt(1 - y * y);
        const Vec3 out{ring * std::cos(i * GoldenAngle), y, ring * std::sin(i * GoldenAngle)};
        const Vec3 curl = centre + out * radius;
        // Angles are taken from the origin of the head, not from the centre of the cloud, because
        // `lowest` is given in head angles.
        const float azimuth = glm::degrees(std::atan2(curl.x, curl.z));
        const float elevation = glm::degrees(std::asin(glm::normalize(curl).y));
        if (elevation < lowest(azimuth)) continue;
        sculpt.Ellipsoid(curl, Vec3{curlRadius}, 9, {.outline = 0.75f}, {i * 40.0f, i * 25.0f, 0});
    }
}

/// Locks that fall from the crown all round the sides and the back, to `drop` below the eyes.
void Curtain(Sculpt& sculpt, int count, float radius, float drop, float flare, float tipRadius) {
    // `count` has to be at least 2, as the spacing divides by count - 1. Nine locks step by 26.5
    // degrees from 74 round the back to 286, which leaves the face free.
    for (int i = 0; i < count; ++i) {
        const float azimuth = 74 + (286 - 74) * static_cast<float>(i) / (count - 1);
        const Vec3 widest = OnHead(azimuth, 6, radius * 0.4f);
        const float length = drop * (i % 2 == 0 ? 1.0f : 0.9f);
        // Below its widest point a lock no longer follows the skull: height counts down from the
        // head's origin and `out` scales the distance from the vertical axis. A flare under 1,
        // such as Bob's 0.82, tucks the ends in; Mane's 1.22 spreads them.
        const auto below = [&](float share, float out) {
            return Vec3{widest.x * out, -length * share, widest.z * out};
        };
        sculpt.Strand({{OnHead(azimuth, 72, -radius * 0.2f), radius * 0.8f},
                       {OnHead(azimuth, 38, radius * 0.2f), radius},
                       {widest, radius},
                       {below(0.55f, 1.01f), radius * 0.9f},
                       {below(1, flare), tipRadius}},
                      Lock, count > 9 ? Detail{.sides = 6, .steps = 1} : Detail{.sides = 8});
    }
}

// The styles share one signature so that SculptHair can keep them in a table. Those that leave the
// bool unnamed are fitted to a hat by Flatten alone.
void Spikes(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.012f);
    Sideburns(sculpt, -10);
    Tuft(sculpt, {0.02f, 0.125f, 0.07f}, {-0.02f, 0.175f, 0.125f}, {-0.085f, 0.205f, 0.16f}, 0.052f);
    Tuft(sculpt, {0.06f, 0.12f, 0.05f}, {0.045f, 0.19f, 0.085f}, {-0.01f, 0.255f, 0.08f}, 0.05f);
    Tuft(sculpt, {-0.04f, 0.12f, 0.05f}, {-0.085f, 0.16f, 0.075f}, {-0.155f, 0.18f, 0.085f}, 0.045f);
    Tuft(sculpt, {0, 0.13f, 0}, {-0.03f, 0.195f, 0.01f}, {-0.09f, 0.245f, -0.01f}, 0.052f);
    Tuft(sculpt, {0.06f, 0.11f, -0.02f}, {0.075f, 0.17f, -0.02f}, {0.06f, 0.23f, -0.05f}, 0.046f);
    Tuft(sculpt, {0, 0.11f, -0.06f}, {0, 0.16f, -0.1f}, {-0.02f, 0.19f, -0.165f}, 0.05f);
    Tuft(sculpt, {0.07f, 0.08f, -0.06f}, {0.105f, 0.12f, -0.08f}, {0.14f, 0.15f, -0.11f}, 0.04f);
    Tuft(sculpt, {-0.07f, 0.09f, -0.05f}, {-0.11f, 0.125f, -0.065f}, {-0.155f, 0.145f, -0.09f}, 0.038f);
    Headband(sculpt, 0.019f);
}

void TopKnot(Sculpt& sculpt, bool underHat) {
    Scalp(sculpt, 0.013f);
    Sideburns(sculpt, -30, 0.021f);
    Fringe(sculpt);
    // Under a hat the tail is tied at the nape instead.
    const std::vector<Knot> high{{{0.02f, 0.14f, -0.075f}, 0.028f},
                                 {{0.075f, 0.215f, -0.135f}, 0.06f},
                                 {{0.17f, 0.15f, -0.175f}, 0.056f},
                                 {{0.205f, 0.04f, -0.16f}, 0.033f},
                                 {{0.215f, -0.05f, -0.135f}, 0.006f}};
    const std::vector<Knot> low{{{0, -0.04f, -0.12f}, 0.026f},
                                {{0.02f, -0.07f, -0.185f}, 0.044f},
                                {{0.06f, -0.13f, -0.21f}, 0.042f},
                                {{0.09f, -0.19f, -0.2f}, 0.026f},
                                {{0.11f, -0.24f, -0.19f}, 0.006f}};
    // Both lists hold five knots and go through the same Detail, so the two tails yield matching
    // vertices. A knot added to one has to be added to the other.
    const std::vector<Knot>& tail = underHat ? low : high;
    sculpt.Strand(tail, {}, {.sides = 14, .steps = 4});
    Tuft(sculpt, tail[1].point, tail[2].point + Vec3{0.035f, 0.025f, 0}, tail[2].point + Vec3{0.115f, -0.045f, 0.02f},
         underHat ? 0.022f : 0.036f);
    const Vec3 tie = glm::mix(tail[0].point, tail[1].point, 0.3f);
    sculpt.Ellipsoid(tie, {0.05f, 0.021f, 0.05f}, 10, Band, underHat ? Vec3{-110, 0, 0} : Vec3{-35, 0, -32});
}

void Curls(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.009f);
    Sideburns(sculpt, -10);
    // The headband reaches 14 degrees above the hat line, so curl centres start at 21 to leave
    // room for the curls' own size.
    CurlCloud(sculpt, {0, 0.07f, -0.008f}, 0.118f, 50, 0.047f, [](float azimuth) { return HatLine(azimuth) + 21; });
    Headband(sculpt, 0.024f);
}

void Afro(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.016f);
    Sideburns(sculpt, -12, 0.023f);
    CurlCloud(sculpt, {0, 0.075f, -0.03f}, 0.15f, 46, 0.068f, [](float azimuth) { return Hairline(azimuth) + 11; });
}

void Buzz(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.008f);
    Sideburns(sculpt, -8, 0.014f);
}

void Quiff(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.011f);
    Sideburns(sculpt, -14);
    for (const float x : {-0.066f, -0.022f, 0.022f, 0.066f}) {
        // Peaks a little off centre, at x = -0.01: the four ridges come out at about 0.161, 0.180,
        // 0.172 and 0.153.
        const float height = 0.185f - std::abs(x + 0.01f) * 0.42f;
        sculpt.Strand({{{x, height - 0.075f, 0.095f}, 0.03f},
                       {{x - 0.008f, height - 0.012f, 0.108f}, 0.046f},
                       {{x - 0.012f, height - 0.005f, 0.03f}, 0.042f},
                       {{x, height - 0.035f, -0.06f}, 0.03f},
                       {{x, height - 0.06f, -0.135f}, 0.007f}},
                      Lock, {.sides = 10, .steps = 3});
    }
}

void Mohawk(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.005f, Swatch::Dark);
    for (int i = 0; i < 7; ++i) {
        // Elevations beyond 90 carry on over the crown and down the back at the same azimuth. The
        // seven tufts go from 50 at the front to 188, which is 8 degrees below level behind the
        // head.
        const float elevation = 50 + 23.0f * i;
        const float height = 0.115f - std::abs(i - 1.5f) * 0.011f;
        Tuft(sculpt, OnHead(0, elevation, -0.008f), OnHead(0, elevation, height * 0.45f),
             OnHead(0, elevation + 7, height), 0.036f);
    }
}

void Bob(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.017f);
    Curtain(sculpt, 9, 0.043f, 0.125f, 0.82f, 0.018f);
    for (const float azimuth : {-48.0f, -17.0f, 15.0f, 47.0f}) {
        sculpt.Strand({{OnHead(azimuth, 76, -0.006f), 0.028f},
                       {OnHead(azimuth, 50, 0), 0.036f},
                       {OnHead(azimuth * 1.08f, 29, 0.008f), 0.013f}},
                      Lock);
    }
}

void Mane(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.016f);
    Curtain(sculpt, 9, 0.038f, 0.16f, 1.22f, 0.006f);
    Fringe(sculpt);
}

void Locks(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.012f);
    Curtain(sculpt, 15, 0.021f, 0.15f, 1.15f, 0.016f);
    for (const float azimuth : {-58.0f, -30.0f, 0.0f, 30.0f, 58.0f}) {
        sculpt.Strand({{OnHead(azimuth, 80, 0), 0.02f},
                       {OnHead(azimuth, 62, 0.04f), 0.021f},
                       {OnHead(azimuth * 1.2f, 43 - std::abs(azimuth) * 0.1f, 0.058f), 0.018f}},
                      Lock, {.sides = 6});
    }
    Headband(sculpt, 0.02f);
}

void Puffs(Sculpt& sculpt, bool underHat) {
    Scalp(sculpt, 0.012f);
    Sideburns(sculpt, -12, 0.016f);
    for (const float side : {-1.0f, 1.0f}) {
        // A hat would cover puffs at elevation 46, so they move down behind the ears. Their place
        // and the tilt of the band change, but the same ellipsoids are added in the same order.
        const float azimuth = side * (underHat ? 128 : 100);
        const float elevation = underHat ? -26 : 46;
        const Vec3 centre = OnHead(azimuth, elevation, 0.066f);
        sculpt.Ellipsoid(centre, Vec3{0.058f}, 10, {});
        for (int i = 0; i < 12; ++i) {
            const float y = 1 - (i + 0.5f) / 6;
            const float ring = std::sqrt(1 - y * y);
            const Vec3 out{ring * std::cos(i * 2.4f), y, ring * std::sin(i * 2.4f)};
            sculpt.Ellipsoid(centre + out * 0.04f, Vec3{0.034f}, 7, {.outline = 0.75f});
        }
        sculpt.Ellipsoid(OnHead(azimuth, elevation, 0.014f), {0.05f, 0.016f, 0.05f}, 10, Band,
                         {0, 0, side * (elevation - 90)});
    }
}

void Braids(Sculpt& sculpt, bool) {
    Scalp(sculpt, 0.013f);
    Fringe(sculpt);
    for (const float side : {-1.0f, 1.0f}) {
        Vec3 plait = OnHead(side * 118, -12, 0.012f);
        for (int i = 0; i < 4; ++i) {
            const float size = 0.036f - 0.003f * i;
            sculpt.Ellipsoid(plait, {size, size * 1.15f, size}, 8, Lock, {0, 0, i % 2 == 0 ? 25.0f : -25.0f});
            // The steps shorten along with the beads so that neighbours keep overlapping. After
            // the loop `plait` lies one step past the last bead, where the band and the loose end
            // go.
            plait += Vec3{side * (0.022f - 0.003f * i), -0.036f + 0.002f * i, -0.004f};
        }
        sculpt.Ellipsoid(plait + Vec3{0, 0.004f, 0}, {0.025f, 0.012f, 0.025f}, 8, Band);
        Tuft(sculpt, plait, plait + Vec3{side * 0.012f, -0.022f, 0}, plait + Vec3{side * 0.036f, -0.045f, 0}, 0.02f);
    }
}

/// Presses everything above the hat's edge against the skull.
void Flatten(Sculpt& sculpt) {
    for (Sculpt::Vertex& vertex : sculpt.vertices) {
        const Vec3 direction = glm::normalize(vertex.position);
        const float edge = HatLine(glm::degrees(std::atan2(direction.x, direction.z)));
        // Rises from 0 at 16 degrees below the hat's edge to 1 at 2 degrees below it, so hair
        // swells out smoothly under the rim; at 9 degrees below, it is 0.5.
        const float pressure = glm::smoothstep(edge - 16, edge - 2, glm::degrees(std::asin(direction.y)));
        const float length = glm::length(vertex.position);
        // Taking the smaller value pulls hair in but does not push it out. Half the clearance
        // keeps it beneath the hat's dome, whose lift is at least the full HatClearance down to
        // the edge.
        const float pressed = std::min(length, HeadRadius(direction) + HatClearance / 2);
        vertex.position = direction * glm::mix(length, pressed, pressure);
    }
}

void Moustache(Sculpt& sculpt) {
    sculpt.Strand({{OnFace({0.008f, -0.063f}, 0.004f), 0.011f},
                   {OnFace({0.034f, -0.064f}, 0.004f), 0.0135f},
                   {OnFace({0.066f, -0.069f}, 0.004f), 0.005f}},
                  {.outline = 0.5f});
}

} // namespace

Sculpt SculptHair(std::string_view shape, bool underHat) {
    static const std::map<std::string_view, void (*)(Sculpt&, bool)> styles{
        {"spikes", Spikes}, {"topKnot", TopKnot}, {"curls", Curls}, {"afro", Afro},
        {"buzz", Buzz},     {"quiff", Quiff},     {"bob", Bob},     {"mohawk", Mohawk},
        {"mane", Mane},     {"locks", Locks},     {"puffs", Puffs}, {"braids", Braids}};
    Sculpt sculpt;
    // An unknown name leaves the sculpt empty, and Flatten then has nothing to move.
    if (const auto style = styles.find(shape); style != styles.end()) style->second(sculpt, underHat);
    if (underHat) Flatten(sculpt);
    return sculpt;
}

Sculpt SculptFacialHair(std::string_view shape) {
    Sculpt sculpt;
    if (shape == "moustache") Moustache(sculpt);
    if (shape == "beard") {
        sculpt.Strand({{OnHead(74, -6, -0.006f), 0.014f},
                       {OnHead(64, -34, -0.01f), 0.023f},
                       {OnHead(40, -53, -0.008f), 0.027f},
                       {OnHead(4, -59, -0.002f), 0.029f}},
                      Lock, {.sides = 8});
    }
    // Up to here the moustache and beard are just the +x half. The goatee is already centred on
    // azimuth 0, so it is added after the mirroring, which would otherwise double it.
    sculpt.Mirror();
    if (shape == "goatee")
        Tuft(sculpt, OnHead(0, -55, -0.018f), OnHead(0, -57, -0.002f), OnHead(0, -60, 0.022f), 0.026f);
    return sculpt;
}

} // namespace QovGameLogic::shapes
