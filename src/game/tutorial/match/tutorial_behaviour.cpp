/*
 * Guides a lesson by driving the running match from outside: it reaches the ball, the input and
 * the interface through the GameManager instance and looks the lesson up by name. In a juggle,
 * control runs from the automatic kick to a slowed flight, then to a halt with the hand and the
 * hint showing, and the player's input clears them and restores the speed. In the stall lesson,
 * Update instead watches the balance each frame, speaks the lines and holds the stall near the
 * edge. Since the time scale is lowered here, whatever must move during the halt runs on unscaled
 * time.
 */
#include "game/tutorial/match/tutorial_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/ui/slider.h"
#include "game/app/edition/app_events_controller.h"
#include "game/characters/animation/animation_controller.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/input_controller.h"
#include "game/match/stall/stall_controller.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic {
namespace {

using Achievments = AchievmentManager::Achievments;

constexpr float AutoKickSeconds = 1;
/// How far into the Perfect window a slow kick carries the ball, in seconds.
constexpr float WindowDepth = 0.06f;
/// The slow kick runs on the time that it slows, so at 0 it would never end.
constexpr float SlowestScale = 0.05f;
// One way only: fading in and out again takes a full second.
constexpr float HintPulseSeconds = 0.5f;
/// From the middle of the screen to the middle of a tap button.
constexpr float SideOffset = 380;
// The lesson's name doubles as the name of the hand's tap animation, and PlayHand compares against
// it to tell a tap from a slide.
constexpr const char* TapState = Lessons::OneSideJuggle;
/// A balance pushed past this share of its range, either way, is about to fall.
constexpr float LeanToPause = 0.6f;

// Dereferences the instance unchecked, so callers need a running match; UpdateTutorial tests for
// one first.
BaseGameController& Match() {
    return *GameManager::Instance();
}

// Looked up anew on each call, so the guidance follows when the lesson changes within a running
// match.
std::string LessonName() {
    const TutorialPtr lesson = TutorialBehaviour::UpdateTutorial();
    return lesson ? lesson->name : "";
}

// A modal may exist with its panel hidden, so both are checked.
bool ShowsALine(const TutorialManager& lesson) {
    return lesson.CurrentTutorialModal && lesson.CurrentTutorialModal->InfoPanel->IsActiveInHierarchy();
}

void Unlock(Achievments achievement) {
    if (AchievmentManager* achievements = AchievmentManager::Instance()) achievements->UnlockAchievment(achievement, 0);
}

/// The star faces the player, so its right is on the left of the screen.
float OffsetOf(MovementSide side) {
    if (side == MovementSide::Center) return 0;
    return side == MovementSide::Right ? -SideOffset : SideOffset;
}

void AnimateHand(Node& hand) {
    constexpr float SlideSeconds = 0.8f;
    // As far as the stall's balance knob goes each way.
    constexpr Vec2 Slide{67, 0};
    Node& finger = AddTappingHand(hand, Place::Centre(0, 0));
    auto& animator = hand.Add<Animator>();
    // The hand has to keep moving while AskForTap holds the time scale at 0.
    animator.unscaledTime = true;
    // The single key puts the finger back in the middle after a slide has left it up to 67 units
    // aside.
    animator.AddKeyed(TapState, SlideSeconds).Anchored(finger, {{0, Vec2{0}}});
    animator.AddKeyed("Tutorial Stall Left", SlideSeconds)
        .Anchored(finger, {{0, Slide}, {SlideSeconds, -Slide}})
        .Loop();
    animator.AddKeyed("Tutorial Stall Right", SlideSeconds)
        .Anchored(finger, {{0, -Slide}, {SlideSeconds, Slide}})
        .Loop();
}

} // namespace

void TutorialBehaviour::Create(Scene& scene, Node& tutorialHand) {
    AnimateHand(tutorialHand);
    auto& guidance = scene.AddRoot("TutorialBehaviour").Add<TutorialBehaviour>();
    // Kept before the hand is ever moved: PlayHand returns to this height after a slide has placed
    // the hand on the balance bar.
    guidance.m_handRest = tutorialHand.AnchoredPosition();
    guidance.TapNow =
        kit::Tag(
            tutorialHand,
            {.name = "TapNow", .place = Place::Centre(0, -140, 250, 96), .key = "LessonTapNow", .color = kit::Volt})
            .node();
    // The tag is a child of the hand, so it shows only when both it and the hand are active.
    guidance.TapNow->SetActive(false);
    kit::Enter(*guidance.TapNow, kit::Entrance::Burst);
}

TutorialPtr TutorialBehaviour::UpdateTutorial() {
    return GameManager::Instance() && Match().tutorialManager ? Match().tutorialManager->currentTutorial : nullptr;
}

