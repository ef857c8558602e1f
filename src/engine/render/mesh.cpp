/*
 * Builds and edits indexed triangle meshes in main memory. AddVertex returns the position that
 * AddTriangle and AddQuad then take, while Move, Rotate and Scale all go through Transform. Adding
 * a triangle, and each edit that returns the mesh, ends in MarkChanged, which marks the GPU copy
 * stale and drops the cached bounds, so the next call of Bounds measures afresh.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

namespace nd {
namespace {

/// The position of the entry whose `key` equals that of `blank`, which is added when there is none.
template <class T>
std::size_t FindOrAdd(std::vector<T>& list, std::string T::*key, const T& blank) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.*key == blank.*key; });
    if (found != list.end()) return found - list.begin();
    list.push_back(blank);
    return list.size() - 1;
}

/// Equal for positions within about a tenth of a millimetre.
std::uint64_t WeldKey(Vec3 position) {
    std::uint64_t key = 0;
    // Each axis is rounded to 1/8192 m, about 0.12 mm, and takes 21 of the 64 bits. The mask stops
    // a negative coordinate from setting the bits of the axes packed before it. 21 bits span 256
    // m, after which the values repeat.
    for (int axis = 0; axis < 3; ++axis) key = key << 21 | (std::llround(position[axis] * 8192) & 0x1FFFFF);
    return key;
}

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : fallback;
}

void ReverseWinding(std::vector<std::uint32_t>& indices) {
    // Swapping two corners, 0 1 2 into 0 2 1, turns the cross product that defines the outside.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

} // namespace

std::uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    MarkChanged();
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Mesh& Mesh::Append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    std::vector<std::uint8_t> boneHere;
    // Maps bone positions in the other mesh to positions here. A bone of a name already present
    // keeps the bind pose it has here.
    for (const BindPose& pose : other.bindPoses) boneHere.push_back(FindOrAdd(bindPoses, &BindPose::bone, pose));
    for (Vertex vertex : other.vertices) {
        // An index beyond the other mesh's bind poses has no entry in the map and stays as it is.
        for (std::uint8_t& bone : vertex.bones) bone = bone < boneHere.size() ? boneHere[bone] : bone;
        vertices.push_back(vertex);
    }
    // With 10 vertices here before, the other mesh's triangle 0 1 2 becomes 10 11 12.
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);

    for (const BlendShape& shape : other.blendShapes) {
        auto& offsets = blendShapes[FindOrAdd(blendShapes, &BlendShape::name, BlendShape{shape.name})].offsets;
        // A shape new to this mesh gets zero offsets for the earlier vertices, so that the
        // appended ones line up with the vertices from `first` on.
        offsets.resize(first, Vec3{0});
        offsets.insert(offsets.end(), shape.offsets.begin(), shape.offsets.end());
    }
    // Shapes that the other mesh lacks are padded too, which keeps one offset for each vertex in
    // every shape.
    for (BlendShape& shape : blendShapes) shape.offsets.resize(vertices.size(), Vec3{0});
    MarkChanged();
    return *this;
}

Mesh& Mesh::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to the surface under an uneven scale,
    // where the plain matrix would tilt them.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = UnitOr(forNormals * vertex.normal, vertex.normal);
    }
    for (BlendShape& shape : blendShapes) {
        // Offsets are differences between positions, so the translation must not be added to them.
        for (Vec3& offset : shape.offsets) offset = linear * offset;
    }
    // A negative determinant means a mirroring, which would otherwise leave the triangles facing
    // inwards.
    if (glm::determinant(linear) < 0) ReverseWinding(indices);
    MarkChanged();
    return *this;
}

Mesh& Mesh::Move(Vec3 offset) {
    return Transform(glm::translate(Mat4(1), offset));
}

Mesh& Mesh::Rotate(Quat rotation) {
    return Transform(glm::mat4_cast(rotation));
}

Mesh& Mesh::Scale(Vec3 scale) {
    return Transform(glm::scale(Mat4(1), scale));
}

Mesh& Mesh::Paint(Color color) {
    return Paint([color](Vec3) { return color; });
}

Mesh& Mesh::Paint(const std::function<Color(Vec3)>& colorAt) {
    for (Vertex& vertex : vertices) vertex.color = colorAt(vertex.position);
    MarkChanged();
    return *this;
}

Mesh& Mesh::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(indices);
    MarkChanged();
    return *this;
}

Mesh& Mesh::RecalculateNormals() {
    const std::vector<Vec3> normals = SmoothNormals();
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].normal = normals[i];
    MarkChanged();
    return *this;
}

std::vector<Vec3> Mesh::SmoothNormals() const {
    std::unordered_map<std::uint64_t, std::size_t> firstAtPosition;
    firstAtPosition.reserve(vertices.size());
    std::vector<std::size_t> welded;
    for (const Vertex& vertex : vertices) {
        // Holds for each vertex the first vertex at its position: if vertex 5 coincides with
        // vertex 2, welded[5] is 2. Sums gather at that first vertex, whatever seams in uv or
        // colour split the others off.
        welded.push_back(firstAtPosition.try_emplace(WeldKey(vertex.position), welded.size()).first->second);
    }

    // Weighting by the corner's angle makes the result independent of how a face was cut into triangles.
    std::vector<Vec3> sums(vertices.size(), Vec3{0});
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::size_t corners[] = {welded[indices[i]], welded[indices[i + 1]], welded[indices[i + 2]]};
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 at = vertices[corners[corner]].position;
            const Vec3 toNext = vertices[corners[(corner + 1) % 3]].position - at;
            const Vec3 toLast = vertices[corners[(corner + 2) % 3]].position - at;
            const Vec3 cross = glm::cross(toNext, toLast);
            // A square's corner cut by the diagonal adds 45 + 45 degrees, as much as an uncut
            // corner of 90. A triangle without area has no direction and adds zero.
            sums[corners[corner]] += UnitOr(cross, Vec3{0}) * std::atan2(glm::length(cross), glm::dot(toNext, toLast));
        }
    }

    std::vector<Vec3> normals;
    // A vertex that no triangle with area touches keeps the normal it had.
    for (std::size_t i = 0; i < vertices.size(); ++i) normals.push_back(UnitOr(sums[welded[i]], vertices[i].normal));
    return normals;
}

const MeshBounds& Mesh::Bounds() const {
    // The reference is good only until MarkChanged drops the box it points to.
    if (!m_bounds) m_bounds = std::make_shared<const MeshBounds>(MeshBounds::Of(*this));
    return *m_bounds;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    bindPoses.clear();
    blendShapes.clear();
    MarkChanged();
}

} // namespace nd
