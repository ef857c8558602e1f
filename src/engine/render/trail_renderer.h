#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace nd {

/// Draws the path that its node has lately travelled. "Start" is the end at the node.
class TrailRenderer : public Drawable {
public:
    TrailRenderer();

    void Clear() { m_marks.clear(); }
    std::optional<DrawItem> ItemFor(const View& view) override;

    /// Seconds that each piece of the path stays.
    float time = 0.3f;
    bool emitting = true;
    float minVertexDistance = 0.015f;
    float startWidth = 0.1f, endWidth = 0;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    /// Oldest first.
    std::vector<Mark> m_marks;
    Mesh m_mesh;
};

} // namespace nd
