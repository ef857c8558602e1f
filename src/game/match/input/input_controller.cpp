#include "game/match/input/input_controller.h"

#include "engine/ui/control.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "game/data/game_settings.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/light_trail.h"
#include "game/match/match_sounds.h"
#include "game/match/rules/swipe_rules.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/tutorial_behaviour.h"

namespace QovGameLogic {
namespace {

/// Idle seconds after which the tap buttons ask for attention.
constexpr float timeUntilShakeTapButtons = 1.5f;
/// The shortest drag that counts when balancing, as a share of the screen's width: a fingertip.
constexpr float minDistance = 0.11f;

BaseGameController& Match() {
    return *GameManager::Instance();
}

bool IsPaused() {
    return GameManager::Instance() && Match().gamePaused;
}

float PointerShare() {
    return Input::PointerPosition().x / ScreenShape::Width();
}

} // namespace

bool InputController::TapBegan() {
    const Control* pressed = Pointer::Selected();
    return Input::PointerPressed() && !IsPaused() && !(pressed && pressed->node().name == "PauseBTN");
}

bool InputController::GetInput() {
    return TapBegan() || (Input::AnyKeyPressed() && !Input::KeyPressed(Key::Back) && !IsPaused());
}

void InputController::Update() {
    // The finger has to leave the grid to pause, so the swipe starts over rather than fails.
    if (IsPaused()) RestartGesture();
    inputWaitTimer = Input::PointerPressed() ? 0 : inputWaitTimer + Time::Delta();
    if (inputWaitTimer < timeUntilShakeTapButtons) return;
    inputWaitTimer = 0;
    if (Match().currentState == GameState::WaitingForPlayer) UIController::instance()->ShakeTapButtons();
}

void InputController::ProcessWaitInput(bool forceKick) {
    if (!forceKick && !(TapBegan() && canPerformInput && !TutorialBehaviour::NO_INPUT_ON_TUTORIAL)) return;
    Match().ball->hasBeenKicked = true;
    Match().ball->onGround = false;
}

void InputController::processPreGameInput() {
    if (Match().CurrentMovementIs(MovementType::Stall) || Match().CurrentMovementIs(MovementType::Swipe))
        StallSwipeBeginningTapInput();
}

void InputController::StallSwipeBeginningTapInput() {
    const BallBehaviour& ball = *Match().ball;
    if (!ball.onGround && !Match().isReplay && ball.IsValidHit()) state = InputState::ValidInput;
}

void InputController::processGameInput() {
    if (Match().ball->onGround || !canPerformInput || Match().isReplay) return;
    if (Match().CurrentMovementIs(MovementType::Swipe)) swipeInput();
    if (Match().CurrentMovementIs(MovementType::Juggle)) juggleInput();
}

void InputController::juggleInput() {
    if (!TapBegan() || TutorialBehaviour::NO_INPUT_ON_TUTORIAL) return;
    m_timeLeftAtTap = Match().ball->timeLeftToEndpoint;
    state = Match().ball->isInRange && correctSideTouch() ? InputState::ValidInput : InputState::InvalidInput;
    Match().HandleJuggleInput(state);
}

bool InputController::correctSideTouch() const {
    const MovementSide side = Match().currentMovement->movementSide;
    if (!GameSettings::detectTouchSide || side == MovementSide::Center) return true;
    return side == MovementSide::Right ? PointerShare() < 0.5f : PointerShare() > 0.5f;
}

void InputController::swipeInput() {
    const std::vector<Vec2>& path = Input::PointerPath();
    if (!path.empty()) {
        mouseTrail->SetPosition({path.back(), 0});
        if (!hasStartedGesture) ResetTrail();
        for (const int id : Match().InspectorVariables->grid->PointsAlong(path)) RecordGridPoint(id);
    }
    if (!Input::PointerReleased() || !hasStartedGesture) return;

    // A stroke may reach its last point, or a wrong one, in the very frame in which it is lifted.
    const std::vector<int>& passed = Match().gridPointsPassed;
    if (CompareSwipe(passed, Match().currentMovement->swipeDirection) != SwipeProgress::Unfinished) return;
    if (passed.size() > 1) {
        state = InputState::InvalidInput;
    } else {
        RestartGesture();
    }
}

void InputController::RecordGridPoint(int id) {
    hasStartedGesture = true;
    if (std::exchange(lastHit, id) == id) return;
    std::vector<int>& passed = Match().gridPointsPassed;
    SoundManager::instance()->PlaySound("swipe", false, static_cast<int>(passed.size()));
    Match().InspectorVariables->grid->BumpCircle(id);
    passed.push_back(id);
}

void InputController::RestartGesture() {
    Match().gridPointsPassed.clear();
    hasStartedGesture = false;
    lastHit = -1;
}

void InputController::ResetTrail() {
    mouseTrail->Get<LightTrail>()->Clear();
}

void InputController::endedPreMovement() {
    hasStartedGesture = false;
    state = InputState::NoInput;
}

void InputController::endedMovement() {
    endedPreMovement();
    lastHit = -1;
}

void InputController::stallInput() {
    if (ReadStallDrag()) PushStallSlider();
}

bool InputController::ReadStallDrag() {
    const float drag = PointerShare() - lastPositionXStallTap;
    isPausedStall = Match().currentMode == GameMode::Tutorial && Match().stallPaused;
    if (std::abs(drag) > (isPausedStall ? minDistance / 2 : minDistance)) {
        const float direction = drag > 0 ? 1 : -1;
        changedStallDirection = changedStallDirection || direction != forceDirection;
        if (!isPausedStall) forceDirection = direction;
        lastPositionXStallTap = PointerShare();
    }
    if (!isPausedStall) return true;
    if (drag * forceDirection < 0 && TutorialManager::manager) {
        TutorialManager::manager->ResumeStall();
        PushTheWayBack();
    }
    lastPositionXStallTap = PointerShare();
    return false;
}

/// A finger that stays down after the way back goes on pushing that way, from the balance's middle, from rest and
/// gently at first, so that the praise for it can be read: it drove the balance on to the edge it had just left in a
/// tenth of a second, and a drag that went on the way back took it to the other edge in a third of one.
void InputController::PushTheWayBack() {
    forceDirection = -forceDirection;
    Match().InspectorVariables->equilibriumSliderVelocity = stallTimer = 0;
    hasStartedGesture = true;
    changedStallDirection = false;
}

void InputController::PushStallSlider() {
    const MovementData& movement = *Match().currentMovement;
    GameControllerInspector& scene = *Match().InspectorVariables;
    float& velocity = scene.equilibriumSliderVelocity;
    // Pushing against the slider's motion bites harder than pushing with it.
    float braking = 1.4f;
    if (!std::exchange(hasStartedGesture, true)) stallTimer = movement.initialStallTimer;
    if (std::exchange(changedStallDirection, false)) {
        stallTimer = movement.secondaryStallTimer;
        if (TutorialManager::manager && Contains(TutorialManager::manager->node().name, "Stall"))
            stallTimer = braking = velocity = 0;
    }
    stallTimer += Time::Delta();
    const float push = movement.equilibrium * stallTimer * forceDirection * scene.PerturbationSliderVelocity;
    velocity += (velocity * forceDirection > 0 ? 1 : braking) * push * Time::Delta() * 0.01f;

    Slider& slider = *scene.forceDirectionSlider;
    slider.SetValue(slider.Value() + velocity);
    // The tick quickens toward the ends.
    _stallSoundStepCount += Time::Delta();
    if (_stallSoundStepCount <= std::clamp(1 - std::abs(slider.Value()) / slider.maxValue, 0.1f, 0.4f)) return;
    _stallSoundStepCount = 0;
    MatchSounds::Play("stall");
}

} // namespace QovGameLogic
