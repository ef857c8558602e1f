/*
 * Turns rings, knots, curves and ellipsoids into one indexed triangle mesh with smooth normals.
 * Lathe, Ellipsoid, Strand and Hoop each describe a shape as a function of turn and row and hand
 * it to Surface, which appends a grid to the shared vertices and indices, then settles its winding
 * and its normals. A new surface leaves earlier ones as they were, whereas Mirror and Place act on
 * everything present when they are called, so the order of calls matters. The free functions at
 * the end prepare lists of rings and read values off a polyline.
 */
#include "game/characters/shapes/sculpt.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace QovGameLogic::shapes {
namespace {

// Gives `from` at t = 0 and `to` at t = 1, so neighbouring spans meet exactly at the knots.
template <class T>
T CatmullRom(T before, T from, T to, T after, float t) {
    return 0.5f * (2.0f * from + (to - before) * t + (2.0f * before - 5.0f * from + 4.0f * to - after) * t * t +
                   (3.0f * (from - to) + after - before) * t * t * t);
}

std::vector<Knot> Smoothed(const std::vector<Knot>& knots, int steps) {
    const int last = static_cast<int>(knots.size()) - 1;
    const auto knot = [&](int index) {
        // Clamping makes an end knot its own outer neighbour, and covers the reads past the end at
        // the final step.
        const Knot& found = knots[std::clamp(index, 0, last)];
        return Vec4{found.point, found.radius};
    };
    std::vector<Knot> path;
    for (int step = 0; step <= last * steps; ++step) {
        // With 2 steps, step 3 lies in span 1 at t = 0.5. The final step has t = 0 and lands on
        // the last knot itself.
        const int span = step / steps;
        const float t = static_cast<float>(step % steps) / steps;
        const Vec4 point = CatmullRom(knot(span - 1), knot(span), knot(span + 1), knot(span + 2), t);
        path.push_back({Vec3{point}, point.w});
    }
    return path;
}

// `direction` must have unit length, and `near` must not be parallel to it, or nothing is left to
// normalize.
Vec3 Perpendicular(Vec3 direction, Vec3 near) {
    return glm::normalize(near - direction * glm::dot(near, direction));
}

Vec3 AnyPerpendicular(Vec3 direction) {
    return Perpendicular(direction, std::abs(direction.y) < 0.8f ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
}

} // namespace

// Needs at least 2 rows, because a row's share divides by rows - 1. Each row stores columns + 1
// vertices, the extra one closing the loop.
void Sculpt::Surface(int columns, int rows, const std::function<Vec3(float, int)>& at, const Finish& finish) {
    const std::size_t firstVertex = vertices.size();
    const std::size_t firstIndex = indices.size();
    for (int row = 0; row < rows; ++row) {
        const bool isInked = row < finish.inkedFirst || row >= rows - finish.inkedLast;
        for (int column = 0; column <= columns; ++column) {
            const Vec2 grid{static_cast<float>(column) / columns, static_cast<float>(row) / (rows - 1)};
            // The last column reads back the row's first point, `columns` entries ago. The copy
            // keeps the seam free of rounding gaps, while grid.x still reaches 1 for the texture.
            const Vec3 point = column < columns ? at(grid.x, row) : vertices[vertices.size() - columns].position;
            vertices.push_back({.position = point,
                                .uv = finish.map ? finish.map(point, grid) : m_sheet.Uv(finish.swatch),
                                .binding = finish.bind ? finish.bind(point) : Binding{},
                                .color = (isInked ? InkColor : finish.tint).WithAlpha(finish.outline)});
        }
    }
    const auto triangle = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = vertices[a].position;
        const Vec3 area = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        // Triangles collapse where a row shrinks to a pole. Dropping them keeps SmoothNormals from
        // normalizing a zero vector.
        if (glm::length(area) > 1e-8f) indices.insert(indices.end(), {a, b, c});
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here =
                static_cast<std::uint32_t>(firstVertex + static_cast<std::size_t>(row) * (columns + 1) + column);
            const std::uint32_t next = here + columns + 1;
            triangle(here, here + 1, next + 1);
            triangle(here, next + 1, next);
        }
    }
    // The winding must be settled first, since the normals take their direction from it.
    FaceOutwards(firstVertex, firstIndex);
    SmoothNormals(firstVertex, firstIndex, columns, rows);
}

