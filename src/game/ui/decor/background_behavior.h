#pragma once

#include "game/prelude.h"

#include "engine/render/mesh_renderer.h"

namespace QovGameLogic {

/// Scrolls the texture of its node's mesh diagonally, by a fixed step each frame.
class BackgroundBehavior : public Component {
public:
    static constexpr float StepPerFrame = 0.01f;

    void Start() override { background = node().Get<MeshRenderer>()->material; }
    void Update() override {
        txtPosition += StepPerFrame;
        background->SetFloat("_OffsetU", txtPosition.x);
        background->SetFloat("_OffsetV", txtPosition.y);
    }

private:
    MaterialPtr background;
    Vec2 txtPosition{0};
};

} // namespace QovGameLogic
