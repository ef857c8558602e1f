#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace nd {

/// Draws a line that faces the camera. Its width is in metres, whatever the node's scale.
class LineRenderer : public Drawable {
public:
    LineRenderer();

    /// Makes the line a closed circle in the node's x-z plane.
    void SetCircle(float radius, int segments = 48);
    void SetColor(Color color) { startColor = endColor = color; }
    void SetWidth(float width) { startWidth = endWidth = width; }

    std::optional<DrawItem> ItemFor(const View& view) override;

    std::vector<Vec3> points;
    bool useWorldSpace = false;
    bool loop = false;
    float startWidth = 0.02f, endWidth = 0.02f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

private:
    Mesh m_mesh;
};

} // namespace nd
