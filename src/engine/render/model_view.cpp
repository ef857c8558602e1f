/*
 * Draws a separate stage of nodes into a texture and paints that texture as a UI image. The stage
 * is made on first use by Root or GetCamera, and until then Paint draws nothing.
 */
#include "engine/render/model_view.h"

#include "engine/internal/gl/camera_pass.h"
#include "engine/paint/painter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace nd {

Stage& ModelView::GetStage() {
    if (!m_stage) {
        Node& root = node().GetScene()->AddRoot(node().name + " Stage");
        // The stage is a root of its own, not a child, so its active state must follow the view's
        // by hand, here and in OnEnable and OnDisable.
        root.SetActive(IsActiveAndEnabled());
        m_stage = Stage::Create(root);
    }
    return *m_stage;
}

Node& ModelView::Root() {
    return GetStage().node();
}

Camera& ModelView::GetCamera() {
    return *GetStage().camera;
}

void ModelView::Paint(Painter& painter, Vec2 size) {
    const glm::ivec2 pixels = glm::ceil(size * Renderer::PixelsPerPoint());
    if (!m_stage || pixels.x <= 0 || pixels.y <= 0) return;
    // The picture is made anew only when its size in whole pixels changes.
    if (!m_picture || glm::ivec2(m_picture->Size()) != pixels) {
        const auto render = [camera = m_stage->camera](Texture& picture) {
            // The camera may have been destroyed since the picture was made.
            if (camera) gl::DrawCameraInto(*camera, picture);
        };
        m_picture = Sprite::FromTexture(
            node().name, Texture::Rendered({.width = pixels.x, .height = pixels.y, .mipmaps = false}, render));
    }
    m_picture->GetTexture()->MarkChanged();
    painter.Image(*m_picture, {0, 0, size.x, size.y});
}

void ModelView::OnEnable() {
    if (m_stage) Root().SetActive(true);
}

void ModelView::OnDisable() {
    if (m_stage) Root().SetActive(false);
}

void ModelView::OnDestroy() {
    if (m_stage) Root().Destroy();
}

} // namespace nd
