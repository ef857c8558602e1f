/*
 * Lays one ground shadow under the ball, and after each update matches its place, size, visibility
 * and opacity to the model.
 */
#include "game/match/ball/ball_shadow.h"

#include "engine/render/mesh_renderer.h"

namespace QovGameLogic {

void BallShadow::Wake() {
    m_shadow = AddGroundShadow(node(), {0.34f, 0.34f});
}

void BallShadow::LateUpdate() {
    constexpr float FaintestAt = 3;
    // Read from the parent, since BallOverHair shifts the model itself.
    const Vec3 ball = model->Parent()->Position();
    // At 1.5 up this is 0.5: scale 0.8, alpha 0.4.
    const float height = Clamp01(ball.y / FaintestAt);
    node().SetPosition({ball.x, 0, ball.z});
    node().SetLocalScale(model->LocalScale().x * Lerp(1.0f, 0.6f, height));
    m_shadow->node().SetActive(model->IsActiveInHierarchy());
    m_shadow->material->SetColor(m_shadow->material->GetColor().WithAlpha(Lerp(0.6f, 0.2f, height)));
}

} // namespace QovGameLogic