// Adds up the signed volumes, times six, of the tetrahedra between the centre and each triangle. A
// negative sum means the surface is inside out, so all its triangles are turned. This relies on a
// closed surface whose triangles already agree with one another.
void Sculpt::FaceOutwards(std::size_t firstVertex, std::size_t firstIndex) {
    Vec3 centre{0};
    for (std::size_t i = firstVertex; i < vertices.size(); ++i) centre += vertices[i].position;
    centre /= static_cast<float>(vertices.size() - firstVertex);

    float volume = 0;
    const auto corner = [&](std::size_t index) { return vertices[indices[index]].position - centre; };
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) {
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    }
    if (volume >= 0) return;
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Sculpt::SmoothNormals(std::size_t firstVertex, std::size_t firstIndex, int columns, int rows) {
    // Weighing each face by its corner's angle keeps the shading free of the grid's diagonals.
    for (std::size_t i = firstIndex; i < indices.size(); i += 3) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            Vertex& vertex = vertices[indices[i + corner]];
            const Vec3 toNext = glm::normalize(vertices[indices[i + (corner + 1) % 3]].position - vertex.position);
            const Vec3 toLast = glm::normalize(vertices[indices[i + (corner + 2) % 3]].position - vertex.position);
            const float angle = std::acos(std::clamp(glm::dot(toNext, toLast), -1.0f, 1.0f));
            vertex.normal += glm::normalize(glm::cross(toNext, toLast)) * angle;
        }
    }
    // Vertices that share a place, along the seam and at a pole, must share a normal or the outline tears open.
    for (int row = 0; row < rows; ++row) {
        Vertex* loop = &vertices[firstVertex + static_cast<std::size_t>(row) * (columns + 1)];
        // Opposite points in the same place mark a pole, where all columns pool their normals.
        // Elsewhere the stride visits just the first and last column, the two sides of the seam.
        const bool isPole = glm::distance(loop[0].position, loop[columns / 2].position) < 1e-5f;
        const int stride = isPole ? 1 : columns;
        Vec3 shared{0};
        for (int column = 0; column <= columns; column += stride) shared += loop[column].normal;
        for (int column = 0; column <= columns; column += stride) loop[column].normal = shared;
    }
    for (std::size_t i = firstVertex; i < vertices.size(); ++i) {
        Vec3& normal = vertices[i].normal;
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3{0, 1, 0};
    }
}

void Sculpt::Lathe(const Axis& axis, const std::vector<Ring>& rings, int sides, const Finish& finish) {
    // With the default axis this is +x, so a turn of 0.5 is the front, 0.75 is +x, and 0 and 1 are
    // the back.
    const Vec3 side = glm::cross(axis.along, axis.front);
    const auto at = [&](float turn, int row) {
        const Ring& ring = rings[row];
        const float angle = (turn - 0.5f) * FullTurn;
        const float halfDepth = ring.halfDepth < 0 ? ring.halfWidth : ring.halfDepth;
        return axis.origin + axis.along * ring.at + side * (ring.halfWidth * std::sin(angle)) +
               axis.front * (halfDepth * std::cos(angle) + ring.forward);
    };
    Surface(sides, static_cast<int>(rings.size()), at, finish);
}

void Sculpt::Ellipsoid(Vec3 centre, Vec3 radii, int sides, const Finish& finish, Vec3 degrees) {
    // 10 sides give 6 bands; 5 sides give the minimum of 4.
    const int bands = std::max(4, sides * 6 / 10);
    const Quat rotation{glm::radians(degrees)};
    const auto at = [&](float turn, int row) {
        const float polar = FullTurn / 2 * row / bands;
        const float angle = (turn - 0.5f) * FullTurn;
        const Vec3 unit{std::sin(polar) * std::sin(angle), -std::cos(polar), std::sin(polar) * std::cos(angle)};
        return centre + rotation * (unit * radii);
    };
    Surface(sides, bands + 1, at, finish);
}

