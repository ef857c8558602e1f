/*
 * Makes meshes from simple measurements. `Surface` lays a grid of vertices over a function of uv,
 * and lathes, tubes and quads are such functions; an ellipsoid is a lathed unit sphere that is
 * then stretched. Functions that work from lists get their row and column back from uv through
 * `Step`. Boxes and fans add their vertices directly.
 */
#include "engine/render/shapes.h"

#include <glm/gtc/constants.hpp>

namespace nd::Shapes {
namespace {

constexpr float HalfTurn = glm::pi<float>();

// One cross-section of a tube: a circle around `centre`, square to the unit vector `along`.
struct TubeRing {
    Vec3 centre;
    float radius;
    Vec3 along;
};

// Undoes the division by which `Surface` made the fraction: 0.3 of 10 steps is 3. It rounds
// because a float error just below a whole number would otherwise give the index before.
int Step(float fraction, int steps) {
    return static_cast<int>(std::lround(fraction * steps));
}

/// The rings that close a tube beyond `end`, from the rim to the tip. `outwards` is 1 at the last point, -1 at the
/// first.
std::vector<TubeRing> Cap(const TubeRing& end, float outwards, TubeEnds ends) {
    if (ends == TubeEnds::Open) return {};
    // Both rings lie in the plane of the rim: one a little inside it, then one shrunk to the
    // centre, which closes the hole.
    if (ends == TubeEnds::Flat) return {{end.centre, end.radius * 0.96f, end.along}, {end.centre, 0, end.along}};
    constexpr int Rings = 3;
    std::vector<TubeRing> rings;
    for (int i = 1; i <= Rings; ++i) {
        // The angles are 30, 60 and 90 degrees. For a radius of 1 the rings lie 0.5, 0.87 and 1
        // beyond the end, with radii 0.87, 0.5 and exactly 0, which a float cosine would only come
        // near.
        const float angle = HalfTurn / 2 * i / Rings;
        rings.push_back({end.centre + end.along * (outwards * end.radius * std::sin(angle)),
                         i == Rings ? 0 : end.radius * std::cos(angle), end.along});
    }
    return rings;
}

} // namespace

// Adds (columns + 1) * (rows + 1) vertices, row by row from v = 0, so 2 columns and 1 row give 6
// vertices and 2 quads. Both counts must be at least 1, since uv is divided by them.
Mesh Surface(int columns, int rows, const std::function<Vec3(Vec2)>& pointAt) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const std::uint32_t here = mesh.AddVertex({.position = pointAt(uv), .uv = uv});
            // The first row and column have no neighbours yet; each later vertex closes the quad
            // below and to the left of it.
            if (row == 0 || column == 0) continue;
            // A row holds columns + 1 vertices: with 2 columns, vertex 4 lies right above vertex
            // 1.
            const std::uint32_t below = here - columns - 1;
            mesh.AddQuad(below - 1, here - 1, here, below);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
    const int rows = static_cast<int>(profile.size()) - 1;
    return Surface(sides, rows, [&](Vec2 uv) {
        const Vec2 point = profile[Step(uv.y, rows)];
        // The remainder takes the last column back to angle 0, so that it meets the first column
        // exactly and leaves no crack. It still has vertices of its own, as u is 1 there and not
        // 0.
        const float angle = 2 * HalfTurn * (Step(uv.x, sides) % sides) / sides;
        return Vec3(std::sin(angle) * point.x, point.y, -std::cos(angle) * point.x);
    });
}

Mesh Ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float angle = HalfTurn * ring / rings;
        // The sine of a float half turn is not quite 0, so the top is closed by hand.
        profile.emplace_back(ring == rings ? 0 : std::sin(angle), -std::cos(angle));
    }
    Mesh mesh = Lathe(profile, sides);
    for (Vertex& vertex : mesh.vertices) {
        // Stretching a unit sphere by `radii` turns its normals towards position / radii. This
        // needs the unstretched position, so it comes before the next line, and no radius may be
        // 0.
        vertex.normal = glm::normalize(vertex.position / radii);
        vertex.position = centre + vertex.position * radii;
    }
    return mesh;
}

Mesh Tube(const std::vector<TubePoint>& path, int sides, TubeEnds ends) {
    std::vector<TubeRing> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at a point runs from the point before it to the point after it; the two
        // ends use themselves in place of the missing neighbour. The two positions must differ, or
        // there is nothing to normalize.
        const Vec3 span = path[std::min(i + 1, path.size() - 1)].position - path[i == 0 ? 0 : i - 1].position;
        rings.push_back({path[i].position, path[i].radius, glm::normalize(span)});
    }
    // Both caps are made before either is inserted, while the first and last rings are still the
    // rims.
    const std::vector<TubeRing> start = Cap(rings.front(), -1, ends), finish = Cap(rings.back(), 1, ends);
    // `Cap` lists rings from rim to tip, but the tube begins at a tip, so the start cap goes in
    // backwards.
    rings.insert(rings.begin(), start.rbegin(), start.rend());
    rings.insert(rings.end(), finish.begin(), finish.end());

    // Each ring's sideways direction is carried on from the one before, so that the tube does not twist.
    std::vector<Vec3> sideways;
    // The first direction must not be parallel to the tube, or the projection below would leave
    // nothing. Under 0.9, at least 0.43 of the -z axis remains.
    Vec3 side = std::abs(rings.front().along.z) < 0.9f ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
    for (const TubeRing& ring : rings) {
        side = glm::normalize(side - ring.along * glm::dot(side, ring.along));
        sideways.push_back(side);
    }

    // Two points with round ends make 3 + 2 + 3 = 8 rings, which is 7 rows.
    const int rows = static_cast<int>(rings.size()) - 1;
    return Surface(sides, rows, [&](Vec2 uv) {
        const int row = Step(uv.y, rows);
        const float angle = 2 * HalfTurn * (Step(uv.x, sides) % sides) / sides;
        const Vec3 across = glm::cross(sideways[row], rings[row].along);
        return rings[row].centre + (sideways[row] * std::cos(angle) + across * std::sin(angle)) * rings[row].radius;
    });
}

Mesh TaperedTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, TubeEnds ends) {
    return Tube({{from, fromRadius}, {to, toRadius}}, sides, ends);
}

// Each face has four vertices of its own, 24 in all, so that normals and uv can differ between
// faces that share an edge.
Mesh Box(Vec3 centre, Vec3 size) {
    Mesh mesh;
    const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& normal : normals) {
        // `up` must not be parallel to the normal, or the cross product that gives `right` would
        // be zero.
        const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
        const Vec3 right = glm::cross(normal, up);
        const auto corner = [&](Vec2 uv) {
            // `unit` runs from -0.5 to 0.5, so `size` is the full length of the edges.
            const Vec3 unit = normal * 0.5f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f);
            return mesh.AddVertex({.position = centre + unit * size, .normal = normal, .uv = uv});
        };
        const std::uint32_t a = corner({0, 0}), b = corner({0, 1}), c = corner({1, 1}), d = corner({1, 0});
        mesh.AddQuad(a, b, c, d);
    }
    return mesh;
}

Mesh Quad(Vec2 size) {
    return Surface(1, 1, [size](Vec2 uv) { return Vec3((uv - 0.5f) * size, 0); });
}

Mesh Fan(const std::vector<Vec3>& corners) {
    Mesh mesh;
    for (const Vec3& corner : corners) {
        const std::uint32_t here = mesh.AddVertex({.position = corner});
        // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
        if (here >= 2) mesh.AddTriangle(0, here - 1, here);
    }
    mesh.RecalculateNormals();
    return mesh;
}

} // namespace nd::Shapes
