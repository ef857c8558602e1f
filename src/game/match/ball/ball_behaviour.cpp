/*
 * Runs the match's single ball through throw, flight, landing and reset. Throw places the markers,
 * plans the arc and hands the ball to physics; Update then counts down to the arrival, watches for
 * the top of the arc and for the floor, and opens the next throw. A landing in a finished match
 * leads to ResetBall, whose routine brings the ball back to a kick-off point. The flags
 * m_inFlight, goingDown, onGround and canThrow are shared by all these steps, so a change to one
 * of them touches several methods.
 */
#include "game/match/ball/ball_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_trigger.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/animation/animation_controller.h"
#include "game/characters/animation/head_behaviour.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/figure.h"
#include "game/match/ball/ball_trail.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/match/rules/ball_flight.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

/// A centre at or below this height has landed.
constexpr float LandingHeight = 0.11f;
/// The next throw is accepted once no more than this is left of the countdown.
constexpr float ThrowLead = 0.05f;
/// The rim light tightens at rest and spreads as the ball comes in.
constexpr float RestingRim = 5;
constexpr float ArrivingRim = 1;
/// Degrees a second.
constexpr float FlightSpin = 320;
/// Seconds in which a lost ball shrinks away, and in which the new one appears.
constexpr float VanishSeconds = 0.5f;
constexpr float AppearSeconds = 0.15f;

Ref<BallBehaviour> _instance;
const StartState instanceAtStart{_instance};

} // namespace

BallBehaviour& BallBehaviour::Create(Node& parent) {
    // Held for the whole function, because Wake reads m_material, which is assigned only after the
    // component has been added.
    const WakeBarrier barrier;
    Node& node = parent.AddChild("SoccerBall");
    node.tag = "Ball";
    auto& ball = node.Add<BallBehaviour>();
    ball.m_model = node.AddChild("Model");
    ball.m_material = AddBallModel(*ball.m_model).material;
    return ball;
}

BallBehaviour* BallBehaviour::instance() {
    // Inactive balls are included because SetVisible switches the node off and must still find it
    // to switch it on again.
    if (!_instance) _instance = FindComponent<BallBehaviour>(Inactive::Include);
    return _instance;
}

void BallBehaviour::SetVisible(bool visible) {
    if (BallBehaviour* ball = instance()) ball->node().SetActive(visible);
}

void BallBehaviour::Wake() {
    _instance = this;
    CosmeticCharacterSettings::ballMaterial = m_material;
    m_material->SetColor("_RimColor", Color::White());
    m_material->SetFloat("_RimPower", RestingRim);
    // A ball without a body is only a look: it gets its material settings but no marker callbacks,
    // and Update skips it too.
    if (!_physics) return;
    _physics->SetKinematic(true);
    // Only a ball in flight starts to fall here; one that is carried or reset through the marker
    // does not.
    heightObj->onEnter.Add(this, [this] { goingDown = goingDown || m_inFlight; });
    heightObj->onExit.Add(this, [this] {
        if (m_inFlight) Anticipate(timeLeftToEndpoint);
    });
}

bool BallBehaviour::IsTouchingFloor() const {
    return Position().y <= LandingHeight;
}

bool BallBehaviour::isStopped() const {
    return !_physics || _physics->IsKinematic();
}

Vec3 BallBehaviour::Apex() const {
    return heightObj->node().Position();
}

// Besides returning the velocity, this stores the flight's times and restarts the countdown. It
// reads the body's vertical acceleration, which must be set beforehand.
Vec3 BallBehaviour::findInitialVelocity(Vec3 start, Vec3 finalPosition, float maxHeightOffset, float rangeOffset) {
    const BallFlight flight = PlanFlight(start, finalPosition, maxHeightOffset, rangeOffset, _physics->acceleration.y);
    timeToMax = flight.timeToMax;
    fallingTime = flight.fallingTime;
    totalFlightTime = timeLeftToEndpoint = flight.totalFlightTime;
    return flight.velocity;
}

