#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace nd {

/// Where a picture is taken from.
struct View {
    Mat4 worldToView{1};
    Mat4 projection{1};
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
};

/// One mesh to draw. It points into its drawable, and lasts for one frame.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 meshToWorld{1};
    /// For a skinned mesh, three rows of each bone's transform, which is applied before `meshToWorld`.
    std::vector<Vec4> boneRows;
};

} // namespace nd