void TutorialBehaviour::GetCorrectActor(ActorList& actor) {
    for (const char* lesson :
         {Lessons::OneSideJuggle, Lessons::TwoSideJuggle, Lessons::HeadJuggle, Lessons::PerfectJuggle}) {
        if (LessonName() == lesson) actor = AppEventsController::Settings().SpectacleActor;
    }
}

// PerfectJuggle is not listed, so there the range stays as the caller computed it, although
// GetCorrectActor does give that lesson the star.
void TutorialBehaviour::GetSpecialHitRange(BallHitRange& range) {
    const std::string lesson = LessonName();
    if (lesson == Lessons::OneSideJuggle) range = BallHitRange::Good;
    if (lesson == Lessons::TwoSideJuggle) range = BallHitRange::Excelent;
    if (lesson == Lessons::HeadJuggle) range = BallHitRange::Perfect;
}

void TutorialBehaviour::HandleStartEvents() {
    if (LessonName() == Lessons::OneSideJuggle) {
        HandleAutoKick();
        Match().tutorialManager->CurrentTutorialModal->FowardButton->Click();
    }
    UIController::instance()->ShowPerfectFeedback(false);
    // Only the first movement of the first trick decides, so the deck must hold at least one trick
    // with one movement.
    UIController::instance()->showFeedbackButton(Match().trickList.front()->movementList.front()->type !=
                                                 MovementType::Stall);
}

void TutorialBehaviour::HandleChangeTutorial() {
    const std::string lesson = LessonName();
    if (lesson == Lessons::TwoSideJuggle || lesson == Lessons::HeadJuggle) HandleAutoKick();
    if (lesson != Lessons::TwoSideJuggle) return;
    Match().tutorialManager->PlayMessage("Tutorial Two  Side Juggle - SpecialCase", TutorialModalType::Normal, false);
}

void TutorialBehaviour::HandleAutoKick() {
    // A second request within the second replaces the first, so there is one kick, timed from the
    // later call.
    m_autoKick.Cancel();
    m_autoKick = Tween::Call(this, AutoKickSeconds, [] {
        Match().inputController->canPerformInput = true;
        Match().inputController->ProcessWaitInput(true);
    });
}

void TutorialBehaviour::HandleKickSlowMotion() {
    const BallBehaviour& ball = *Match().ball;
    // Ends just inside the Perfect window. With a flight of 1.2 and a perfectTopHitRange of 0.2,
    // the slow kick lasts 1.2 - 0.2 + 0.06 = 1.06 seconds of game time, and longer in real time as
    // the scale falls.
    const float seconds = ball.totalFlightTime - ball.perfectTopHitRange + WindowDepth;
    Tween::Ratio(this, seconds, [this](float ratio) {
        AnimationController::instance()->Slow(std::max(PerfectCurve.Evaluate(ratio), SlowestScale));
    }).OnComplete(this, [this] { AskForTap(); });
}

void TutorialBehaviour::AskForTap() {
    // The curve's last key is 0, so the ball now stands still. The floor of SlowestScale is no
    // longer needed, as the tween that depended on running time is over.
    AnimationController::instance()->Slow(PerfectCurve.Evaluate(1));
    Match().ball->ballFeedback->ChangeFeedbackColor(kit::Volt);
    EnableTutorialHintOnBall(kit::Volt);
    PlayHand(TapState);
    PlayTapNow(true);
    // Input opens only once the ball is held and the hints are up.
    FreeClick();
}

void TutorialBehaviour::EnableTutorialHintOnBall(Color colour) {
    Match().ball->ballFeedback->EnableTutorialHit(true);
    // Unscaled, or the pulse would freeze along with the ball. It swings back and forth until
    // StopTutorialHint or a general cancel ends it.
    m_tutorialHintTween = Tween::Ratio(this, HintPulseSeconds,
                                       [colour](float alpha) {
                                           Match().ball->ballFeedback->ChangeTutorialHitColor(colour.WithAlpha(alpha));
                                       })
                              .Unscaled()
                              .PingPong();
}

void TutorialBehaviour::StopTutorialHint() {
    m_tutorialHintTween.Cancel();
    Match().ball->ballFeedback->EnableTutorialHit(false);
}

// Both gates must open: the static flag blocks taps for the whole tutorial, and canPerformInput
// belongs to this match's controller.
void TutorialBehaviour::FreeClick() {
    NO_INPUT_ON_TUTORIAL = false;
    Match().inputController->canPerformInput = true;
}

void TutorialBehaviour::Update() {
    if (LessonName() != Lessons::Stall || !Match().tutorialManager) return;
    TutorialManager& lesson = *Match().tutorialManager;
    // Runs during a hold as well, because it has to see the hold begin and end.
    SpeakOverTheStall(lesson);
    if (!Match().stallPaused) HoldAtTheEdge(lesson);
}

