// PENDING: stand-ins that let the match's callers link until the match itself is here.

#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/show_off_actor.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {

BaseGameController* GameManager::Instance() {
    return nullptr;
}
void GameManager::SelectCommonGame() {}
// The reference points into InspectorVariables, which must be set before this call and must
// outlive the use of the result.
const GameConfigs& BaseGameController::Config() const {
    return InspectorVariables->GameConfig;
}
Node* BaseGameController::GetCurrentActorGO() const {
    return nullptr;
}
void BaseGameController::AnimationKick() {}
Node* BaseGameController::CreateActorCharacter(const std::string&) {
    return nullptr;
}
// The scenario's name passes through unchanged.
std::string BaseGameController::GetCorrectScenaryName(const std::string& scenario) {
    return scenario;
}
// The callback runs before Show returns, so a caller must have its own state ready before calling.
// An empty callback is skipped.
void ShowOffActor::Show(ShowOffStruct showOff, LoadMode) {
    if (showOff.callback) showOff.callback();
}
void ShowOffActor::Hide() {}
// The ball becomes a component on a new child of the parent. Each call adds another child and does
// not look for an existing one.
BallBehaviour& BallBehaviour::Create(Node& parent) {
    return parent.AddChild("SoccerBall").Add<BallBehaviour>();
}
BallBehaviour* BallBehaviour::instance() {
    return nullptr;
}
void BallBehaviour::SetVisible(bool) {}
void BallBehaviour::Wake() {}
void BallBehaviour::Update() {}
void BallAnimation::InitialKickDispatchBall() {}
void BallAnimation::InitialKickEnd() {}
void BallAnimation::LateUpdate() {}

} // namespace QovGameLogic
