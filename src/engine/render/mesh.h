#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/not_copied.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/mesh_bounds.h"

namespace nd {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    /// Multiplies the material's colour. Toon shaders read its alpha as the share of the outline's width.
    Color color{1, 1, 1, 1};
    /// Positions in the mesh's `bindPoses`.
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

struct BindPose {
    std::string bone;
    /// The inverse of the bone's rest transform, in the mesh's space.
    Mat4 meshToBone{1};
};

struct BlendShape {
    std::string name;
    /// How far each vertex has moved at full weight.
    std::vector<Vec3> offsets;
};

/// Indexed triangles. The outside of a triangle a, b, c is where cross(b - a, c - a) points.
class Mesh {
public:
    static constexpr int MaxBones = 64;

    std::uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Adds another mesh's triangles. Bones and blend shapes of the same name are merged.
    Mesh& Append(const Mesh& other);
    /// A mirroring transform keeps the outside outside.
    Mesh& Transform(const Mat4& transform);
    Mesh& Move(Vec3 offset);
    Mesh& Rotate(Quat rotation);
    Mesh& Scale(Vec3 scale);
    Mesh& Paint(Color color);
    Mesh& Paint(const std::function<Color(Vec3 position)>& colorAt);
    /// Turns the mesh inside out.
    Mesh& Flip();
    /// Makes smooth normals, shared across seams where vertices coincide.
    Mesh& RecalculateNormals();

    /// One normal for each vertex, averaged over all the triangles that touch its position.
    std::vector<Vec3> SmoothNormals() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// Kept until `MarkChanged`.
    const MeshBounds& Bounds() const;
    /// Call after writing to the fields of a mesh that has been drawn or measured.
    void MarkChanged() {
        gpu.stale = true;
        m_bounds.reset();
    }
    void Clear();

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BindPose> bindPoses;
    std::vector<BlendShape> blendShapes;
    mutable GpuCopy gpu;

private:
    /// Worked out when first asked for.
    mutable NotCopied<const MeshBounds> m_bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace nd
