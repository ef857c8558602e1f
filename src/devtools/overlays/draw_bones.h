#pragma once

#include "game/prelude.h"

namespace nd {
class SkinnedMeshRenderer;
} // namespace nd

namespace QovGameLogic {

/// Traces the skeleton of the first skinned mesh below its node: after each frame's animation, a segment from every
/// bone that has a parent to that parent. This engine has no debug drawing, so the segments are kept for whoever
/// looks (a test, a debugger); they are never drawn in a build.
class DrawBones : public Component {
public:
    struct Segment {
        Vec3 from, to;
    };

    void Start() override;
    void LateUpdate() override;

    [[nodiscard]] const std::vector<Segment>& Segments() const { return m_segments; }

    Ref<SkinnedMeshRenderer> m_Renderer;

private:
    std::vector<Segment> m_segments;
};

} // namespace QovGameLogic
