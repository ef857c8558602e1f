/*
 * Paints the ball's texture pixel by pixel. Ball turns the pixel's place on the flat panel into a
 * point on the sphere, and one of three painters then colours it by its distance from seams, stars
 * or bands. Panels and Stars share the list of panel centres, in which the pentagons must come
 * first.
 */
#include "game/characters/shapes/sculpt.h"
#include "game/characters/textures/painters.h"

// Distances here are on a ball of radius 1.
namespace QovGameLogic::painters {
namespace {

/// The middles of a classic ball's panels: the corners of an icosahedron, then those of the dodecahedron between them.
constexpr std::size_t Pentagons = 12;

// The four sign pairs give 4 x 3 = 12 pentagons and 4 x 5 = 20 hexagons, 32 panels in all.
std::vector<Vec3> PanelCentres() {
    constexpr float Golden = 1.618034f;
    std::vector<Vec3> pentagons, hexagons;
    for (const float a : {-1.0f, 1.0f}) {
        for (const float b : {-1.0f, 1.0f}) {
            pentagons.insert(pentagons.end(), {{0, a, b * Golden}, {a, b * Golden, 0}, {b * Golden, 0, a}});
            hexagons.insert(hexagons.end(), {{0, b * Golden, a / Golden},
                                             {b * Golden, a / Golden, 0},
                                             {a / Golden, 0, b * Golden},
                                             {a, b, 1},
                                             {a, b, -1}});
        }
    }
    pentagons.insert(pentagons.end(), hexagons.begin(), hexagons.end());
    // At length 1, the dot product of a centre and a point on the ball is the cosine of the angle
    // between them.
    for (Vec3& centre : pentagons) centre = glm::normalize(centre);
    return pentagons;
}

const std::vector<Vec3> Centres = PanelCentres();

struct NearestPanel {
    std::size_t index = 0;
    float toSeam = 0;
};

// Looks at the first `panels` centres only, so passing Pentagons leaves the hexagons out.
NearestPanel FindPanel(Vec3 point, std::size_t panels) {
    NearestPanel nearest;
    float best = -1, second = -1;
    for (std::size_t i = 0; i < panels; ++i) {
        const Vec3& centre = Centres[i];
        // Pentagons are the smaller panels.
        const float nearness =
            (point.x * centre.x + point.y * centre.y + point.z * centre.z) * (i < Pentagons ? 0.975f : 1);
        // Needs the old `best`, so it runs before the update below. With best 0.90 and second
        // 0.80, a nearness of 0.95 makes them 0.95 and 0.90.
        second = std::max(second, std::min(best, nearness));
        if (nearness > best) nearest.index = i;
        best = std::max(best, nearness);
    }
    // Zero on a seam, where two panels are equally near, and growing inwards: 0.95 against 0.917
    // gives 0.05.
    nearest.toSeam = (best - second) / 0.66f;
    return nearest;
}

void Panels(Brush& brush, Vec3 point, const SkinDesign& design) {
    const NearestPanel panel = FindPanel(point, Centres.size());
    const bool glows = design.pattern == "glow";
    if (panel.index < Pentagons) brush.color = design.trim;
    // The distance is negative close to the seam, so this draws the seam line. Without the glow it
    // is left off the pentagons, and a seam beside one is drawn on the hexagon's side only.
    if (panel.index >= Pentagons || glows) brush.Fill(design.accent, panel.toSeam - (glows ? 0.035f : 0.016f));
}

void Stars(Brush& brush, Vec3 point, const SkinDesign& design) {
    const NearestPanel panel = FindPanel(point, Pentagons);
    const Vec3 centre = Centres[panel.index];
    // Each star points at its neighbours.
    const Vec3 neighbour = *std::find_if(
        Centres.begin(), Centres.end(), [&](Vec3 other) { return std::abs(glm::dot(other, centre) - 0.447f) < 0.01f; });
    // `across` and its cross product with the centre span the plane that touches the ball there,
    // with the second axis towards the neighbour. The star's upper point follows that axis, and as
    // the five neighbours lie 72 degrees apart, the other points face theirs too.
    const Vec3 across = glm::normalize(glm::cross(neighbour, centre));
    brush.Fill(design.trim,
               distance::Star({glm::dot(point, across), glm::dot(point, glm::cross(centre, across))}, 0.5f));
}

void Bands(Brush& brush, Vec3 point, const SkinDesign& design) {
    for (const float offset :
         {point.x + point.y * point.z * 0.5f, point.y + point.z * point.x * 0.5f, point.z + point.x * point.y * 0.5f}) {
        // The accent goes first and wider, so 0.045 of it stays visible on each side of the trim.
        brush.Fill(design.accent, std::abs(offset) - 0.17f);
        brush.Fill(design.trim, std::abs(offset) - 0.125f);
    }
}

} // namespace

void Ball(Brush& brush, const SkinDesign& design) {
    // y runs from the bottom of the ball at 0 to its top at 1.
    const float polar = Clamp01(brush.at.y) * Pi;
    const float angle = brush.at.x * shapes::FullTurn;
    const Vec3 point{std::sin(polar) * std::sin(angle), -std::cos(polar), std::sin(polar) * std::cos(angle)};
    // The panel's height of 1 covers half a turn, which is Pi on this ball. Without the scaling
    // the edges would be too sharp for distances measured on the ball.
    brush.pixel *= Pi;
    if (design.pattern == "stars") return Stars(brush, point, design);
    if (design.pattern == "bands") return Bands(brush, point, design);
    // Takes "glow" and each pattern not named above.
    Panels(brush, point, design);
}

} // namespace QovGameLogic::painters