void BallBehaviour::Throw(Vec3 startPos, Vec3 endPos, float height, float speed) {
    // Each throw uses up canThrow, so a second call is ignored until Update sees the countdown
    // nearly over or the ball is laid at its kick-off point.
    if (!std::exchange(canThrow, false)) return;
    // A glide still running would go on overwriting the position of the thrown ball.
    m_glide.Stop();
    node().SetPosition(startPos);
    endObj->SetPosition(endPos);
    // The marker stands midway between the ends and the given height above the higher one: from
    // 0.2 to 1 with a height of 2 it is at 3.
    heightObj->node().SetPosition(
        {(startPos.x + endPos.x) / 2, std::max(startPos.y, endPos.y) + height, (startPos.z + endPos.z) / 2});
    _physics->SetKinematic(false);
    // Has to precede findInitialVelocity, which plans the arc with this acceleration.
    _physics->acceleration.y = Physics::CurrentGravity().y * speed;
    _physics->velocity = findInitialVelocity(startPos, endPos, height, 0);
    _physics->spin = Normalized(Vec3{-1, 0, -_physics->velocity.x}) * FlightSpin;

    goingDown = isReadToStart = isInRange = false;
    ballThrown = m_inFlight = true;
    ballTrail->SetTrail(!m_hidden);
    m_material->SetColor("_RimColor", Color::White());
    m_material->SetFloat("_Opacity", 1);
    GlowRim(RestingRim, ArrivingRim, totalFlightTime);
    MatchSounds::BallHit();

    BaseGameController& match = *GameManager::Instance();
    match.replayInputProcessed = false;
    AnimationController::instance()->canAntecipate = true;
    const GameState state = match.currentState;
    const bool lostSwipe = state == GameState::PlayerError && match.CurrentMovementIs(MovementType::Swipe);
    // Leaves out only the anticipation at the throw; the top of the arc can still start one,
    // through the marker or WatchApex.
    if (state != GameState::WaitingForPlayer && state != GameState::Finished && !lostSwipe) Anticipate(totalFlightTime);
}

void BallBehaviour::Anticipate(float flightTime) {
    AnimationController::instance()->PlayAntecipationAnimation(flightTime);
}

void BallBehaviour::GlowRim(float fromPower, float toPower, float seconds) {
    // Two running glows would both write the rim's power, so the older one ends first.
    m_rimGlow.Cancel();
    m_rimGlow = Tween::Value(this, fromPower, toPower, seconds,
                             [this](float power) { m_material->SetFloat("_RimPower", power); });
}

void BallBehaviour::StopBall() {
    m_inFlight = false;
    _physics->SetKinematic(true);
}

void BallBehaviour::RestartBall() {
    m_glide.Stop();
    _physics->SetKinematic(false);
    hasBeenKicked = onGround = m_inFlight = false;
    goingDown = true;
}

void BallBehaviour::Shove(Vec3 force) {
    _physics->SetKinematic(false);
    _physics->AddForce(force);
}

// BallAnimation calls this every frame while it follows. Clearing m_inFlight keeps the apex marker
// and WatchApex from treating the carried ball as a thrown one.
void BallBehaviour::Carry(Vec3 position, Quat rotation) {
    m_inFlight = false;
    if (_physics) _physics->Halt();
    node().SetPosition(position);
    node().SetRotation(rotation);
}

void BallBehaviour::GlideTo(Vec3 target, float seconds) {
    m_glide.Stop();
    m_glide = StartRoutine(Glide(target, seconds));
}

/// A routine, because the lessons cancel all tweens and the match cannot end until the ball is down.
Routine BallBehaviour::Glide(Vec3 target, float seconds) {
    const Vec3 from = Position();
    for (float time = 0; time < seconds; time += Time::Delta()) {
        node().SetPosition(Lerp(from, target, time / seconds));
        co_await NextFrame();
    }
    // The loop stops short of the full time, so this puts the ball exactly on the target.
    node().SetPosition(target);
}

void BallBehaviour::EnableTriggers(bool enabled) {
    // WatchApex also checks this marker, so while it is off neither of them marks the ball as
    // falling.
    heightObj->SetEnabled(enabled);
}

void BallBehaviour::Update() {
    if (!_physics || !GameManager::Instance() || !GameManager::Instance()->HasStarted()) return;
    CountDown();
    WatchApex();
    CheckGroundHit();
    // Runs after the countdown so that a throw opens in the very frame in which 0.05 seconds or
    // less remain.
    if (timeLeftToEndpoint <= ThrowLead) canThrow = true;
    const float step = Time::Delta() / (m_hidden ? VanishSeconds : AppearSeconds);
    m_model->SetLocalScale(MoveTowards(m_model->LocalScale().x, m_hidden ? 0 : 1, step));
}

