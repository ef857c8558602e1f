#pragma once

#include "engine/paint/sprite.h"
#include "engine/render/stage.h"
#include "engine/ui/graphic.h"

namespace nd {

/// Shows a live 3D node tree in its rectangle. The tree is a `Stage`: it runs like any other nodes while the view is
/// enabled, and goes with it.
class ModelView : public Graphic {
public:
    /// Where the models go.
    Node& Root();
    /// Starts 3 m down the -z axis, with a transparent background. Its aspect follows the rectangle.
    Camera& GetCamera();

    void Paint(Painter& painter, Vec2 size) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Stage& GetStage();

    Ref<Stage> m_stage;
    SpritePtr m_picture;
};

} // namespace nd
