#pragma once

#include "game/prelude.h"

#include "engine/render/mesh_renderer.h"

namespace QovGameLogic {

/// Keeps a soft shadow on the ground under a figure. It shrinks when both feet are in the air.
class FigureShadow : public Component {
public:
    void Wake() override;
    void LateUpdate() override;

private:
    Ref<MeshRenderer> m_shadow;
    Ref<Node> m_hips, m_leftFoot, m_rightFoot;
};

} // namespace QovGameLogic
