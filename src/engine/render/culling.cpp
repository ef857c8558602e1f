#include "engine/render/culling.h"

namespace nd {
namespace {

using PlaneSet = unsigned;
constexpr PlaneSet AllPlanes = 0x3F;

/// The sides of the picture that a point in clip space lies beyond.
PlaneSet Beyond(Vec4 clip) {
    return (clip.x < -clip.w ? 1u : 0u) | (clip.x > clip.w ? 2u : 0u) | (clip.y < -clip.w ? 4u : 0u) |
           (clip.y > clip.w ? 8u : 0u) | (clip.z < -clip.w ? 16u : 0u) | (clip.z > clip.w ? 32u : 0u);
}

/// Keeps the sides of `planes` that every corner of the box lies beyond.
PlaneSet BeyondAll(const Bounds3& box, const Mat4& toClip, PlaneSet planes) {
    if (box.IsEmpty()) return planes;
    for (int corner = 0; corner < 8 && planes != 0; ++corner) planes &= Beyond(toClip * Vec4(box.Corner(corner), 1));
    return planes;
}

/// The affine transform of one bone, as the shader rebuilds it from three rows.
Mat4 BoneTransform(const DrawItem& item, std::size_t bone) {
    const Vec4* rows = &item.boneRows[bone * 3];
    return glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
}

} // namespace

bool MayBeSeen(const DrawItem& item, const Mat4& worldToClip, float growth) {
    const MeshBounds& bounds = item.mesh->Bounds();
    const Mat4 meshToClip = worldToClip * item.meshToWorld;
    if (item.boneRows.empty()) return BeyondAll(bounds.whole.Grown(growth), meshToClip, AllPlanes) == 0;

    // A skinned vertex lies among the places that its bones give it, so the posed mesh lies within its bones' boxes.
    if (bounds.posesUnbounded || bounds.bones.size() * 3 > item.boneRows.size()) return true;
    PlaneSet planes = AllPlanes;
    for (std::size_t bone = 0; bone < bounds.bones.size() && planes != 0; ++bone)
        planes = BeyondAll(bounds.bones[bone].Grown(growth), meshToClip * BoneTransform(item, bone), planes);
    return planes == 0;
}

} // namespace nd
