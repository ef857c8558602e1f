#pragma once

#include "game/prelude.h"

#include "game/characters/shapes/binding.h"
#include "game/characters/shapes/sheet.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace QovGameLogic::shapes {

/// How one surface is coloured, inked and moved.
struct Finish {
    Swatch swatch = Swatch::Main;
    /// Unset for a piece that hangs rigidly on the head.
    Binder bind;
    /// The ink outline, as a share of the full width.
    float outline = 1;
    /// Texture coordinates of a point, given also its place on the surface's grid. Unset for the flat swatch.
    std::function<Vec2(Vec3 point, Vec2 grid)> map;
    /// Multiplies the colour.
    Color tint;
    /// How many rows at the start and at the end are ink. The outline shows only against what lies well behind, so an
    /// edge that rests on another surface needs a line of its own.
    int inkedFirst = 0, inkedLast = 0;
};

/// One cross-section of a turned shape.
struct Ring {
    /// The distance along the axis.
    float at = 0;
    float halfWidth = 0;
    /// From back to front; round when left out.
    float halfDepth = -1;
    /// Moves the section towards the front.
    float forward = 0;
};

struct Axis {
    Vec3 origin{0};
    Vec3 along{0, 1, 0};
    Vec3 front{0, 0, 1};
};

/// A point that a strand passes through.
struct Knot {
    Vec3 point;
    float radius = 0;
};

struct Detail {
    int sides = 7;
    /// Sections from one knot to the next.
    int steps = 2;
};

/// Builds a smooth mesh out of simple closed surfaces.
class Sculpt {
public:
    struct Vertex {
        Vec3 position{0};
        Vec3 normal{0};
        Vec2 uv{0};
        Binding binding;
        /// Its alpha is the share of the outline.
        Color color;
    };

    explicit Sculpt(Sheet sheet = PlainSheet) : m_sheet(sheet) {}

    /// A grid of `rows` loops of `columns` points. `at` takes the share of a turn and the row.
    void Surface(int columns, int rows, const std::function<Vec3(float turn, int row)>& at, const Finish& finish);
    /// Rings threaded on a straight axis. A turn starts and ends at the back.
    void Lathe(const Axis& axis, const std::vector<Ring>& rings, int sides, const Finish& finish);
    void Ellipsoid(Vec3 centre, Vec3 radii, int sides, const Finish& finish, Vec3 degrees = Vec3{0});
    /// A rope with round ends, curving through the knots.
    void Strand(const std::vector<Knot>& knots, const Finish& finish, Detail detail = {});
    /// A rope closed into a loop.
    void Hoop(const std::function<Vec3(float turn)>& path, float radius, int segments, const Finish& finish);

    /// Adds a mirror image, on the other side's bones, of everything sculpted so far.
    void Mirror();
    /// Scales everything sculpted so far about the origin, then moves it.
    void Place(float scale, Vec3 offset);

    std::vector<Vertex> vertices;
    /// For each triangle a, b, c the cross product of b - a and c - a points outwards.
    std::vector<std::uint32_t> indices;

private:
    void FaceOutwards(std::size_t firstVertex, std::size_t firstIndex);
    void SmoothNormals(std::size_t firstVertex, std::size_t firstIndex, int columns, int rows);

    Sheet m_sheet;
};

/// Rings that close a turned shape with a dome of `radius` around `centre`, from its pole; `direction` is +1 when the
/// shape goes on towards greater distances.
std::vector<Ring> Dome(float centre, float radius, float direction);

/// The first list of rings followed by the second.
std::vector<Ring> operator+(std::vector<Ring> first, const std::vector<Ring>& second);

/// The rings with their radii multiplied by `factor` and then grown by `padding`.
std::vector<Ring> Widened(std::vector<Ring> rings, float factor, float padding = 0);

/// The piecewise linear function through `points` (ordered by x), level beyond its ends.
float Along(const std::vector<Vec2>& points, float x);

inline constexpr float FullTurn = 6.2831853f;

} // namespace QovGameLogic::shapes
