#include "game/match/stall/stall_controller.h"

#include "game/characters/animation/animation_controller.h"
#include "game/characters/skeleton.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"
#include "game/match/match_sounds.h"
#include "game/match/stall/stall_ball_ui_behaviour.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

constexpr const char* SceneName = "StallUI";
/// Seconds from the bar's appearing to its first tilt.
constexpr float OpeningSeconds = 0.75f;
/// Taps stay ignored for this long after a tilt, so that a double tap costs nothing.
constexpr float TOUCH_DELAY = 0.5f;
/// The first time, the bar stands this much nearer to the lesson's explanation. Any more would hide the ball.
constexpr float LessonLift = 60;
/// Metres round an ankle or the toes that the shoe takes up.
constexpr float ShoeRadius = 0.07f;
/// Points between the lowest shoe and the top of the bar.
constexpr float ShoeGap = 24;
/// The bar, its stand and the trick cards under it need this much of the bottom of the screen, in points.
constexpr float RoomBelow = 410;

StallController::Callback m_callback;
const StartState callbackAtStart{m_callback};
MovementPtr m_movementData;
const StartState movementDataAtStart{m_movementData};
bool firstTimeTutorialTweak = false;
const StartState firstTimeTutorialTweakAtStart{firstTimeTutorialTweak};

/// For a bar opened by itself: only its two best zones are safe to tap.
MovementPtr DefaultStall() {
    auto movement = std::make_shared<MovementData>();
    movement->perfectThresholdArea = 20;
    movement->excelenteThresholdArea = 40;
    movement->minorMissThresholdArea = 10;
    movement->majorMissThresholdArea = 200;
    movement->routeDuration = 2;
    movement->roundDecrement = 0.5f;
    movement->steps = 5;
    return movement;
}

/// How far below the top of the screen the star's shoes reach, in points: none without a star in the picture.
std::optional<float> LowestShoe() {
    const AnimationController* animation = AnimationController::instance();
    if (!animation || !animation->currentAvatar) return std::nullopt;
    std::optional<float> lowest;
    for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot, Bone::LeftToes, Bone::RightToes}) {
        const Node* joint = animation->currentAvatar->node().FindDescendant(BoneOf(bone).name);
        const ScreenSpot shoe = joint ? ScreenSpot::Of(joint->Position(), ShoeRadius) : ScreenSpot{};
        if (shoe.radius > 0) lowest = std::max(lowest.value_or(0.0f), shoe.centre.y + shoe.radius);
    }
    return lowest;
}

} // namespace

void StallController::Show(Callback callback, MovementPtr movementData) {
    if (Scenes::IsPresent(SceneName)) return;
    m_callback = std::move(callback);
    m_movementData = std::move(movementData);
    Scenes::LoadAdditive(SceneName);
}

void StallController::Hide() {
    Scenes::Unload(SceneName);
}

bool StallController::InStallLesson() {
    const BaseGameController* match = GameManager::Instance();
    const TutorialManager* lesson = match ? match->tutorialManager.Get() : nullptr;
    return lesson && lesson->currentTutorial && lesson->currentTutorial->name == Lessons::Stall;
}

bool StallController::IsHeld() {
    const BaseGameController* match = GameManager::Instance();
    return match && match->stallPaused;
}

void StallController::Wake() {
    m_movement = m_movementData ? std::exchange(m_movementData, nullptr) : DefaultStall();
    m_zones = StallZones::For(*m_movement, bar->Size().x);
    ball->limit = bar->Size().x / 2;
    ball->incrementSpeed = m_movement->roundDecrement;
    ball->timeToCompleted = m_movement->routeDuration;
    ball->curve = stallParameters.ballMovementCurve;
}

void StallController::Start() {
    if (TutorialManager::isActive && !std::exchange(firstTimeTutorialTweak, true)) {
        Node& stand = *bar->Parent();
        stand.SetAnchoredPosition(stand.AnchoredPosition() + Vec2{0, LessonLift});
    }
    showTapHints = FindComponent<TutorialManager>() != nullptr;
    // Only the stall's lesson weighs the balance; anywhere else the stall is played by taps alone.
    if (balanceGroove) balanceGroove->SetActive(InStallLesson());
    StartRoutine(Open());
}

Routine StallController::Open() {
    co_await Seconds(OpeningSeconds);
    m_initialized = true;
    co_await Rotate();
}

Routine StallController::Rotate() {
    const float seconds = stallParameters.rotationDuration / 2;
    Tween::RotateLocal(*bar, {0, 0, -m_lowSide * stallParameters.rotationAngle}, seconds).With(Ease::OutQuad);
    co_await Seconds(seconds);
    ball->ChangeSpeed();
}

float StallController::BallPosition() const {
    return ball->X() * m_lowSide;
}

void StallController::Update() {
    Balance();
    // No tap would count.
    if (IsHeld()) return m_tutorialHand->SetActive(false);
    m_delay -= Time::Delta();
    if (!m_initialized) return;
    const BallHitRange grade = m_zones.GradeAt(BallPosition());
    m_tutorialHand->SetActive(showTapHints && TakesTaps() && IsSuccess(grade));
    if (TakesTaps() && (m_zones.DropsAt(BallPosition()) || Tapped())) HitBall(grade);
}

bool StallController::Tapped() const {
    const bool onBalance = balanceGroove && balanceGroove->IsActiveInHierarchy() && Input::PointerPressed() &&
                           balanceGroove->WorldBounds().Contains(Input::PointerPosition());
    return InputController::GetInput() && !onBalance;
}

/// While a finger drags the knob beside the bar.
void StallController::Balance() {
    BaseGameController* match = GameManager::Instance();
    if (m_initialized && StallInputSlider::inputStarted && match && match->inputController)
        match->inputController->stallInput();
}

void StallController::LateUpdate() {
    KeepClearOfTheShoes();
}

/// The bar is placed for a screen of the drawn shape. On a taller one the star's feet show lower, and the bar moves
/// down until the shoes stand clear above it.
void StallController::KeepClearOfTheShoes() {
    Node& stand = *bar->Parent();
    if (!m_restingHeight) m_restingHeight = stand.AnchoredPosition().y;
    const float height = ScreenShape::Height();
    const float restingTop = height - stand.WorldBounds().max.y + stand.AnchoredPosition().y - *m_restingHeight;
    const float lowestTop = height - RoomBelow - ScreenShape::Safe().bottom;
    const std::optional<float> shoes = LowestShoe();
    const float drop =
        shoes ? std::clamp(*shoes + ShoeGap - restingTop, 0.0f, std::max(lowestTop - restingTop, 0.0f)) : 0.0f;
    stand.SetAnchoredPosition({stand.AnchoredPosition().x, *m_restingHeight - drop});
}

void StallController::HitBall(BallHitRange hitRange) {
    m_delay = TOUCH_DELAY + stallParameters.rotationDuration / 2;
    ball->StopMovement();
    if (!IsSuccess(hitRange) || ++hits >= m_movement->steps) {
        m_initialized = false;
        if (m_callback) m_callback(hitRange);
        return;
    }
    if (BaseGameController* match = GameManager::Instance()) match->StallStepByStep(hitRange);
    MatchSounds::Play("stall");
    m_lowSide = -m_lowSide;
    StartRoutine(Rotate());
}

} // namespace QovGameLogic
