// Plays the ball on between movements: to the next limb, to another star, or out.

#include "game/characters/animation/animation_controller.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/hud/actor_name_label.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/ui/camera/camera_animation.h"
#include "protocol/match_timing.h"

namespace QovGameLogic {
namespace {

using protocol::LooseKickHeight;
/// Keeps the tap that played the last movement from also counting for the next.
constexpr float InputDelay = 0.1f;
// The widest view of a pass between stars, reached while the ball rises; LookAtActor returns to
// GameConfigs::FieldOfView while it falls.
constexpr float PassFieldOfView = 88;
constexpr float PassTimeScale = 0.5f;

// The point lies one unit to the side at height 1, whatever the ball's own position: a left
// movement gives {-1, 1, 0}. A centre movement picks its side by an even chance.
Vec3 MissTarget(MovementSide side) {
    const bool right = side == MovementSide::Center ? Random::Shared().Chance(0.5) : side == MovementSide::Right;
    return {right ? 1 : -1, 1, 0};
}

} // namespace

void BaseGameController::AnimationKick() {
    // An animation may run out after a mini-game has taken the ball, or after a replay was skipped.
    if (m_waitingChangeState || currentState == GameState::NoEvent) return;
    // With the match finished and the ball already down, there is nothing left to kick out.
    if (currentState == GameState::Finished && ball->onGround) return;
    // WaitingForErrorAnimation is left as it is, because KickBall needs it to choose the kick
    // after a miss.
    if (currentState == GameState::WaitingForAnimation) currentState = GameState::PreGame;
    MatchSounds::UseBaseMix();
    // If star 0 has the ball and the trick belongs to star 1, the ball is first thrown across, and
    // KickBall follows only from WaitUntilBallHitsActor once it has arrived.
    if (const int actor = ActorOfCurrentTrick(); actor != selectedActor) return HandleActorStuff(actor);
    KickBall();
}

void BaseGameController::KickBall() {
    selectedActor = ActorOfCurrentTrick();
    AnimationController::instance()->ChangeAvatar(actors[selectedActor]);
    // The state picks the kick: out for good at the finish, aside after a miss, or on to the
    // current movement's target in any other state.
    if (currentState == GameState::Finished || currentState == GameState::WaitingForErrorAnimation) {
        CameraAnimation::PlayCameraOutAnimation();
        if (currentState == GameState::Finished) {
            KickOutAtFinish();
        } else {
            KickOutAfterError();
        }
        inputController->canPerformInput = false;
    } else {
        HandleKickBall();
    }
    // Runs after each kind of kick, so input that was closed above opens again after the delay. A
    // replay and the first lesson's opening movement start no delay here.
    if (!isReplay && !IsFirstJuggleOrStall()) StartRoutine(AllowInputAfterDelay(InputDelay));
}

// The height is counted in ball sizes, so it scales with the ball: a size of 0.2 and a height of 3
// pass 0.6 to the throw.
void BaseGameController::ThrowTo(Vec3 target, float heightInBallSizes) {
    ball->Throw(ball->Position(), target, ball->size * heightInBallSizes, 1);
}

void BaseGameController::HandleKickBall() {
    const Node* bodyPart = GetCurrentMovementBodyPart();
    if (!bodyPart) Log::Fault(Format("The star has no target point for {0}", currentMovement->animationName));
    // Even then the match goes on, with the ball in front of the star.
    const Vec3 target = bodyPart ? bodyPart->Position() : GetCurrentActorGO()->Position() + Vec3{0, 0.5f, 0.4f};
    // A heightInfluence of zero or less still throws one ball size high.
    ThrowTo(target, static_cast<float>(std::max(currentMovement->heightInfluence, 1)));
    CameraAnimation::PlayCameraInAnimation(currentMovement->animationName);
}

void BaseGameController::KickOutAfterError() {
    // Must come before SetCurrentMovementToNext, since the direction of the kick is read from the
    // side of the movement that failed.
    CallRandomMissKick(true);
    MatchSounds::Play("error");
    // Leaves the error state, so that the next KickBall aims at a movement again instead of
    // kicking aside once more.
    currentState = GameState::WaitingForPlayer;
    ball->hasBeenKicked = false;
    SetCurrentMovementToNext();
}

void BaseGameController::KickOutAtFinish() {
    // The star that has the ball needs a target point of this name; there is no fallback as in
    // HandleKickBall.
    const Vec3 target = FindBodyPart("Kickout_01")->Position();
    AnimationController::instance()->overrideAntecipationAnim = "Kickout_Antecipation";
    ThrowTo(target, LooseKickHeight);
    StartRoutine(WaitForIdle(target));
}

void BaseGameController::CallRandomMissKick(bool cancelAntecipation) {
    HandleRandomMissKick();
    if (!cancelAntecipation) return;
    AnimationController::instance()->CancellAntecipation();
    // Clearing this also releases AwaitingStallFirstStep, which waits for as long as it is true.
    AnimationController::instance()->canAntecipate = false;
}

void BaseGameController::HandleRandomMissKick() {
    ThrowTo(MissTarget(currentMovement->movementSide), LooseKickHeight);
    ball->ballThrown = false;
}

/// The star traps the last ball and brings it down to the floor.
Routine BaseGameController::WaitForIdle(Vec3 endPos) {
    constexpr float Reach = 0.5f;
    constexpr float TrapSeconds = 0.1f;
    // The height test catches a ball that falls past the target between two frames without ever
    // being within reach. The loop also asks for goingDown, so a ball that starts close to the
    // target is not trapped on its way up.
    const auto arrived = [&] {
        return glm::distance(ball->Position(), endPos) <= Reach || ball->Position().y < endPos.y;
    };
    while (!ball->goingDown || !arrived()) co_await NextFrame();
    ball->StopBall();
    const float clipLength = AnimationController::instance()->FindClipTime("Kickout");
    ball->GlideTo(endPos, TrapSeconds);
    co_await Seconds(TrapSeconds);
    // Ends one radius above zero height, so the ball rests on the floor instead of sinking to its
    // centre. The descent lasts as long as the clip, or one second when no positive length is
    // found.
    ball->GlideTo({endPos.x, BallBehaviour::Radius, endPos.z}, clipLength > 0 ? clipLength : 1);
}

// Passes the ball to another star. Input, triggers and the kicked flag go off for the flight;
// WaitUntilBallHitsActor turns the triggers and the flag back on, and its KickBall lets input
// return.
void BaseGameController::HandleActorStuff(int newActor) {
    selectedActor = newActor;
    inputController->canPerformInput = false;
    ball->hasBeenKicked = false;
    currentState = GameState::WaitingForPlayer;
    ball->EnableTriggers(false);

    AnimationController* animation = AnimationController::instance();
    animation->PlayDefaultIdle(1);
    animation->ChangeAvatar(actors[selectedActor]);
    // FindBodyPart looks on the star that has the ball, so selectedActor must already be the new
    // one. LookAtActor and WaitUntilBallHitsActor read the flight times and therefore follow the
    // throw.
    ThrowTo(FindBodyPart("Chest_Stall_Loop")->Position(), LooseKickHeight);
    ball->SetRandomKickoff();
    animation->PlayChangeAntecipation();
    LookAtActor();
    StartRoutine(WaitUntilBallHitsActor());
}

void BaseGameController::LookAtActor() {
    CameraAnimation::PlayCameraOutAnimation();
    const Node& body = *GetCurrentActorGO();
    ShowActorName(body);

    AnimationController::instance()->DoSlowIn(false, PassTimeScale);
    // The camera widens for the rise and narrows for the fall: a flight of 1.5 seconds with 0.6 of
    // falling gives 0.9 and 0.6. The fall is copied into the callback, so a later throw cannot
    // change it.
    const float rise = ball->totalFlightTime - ball->fallingTime;
    CameraAnimation::ZoomOutCamera(rise, Config().slowOutCurve, PassFieldOfView, 0);
    After(rise, [this, fall = ball->fallingTime] {
        AnimationController::instance()->DoSlowOut(false, PassTimeScale, 1, 1, 0);
        CameraAnimation::ZoomInCamera(fall, Config().slowOutCurve, GameConfigs::FieldOfView, 0);
    });

    Node& rig = *InspectorVariables->cameraParent;
    Tween::Rotate(rig, CameraTurnTowards(rig.Position(), body.Position()), ball->totalFlightTime)
        .With(Ease::InOutCubic);
}

Vec3 BaseGameController::CameraTurnTowards(Vec3 eye, Vec3 star) const {
    const Vec3 target = cameraKeepsPlayer ? (star + actors.front().body->Position()) / 2.0f : star;
    const Vec3 toTarget = target - eye;
    // Only the turn about the vertical axis is computed; height differences are ignored. A target
    // straight along z gives 0 degrees, and one equally far along x and z gives 45.
    return {0, Degrees(std::atan2(toTarget.x, toTarget.z)), 0};
}

void BaseGameController::ShowActorName(const Node& body) {
    const std::string& name = body.name;
    if (Contains(name, "Female") || Contains(name, "Male")) return;
    // Cuts the name at the first bracket, so "RedFox(Clone)" becomes "RedFox" before it is spaced
    // and capitalised. Without a bracket the whole name is kept.
    ShowActorNameLabel(*InspectorVariables->actorNameParent,
                       ToUpper(AddSpacesBeforeCapital(name.substr(0, name.find('(')))));
}

Routine BaseGameController::WaitUntilBallHitsActor() {
    constexpr float ChestSeconds = 0.5f;
    co_await Seconds(ball->totalFlightTime);
    AnimationController::instance()->PlayChangeAnimation();
    // The ball follows the star only while the chest animation has it, and must be let go before
    // KickBall throws it on.
    BallFollower()->isFollowing = true;
    co_await Seconds(ChestSeconds);
    BallFollower()->isFollowing = false;
    ball->EnableTriggers(true);
    // Set before KickBall, which chooses its kick by the state.
    currentState = GameState::PreGame;
    ball->hasBeenKicked = true;
    KickBall();
}

Routine BaseGameController::AllowInputAfterDelay(float delay) {
    co_await Seconds(delay);
    // isReplay is read after the wait, so input stays closed if a replay began in the meantime.
    inputController->canPerformInput = !isReplay;
}

Routine BaseGameController::pauseGroundCollision() {
    checkGroudCollision = false;
    co_await Seconds(0.2f);
    checkGroudCollision = true;
}

Routine BaseGameController::AwaitingStallFirstStep() {
    while (AnimationController::instance()->canAntecipate) co_await NextFrame();
    // Reads currentMovement only after the wait, so it plays whichever movement is current by
    // then.
    AnimationController::instance()->PlayAnimationByMovement(*currentMovement, false);
}

} // namespace QovGameLogic