void TutorialBehaviour::SpeakOverTheStall(TutorialManager& lesson) {
    // The exchange below stores this frame's state and yields the last one, so the second text
    // comes once per release: held, held, free calls it on the third frame only.
    const bool held = Match().stallPaused;
    // Brought back from the edge.
    if (std::exchange(m_stallWasHeld, held) && !held) lesson.ShowSecondStallTutorialText();
    // Past the first hold the bar's line would come too late.
    m_barExplained = m_barExplained || held;
    const StallController* stall = FindComponent<StallController>();
    // Once the ball rolls and the opening line has been read.
    if (!m_barExplained && stall && stall->TakesTaps() && !ShowsALine(lesson)) {
        // Set before speaking, so that the line is requested once and not on each following frame.
        m_barExplained = true;
        lesson.WaitingForPlayerInput();
    }
}

void TutorialBehaviour::HoldAtTheEdge(TutorialManager& lesson) {
    const StallInputSlider* knob = FindComponent<StallInputSlider>();
    if (!knob || !StallInputSlider::inputStarted) return;
    // Maps the slider's 0 to 1 onto -1 to 1, with 0 as balanced. A ratio of 0.9 gives a lean of
    // 0.8, past LeanToPause; a positive push then holds the stall, while a negative push or none
    // does not.
    const float lean = Match().InspectorVariables->forceDirectionSlider->Ratio() * 2 - 1;
    // Only while the push goes the way of the lean, so that the hand's way back is the way that resumes.
    if (std::abs(lean) >= LeanToPause && lean * Match().inputController->PushDirection() > 0) lesson.PauseStall();
}

void TutorialBehaviour::PlayHand(const std::string& name) {
    Node& hand = *Match().InspectorVariables->TutorialHand;
    const bool taps = name == TapState;
    hand.SetAnchoredPosition({taps ? OffsetOf(Match().currentMovement->movementSide) : 0, m_handRest.y});
    // The way to drag the balance is shown on its knob, by a finger that comes down from above: below it, the
    // screen's foot would cut the hand.
    const StallInputSlider* balance = FindComponent<StallInputSlider>();
    // Replaces the anchored position set above, which still stands for a tap or when no balance is
    // on the screen.
    if (!taps && balance) hand.SetPosition(balance->bar->Position());
    // Set on each call, so a tap shown after a slide turns the finger upright again.
    hand.FindChild("TappingHand")->SetLocalEuler({0, 0, !taps && balance ? 180 : 0});
    hand.SetActive(true);
    hand.Get<Animator>()->Play(name);
}

void TutorialBehaviour::PlayHand(std::string name, float time) {
    if (!m_waitRoutine.IsRunning()) m_waitRoutine = StartRoutine(PlayHandLater(std::move(name), time));
}

// Takes the name by value, so the routine owns its text across the wait.
Routine TutorialBehaviour::PlayHandLater(std::string name, float time) {
    co_await RealSeconds(time);
    PlayHand(name);
}

void TutorialBehaviour::HideHand() {
    // A hand still waiting for its delay would otherwise appear after it had been hidden.
    m_waitRoutine.Stop();
    Match().InspectorVariables->TutorialHand->SetActive(false);
}

void TutorialBehaviour::ClearHints() {
    PlayTapNow(false);
    HideHand();
    StopTutorialHint();
}

// Whatever the input, all tweens end, a pending automatic kick or slow kick included, and the
// hints go. Only a valid one goes on to Reset, which brings back full speed.
void TutorialBehaviour::HandleJuggleInput(InputState state) {
    Tween::CancelAll();
    ClearHints();
    if (state == InputState::ValidInput) Reset();
}

void TutorialBehaviour::HandleFinishTutorial(const Action& callback) {
    const std::string lesson = LessonName();
    if (lesson == Lessons::TwoSideJuggle) Unlock(Achievments::TwoLegs);
    if (lesson == Lessons::HeadJuggle || lesson == Lessons::PerfectJuggle) HideHand();
    if (lesson == Lessons::HeadJuggle) {
        // The text is zeroed before the score is shown, so no earlier number appears.
        UIController::instance()->inGameScoreText->SetText("0");
        UIController::instance()->inGameScore->SetActive(true);
        Unlock(Achievments::HeadTutorial);
    }
    callback();
}

void TutorialBehaviour::Reset() {
    StopAllRoutines();
    // Cancelled before the speed is restored, since a slow kick still running would lower it again
    // on its next step.
    Tween::CancelAll();
    AnimationController::instance()->Slow(1);
}

} // namespace QovGameLogic
