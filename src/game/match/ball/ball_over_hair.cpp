#include "game/match/ball/ball_over_hair.h"

#include "engine/render/camera.h"
#include "game/characters/skeleton.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {
namespace {

// Metres, measured from the middle of the skull.
constexpr Vec3 SkullAtRest{0, 1.645f, 0.015f};
constexpr float HairlineLow = 0.02f, HairlineHigh = 0.14f;
constexpr float HairReach = 0.42f, ClearOfHair = 0.9f;
constexpr float Slide = 0.26f;

/// From 0 for a ball that is nowhere near the hair to 1 for one that is in it.
float ShareInHair(Vec3 ball, const Node& head) {
    const Vec3 offset = ball - head.ToWorld(SkullAtRest - BoneOf(Bone::Head).rest);
    return Clamp01(InverseLerp(HairlineLow, HairlineHigh, offset.y)) *
           Clamp01(InverseLerp(ClearOfHair, HairReach, glm::length(offset)));
}

} // namespace

void BallOverHair::LateUpdate() {
    const BaseGameController* match = GameManager::Instance();
    const Node* star = match ? match->GetCurrentActorGO() : nullptr;
    const Node* head = star ? star->FindDescendant(BoneOf(Bone::Head).name) : nullptr;
    if (!head || !Camera::Main()) return node().SetLocalPosition(Vec3{0});
    const Vec3 ball = node().Parent()->Position();
    const Vec3 toCamera = Normalized(Camera::Main()->node().Position() - ball);
    node().SetPosition(ball + toCamera * Slide * ShareInHair(ball, *head));
}

} // namespace QovGameLogic
