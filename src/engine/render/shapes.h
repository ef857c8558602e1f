#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// Building blocks for meshes: white, with normals and uv. Combine them with `Mesh::Append`.
namespace nd::Shapes {

/// A sheet over u and v from 0 to 1. Its outside is where u grows to the right and v upwards.
Mesh Surface(int columns, int rows, const std::function<Vec3(Vec2 uv)>& pointAt);
/// Spins a profile of (radius, height) points, listed bottom to top, around the y axis. u = 0.5 faces +z.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 16);
Mesh Ellipsoid(Vec3 centre, Vec3 radii, int sides = 16, int rings = 10);

struct TubePoint {
    Vec3 position{0};
    float radius = 0;
};
enum class TubeEnds { Round, Flat, Open };

/// A tube of changing radius along a path of two or more points.
Mesh Tube(const std::vector<TubePoint>& path, int sides = 10, TubeEnds ends = TubeEnds::Round);
Mesh TaperedTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10, TubeEnds ends = TubeEnds::Round);
Mesh Box(Vec3 centre, Vec3 size);
/// A rectangle in the x-y plane that faces -z, towards an unturned camera.
Mesh Quad(Vec2 size);
/// A flat polygon, fanned out from its first corner. Its outside is where the corners run clockwise.
Mesh Fan(const std::vector<Vec3>& corners);

} // namespace nd::Shapes