void Sculpt::Strand(const std::vector<Knot>& knots, const Finish& finish, Detail detail) {
    struct Section {
        Vec3 centre, right, up;
    };
    const std::vector<Knot> path = Smoothed(knots, detail.steps);
    const std::size_t last = path.size() - 1;
    std::vector<Section> sections;
    // Needs at least two knots, and neighbouring path points must lie apart to give a heading.
    Vec3 up = AnyPerpendicular(glm::normalize(path[1].point - path[0].point));
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 heading = glm::normalize(path[std::min(i + 1, last)].point - path[i > 0 ? i - 1 : 0].point);
        // Carrying `up` over from the section before, instead of choosing it afresh, keeps the
        // rope from twisting.
        up = Perpendicular(heading, up);
        const auto add = [&](float ahead, float size) {
            const float radius = path[i].radius;
            sections.push_back({path[i].point + heading * (ahead * radius), glm::cross(up, heading) * (size * radius),
                                up * (size * radius)});
        };
        // Sections of size 0 are the poles that close the ends. With a radius of 0.1 the rope
        // starts 0.08 before its first point and ends 0.1 past its last; 5 path points make 8
        // rows.
        if (i == 0) add(-0.8f, 0);
        add(0, 1);
        if (i < last) continue;
        add(0.7f, 0.7f);
        add(1, 0);
    }
    const auto at = [&](float turn, int row) {
        const Section& section = sections[row];
        return section.centre + section.right * std::cos(turn * FullTurn) + section.up * std::sin(turn * FullTurn);
    };
    Surface(detail.sides, static_cast<int>(sections.size()), at, finish);
}

// Columns run along the loop and rows around the tube. `path` must carry on smoothly beyond 0 and
// 1, as the heading samples 0.01 to either side.
void Sculpt::Hoop(const std::function<Vec3(float)>& path, float radius, int segments, const Finish& finish) {
    constexpr int Sides = 5;
    const Vec3 across = glm::normalize(glm::cross(path(0.5f) - path(0), path(0.75f) - path(0.25f)));
    const auto at = [&](float turn, int row) {
        const Vec3 heading = glm::normalize(path(turn + 0.01f) - path(turn - 0.01f));
        const Vec3 up = Perpendicular(heading, across);
        const float angle = FullTurn * row / Sides;
        return path(turn) + (up * std::sin(angle) + glm::cross(up, heading) * std::cos(angle)) * radius;
    };
    const std::size_t first = vertices.size();
    Surface(segments, Sides + 1, at, finish);
    // The last row lies on the first, but SmoothNormals joins only the ends of each row. This
    // joins the tube's other seam.
    for (std::size_t i = first; i <= first + segments; ++i) {
        Vertex& twin = vertices[i + std::size_t{Sides} * (segments + 1)];
        twin.normal = vertices[i].normal = glm::normalize(twin.normal + vertices[i].normal);
    }
}

void Sculpt::Mirror() {
    const auto count = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        Vertex image = vertices[i];
        image.position.x = -image.position.x;
        image.normal.x = -image.normal.x;
        // The qualified name is needed because the member function Mirror hides the free one.
        image.binding.first = QovGameLogic::Mirror(image.binding.first);
        image.binding.second = QovGameLogic::Mirror(image.binding.second);
        vertices.push_back(image);
    }
    for (std::size_t i = 0, end = indices.size(); i < end; i += 3) {
        // A reflection turns triangles inside out, so b and c trade places to keep them facing
        // outwards.
        indices.insert(indices.end(), {indices[i] + count, indices[i + 2] + count, indices[i + 1] + count});
    }
}

void Sculpt::Place(float scale, Vec3 offset) {
    // Normals can stay because the scale is uniform; this holds for a positive scale only.
    for (Vertex& vertex : vertices) vertex.position = vertex.position * scale + offset;
}

std::vector<Ring> Dome(float centre, float radius, float direction) {
    std::vector<Ring> rings;
    // Dome(1, 0.5, 1) runs from a point at 0.5 to the full radius at 1. A direction of -1 puts the
    // point at 1.5.
    for (const float degrees : {0.0f, 30.0f, 60.0f, 90.0f}) {
        const float angle = glm::radians(degrees);
        rings.push_back({centre - direction * radius * std::cos(angle), radius * std::sin(angle)});
    }
    return rings;
}

std::vector<Ring> operator+(std::vector<Ring> first, const std::vector<Ring>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<Ring> Widened(std::vector<Ring> rings, float factor, float padding) {
    for (Ring& ring : rings) {
        // Zero radii stay zero so that poles remain closed, and a negative depth keeps its meaning
        // of round.
        if (ring.halfWidth > 0) ring.halfWidth = ring.halfWidth * factor + padding;
        if (ring.halfDepth > 0) ring.halfDepth = ring.halfDepth * factor + padding;
    }
    return rings;
}

float Along(const std::vector<Vec2>& points, float x) {
    if (x <= points.front().x) return points.front().y;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // Through (0, 1) and (2, 3), x = 1 gives 2. Here from.x <= x < to.x, so the divisor is
        // never zero, and two points with the same x make a step.
        if (x < to.x) return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    }
    return points.back().y;
}

} // namespace QovGameLogic::shapes
