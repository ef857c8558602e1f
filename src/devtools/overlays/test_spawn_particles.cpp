/*
 * Projects the two world points through the main camera and passes the screen points to
 * SpawnCoins. If the camera or either point is missing, it logs a warning and spawns nothing.
 */
#include "devtools/overlays/test_spawn_particles.h"

#include "engine/render/camera.h"

namespace QovGameLogic {

void TestSpawnParticles::OnEnable() {
    const Camera* const camera = Camera::Main();
    if (!camera || !startPoint || !endPoint) return Log::Warn("TestSpawnParticles needs a main camera and two points");
    // Climbs to the topmost ancestor, so the coins are parented there and not under this node.
    Node* root = &node();
    while (root->Parent()) root = root->Parent();
    JuicinessUtility::SpawnCoins({.amount = Coins,
                                  .startPoint = camera->WorldToScreen(startPoint->Position()),
                                  .endPoint = camera->WorldToScreen(endPoint->Position()),
                                  .parent = root,
                                  .particleData = particleData,
                                  .initDelay = 0.1f});
}

} // namespace QovGameLogic