void BallBehaviour::CountDown() {
    BaseGameController& match = *GameManager::Instance();
    // The time left stands still while the match waits for the player.
    if (match.currentState == GameState::WaitingForPlayer) return;
    if (!pauseTimeLeftToEndpoint) timeLeftToEndpoint -= Time::Delta();
    UIController::instance()->ShowCountdown(timeLeftToEndpoint);
    const BallHitRange grade = getHitRange();
    // The tutorial's first juggle or stall counts as in range at any time, but only a real success
    // is passed on to the replay check.
    isInRange = IsSuccess(grade) || (match.currentMode == GameMode::Tutorial && match.IsFirstJuggleOrStall());
    if (IsSuccess(grade)) match.CheckReplayStatus(grade);
}

/// A lopsided arc can pass beside the marker, and a ball that never counted as falling would hang the match.
void BallBehaviour::WatchApex() {
    // When the marker has already caught the ball, goingDown is set and its exit starts the
    // anticipation instead.
    if (!m_inFlight || goingDown || !heightObj->IsEnabled() || _physics->velocity.y > 0) return;
    goingDown = true;
    Anticipate(timeLeftToEndpoint);
}

void BallBehaviour::CheckGroundHit() {
    // Without the goingDown check, a ball thrown from near the floor would count as landed while
    // it still rises.
    if (!IsTouchingFloor() || !goingDown || onGround) return;
    BaseGameController& match = *GameManager::Instance();
    if (match.currentState == GameState::Finished) return ResetBall(true);
    if (match.currentState == GameState::WaitingForAnimation || match.inputController->state == InputState::ValidInput)
        return;
    if (!match.checkGroudCollision || GameManager::GameControllerType != GameControllerTypes::OnBoardingTutorial)
        return;
    match.ResetTutorial();
    if (TutorialManager::manager && TutorialManager::manager->errorMessageClosed)
        match.inputController->canPerformInput = true;
}

void BallBehaviour::SetRandomKickoff() {
    timeLeftToEndpoint = 0;
    const std::string kickoff = AnimationController::instance()->GetRandomKickoff();
    // When the body part is not found, the previous start position stays in use.
    if (const Node* point = GameManager::Instance()->FindBodyPart(kickoff)) startPosition = point->Position();
}

void BallBehaviour::RestAtKickoff() {
    ballTrail->SetTrail(false);
    _physics->Halt();
    m_hidden = goingDown = m_inFlight = ballThrown = false;
    canThrow = onGround = isReadToStart = true;
    timeLeftToEndpoint = 0;
}

void BallBehaviour::ResetBall(bool finishingGame) {
    // Further calls are dropped until the routine below clears the flag at its end, after about
    // 1.3 seconds of waiting.
    if (std::exchange(m_isReseting, true)) return;
    ballTrail->SetTrail(false);
    goingDown = m_inFlight = false;
    onGround = true;
    GlowRim(ArrivingRim, RestingRim, 1);
    HeadBehaviour::SetFollowWithTime(false, 3);
    AnimationController::instance()->PlayDefaultIdle(1);
    MatchSounds::BallHit();
    GameManager::Instance()->inputController->canPerformInput = false;
    StartRoutine(ResetBallPosition(finishingGame));
}

Routine BallBehaviour::ResetBallPosition(bool finishingGame) {
    constexpr float AwaySeconds = 0.8f;
    constexpr float ReadySeconds = 0.5f;
    SetRandomKickoff();
    // A lost ball shrinks away in 0.5 seconds, within the 0.8 waited, so it is gone before it
    // moves. RestAtKickoff then clears the flag and it grows back at the new place. In a finished
    // match it stays visible and glides there.
    m_hidden = !finishingGame;
    co_await Seconds(AwaySeconds);
    RestAtKickoff();
    if (finishingGame) {
        // The body has to be kinematic during the glide, or gravity would pull against the
        // positions it sets.
        StopBall();
        GlideTo(startPosition, ReadySeconds);
    } else {
        node().SetPosition(startPosition);
    }
    // Throws are already accepted during this wait, and Throw clears isReadToStart, which is how
    // the check afterwards notices one.
    co_await Seconds(ReadySeconds);

    BaseGameController& match = *GameManager::Instance();
    // An eager player may have kicked off already, and a finished match stays at rest until its replay.
    if (match.currentMode != GameMode::Tutorial && match.currentState == GameState::WaitingForPlayer && isReadToStart) {
        match.inputController->canPerformInput = !match.isReplay;
        match.inputController->ProcessWaitInput(true);
    }
    m_isReseting = false;
}

} // namespace QovGameLogic
