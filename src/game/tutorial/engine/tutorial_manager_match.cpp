// What a lesson's match reports: its errors, its result and the pauses of a stall.

#include "engine/ui/slider.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/game_settings.h"
#include "game/match/ball/ball_animation.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/input/input_controller.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/lesson_analytics.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

// A kind without an entry here, or whose lesson is not in the catalogue, gets a blank record from
// GetErrorTutorial.
const std::map<ErrorType, const char*> ErrorLessons{
    {ErrorType::EarlyTap, "Tutorial Early Tap"},         {ErrorType::LateTap, "Tutorial Late Tap"},
    {ErrorType::WrongSide, "Tutorial Wrong Side"},       {ErrorType::NoTap, "Tutorial No Input"},
    {ErrorType::StallRelease, "Tutorial Stall Release"}, {ErrorType::SwipeRelease, "Tutorial Swipe Release"},
    {ErrorType::StallRange, "Tutorial Stall Range"},     {ErrorType::SwipePath, "Tutorial Swipe Path"},
    {ErrorType::SwipeTime, "Tutorial Swipe Time"}};

// Needs a running match. Methods that may also run without one, such as AllowMatchInput, test
// GameManager::Instance() first.
BaseGameController& Match() {
    return *GameManager::Instance();
}

/// The first lesson switches the side check off.
void RestoreTouchSide() {
    // A saved value wins over EnableTouchSide, which only stands in when nothing was saved.
    GameSettings::detectTouchSide =
        platform::Preferences::GetInt("detectTouchSideValue", AppEventsController::Settings().EnableTouchSide) != 0;
}

std::string FirstLine(const Dialog& step) {
    return step.dialogLines.empty() ? "" : step.dialogLines.front();
}

} // namespace

// Does nothing without a match, so EndDialogs can call it for menu lessons too.
void TutorialManager::AllowMatchInput(bool allowed) {
    if (GameManager::Instance() && Match().inputController) Match().inputController->canPerformInput = allowed;
}

void TutorialManager::HideTutorialHand() {
    if (GameManager::Instance()) Match().InspectorVariables->TutorialHand->SetActive(false);
}

// A failure sticks: a later Success or NoResult does not overwrite it.
void TutorialManager::SetResult(TutorialResult value) {
    if (value == TutorialResult::Failure) m_result = value;
}

// The answer depends on the current line. With one failure line it is true at index 0 and false at
// index 1.
bool TutorialManager::TutorialHasFailureMessage() const {
    return m_currentMessage < std::ssize(currentTutorial->failureMessage);
}

bool TutorialManager::TutorialHasSuccessMessage() const {
    return m_currentMessage < std::ssize(currentTutorial->sucessMessage);
}

Routine TutorialManager::Result(TutorialResult currentResult) {
    constexpr float PollSeconds = 1;
    // The routine belongs to the match, which may outlast this scene.
    const Ref<TutorialManager> self = this;
    const bool failed = currentResult == TutorialResult::Failure;
    ChangeTutorialModal(TutorialModalType::Normal);
    // Cleared before the wait, so that an earlier close does not end it. CloseErrorMessage sets
    // the flag, and as it is polled once a second, the failure lines can follow the tap by up to
    // about a second.
    errorMessageClosed = false;
    while (failed && self && !errorMessageClosed) co_await Seconds(PollSeconds);
    // The scene may have gone during the wait, and no member may be touched after that.
    if (!self) co_return;

    ToggleInfoPanel(true);
    RemoveMessageListener();
    SetCurrentMessage(0);
    if (failed) {
        ShowFailure();
    } else {
        ShowSuccess(currentResult);
    }
    ReportLessonProgress(failed ? LessonProgress::Fail : LessonProgress::Complete, currentTutorial->name);
    SetCurrentMessage(m_currentMessage + 1);
}

void TutorialManager::ShowFailure() {
    if (!Match().ball->onGround && !Match().IsFirstJuggleOrStall()) SetResult(TutorialResult::Failure);
    // A try can fail while the stall is paused, before ResumeStall has run. Without this reset
    // PauseStall would ignore the next try.
    Match().stallPaused = false;
    canPause = true;
    currentDialog = 0;
    // Input stays shut while there are failure lines to read, and EndText opens it after the last.
    // Without lines it opens at once.
    AllowMatchInput(!TutorialHasFailureMessage());
    if (!TutorialHasFailureMessage()) return ToggleInfoPanel(false);
    SetModalText(currentTutorial->failureMessage.front());
    StartRoutine(WaitBallToAddListener(TutorialResult::Failure));
}

void TutorialManager::ShowSuccess(TutorialResult currentResult) {
    RestoreTouchSide();
    HideTutorialHand();
    const std::string& name = currentTutorial->name;
    // In the walk, currentTutorial is the catalogue's own record, so the new view also holds when
    // the lesson is played again in this run.
    if (Contains(name, "Stall") || Contains(name, "Swipe"))
        currentTutorial->ModalType = TutorialModalType::Interstitial;
    if (TutorialHasSuccessMessage()) {
        ChangeTutorialModal(currentTutorial->ModalType);
        SetBackdrop();
        SetModalText(currentTutorial->sucessMessage.front());
    }
    // Recorded before a tap can count, because the last tap calls SetupTutorialInfo, which finds
    // the next lesson from the last played one.
    SimpleResult(currentResult, name);
    ArmResultStep(currentResult);
}

// Holds back the tap until the ball is ready, so the player cannot leave the failure lines too
// early. If the match goes away, the wait ends and the tap is armed all the same.
Routine TutorialManager::WaitBallToAddListener(TutorialResult currentResult) {
    while (GameManager::Instance() && !Match().ball->isReadToStart) co_await NextFrame();
    ArmResultStep(currentResult);
}

void TutorialManager::ArmResultStep(TutorialResult currentResult) {
    AddListenerToForwardButton([this, currentResult] { GoFowardTextResult(currentResult); }, waitTutorialMessage);
}

// Handles one tap on a result line. The listener is removed first and armed again with its delay
// for each further line, which always appears in the Normal view. After the last line a failure
// gives the match back to the player, while a success moves on to the next lesson.
void TutorialManager::GoFowardTextResult(TutorialResult currentResult) {
    SoundManager::instance()->PlaySound("ui_select");
    const bool failed = currentResult == TutorialResult::Failure;
    const std::vector<std::string>& lines = failed ? currentTutorial->failureMessage : currentTutorial->sucessMessage;
    RemoveMessageListener();
    if (m_currentMessage < std::ssize(lines)) {
        ChangeTutorialModal(TutorialModalType::Normal);
        CurrentTutorialModal->PlayPopAnimation();
        SetModalText(lines[m_currentMessage]);
        SetCurrentMessage(m_currentMessage + 1);
        ArmResultStep(currentResult);
    } else if (failed) {
        EndText();
    } else {
        SetupTutorialInfo();
    }
}

// Never null: a blank record has no steps, so GetDialog(0) gives an empty step and the text
// becomes an empty key.
TutorialPtr TutorialManager::GetErrorTutorial(ErrorType error) {
    const auto name = ErrorLessons.find(error);
    const TutorialPtr lesson = name == ErrorLessons.end() ? nullptr : FindTutorial(name->second);
    return lesson ? lesson : std::make_shared<TutorialData>();
}

void TutorialManager::InjectErrorMessage(ErrorType error) {
    errorMessageClosed = false;
    ChangeTutorialModal(m_tutorialModalType.front()->ModaType);
    SetBackdrop();
    // A blank record lives only until this call ends, so SetupErrorDialog must not keep the
    // reference; it copies the step instead.
    SetupErrorDialog(*GetErrorTutorial(error));
}

void TutorialManager::SetupErrorDialog(TutorialData& errorTutorial) {
    const Dialog step = errorTutorial.GetDialog(0);
    ChangeSpeaker(step);
    SetModalText(FirstLine(step));
    AddListenerToForwardButton(Bind(this, &TutorialManager::CloseErrorMessage), waitTutorialMessage);
}

void TutorialManager::CloseErrorMessage() {
    // A second call does nothing, so the sound and the release of input happen once for each
    // message.
    if (std::exchange(errorMessageClosed, true)) return;
    SoundManager::instance()->PlaySound("ui_select");
    AllowMatchInput(true);
    RemoveMessageListener();
}

// Waits in two stages: until the ball starts to follow, then until it stops. With the second loop
// alone, a ball not yet in flight would close the scene at once. Both loops also end when the ball
// is destroyed.
Routine TutorialManager::WaitBallInTheAirToClose() {
    constexpr float PollSeconds = 0.05f;
    CurrentTutorialModal->PlayIdleAnimation();
    ToggleInfoPanel(true);
    if (!GameManager::Instance()) co_return;
    const Ref<BallAnimation> ballAnim = Match().GetCurrentActorGO()->FindChild("Ball")->Get<BallAnimation>();
    while (ballAnim && !ballAnim->isFollowing) co_await Seconds(PollSeconds);
    while (ballAnim && ballAnim->isFollowing) co_await Seconds(PollSeconds);
    UnloadScene();
}

void TutorialManager::PauseStall() {
    // Further calls are ignored until ResumeStall or ShowFailure allows a pause again.
    if (!std::exchange(canPause, false)) return;
    // Only the way back lets go of the stall, and a tap meant for a line before must not hide this one.
    RemoveMessageListener();
    // The hand points against the lean: a slider at 0.4 plays "Tutorial Stall Left", while 0 or
    // less plays "Tutorial Stall Right".
    const bool leansRight = Match().InspectorVariables->forceDirectionSlider->Value() > 0;
    FindComponent<TutorialBehaviour>()->PlayHand(leansRight ? "Tutorial Stall Left" : "Tutorial Stall Right");
    Match().stallPaused = true;
    ToggleInfoPanel(true);
    ShowStallDialog();
}

void TutorialManager::ShowStallDialog() {
    SetSpeaker(Dialog::Person::StallPlayer);
    SetModalText(currentTutorial->GetDialog(0).dialogLines.at(1));
}

void TutorialManager::ResumeStall() {
    constexpr float RestSeconds = 0.1f;
    Match().inputController->isPausedStall = false;
    Match().stallPaused = false;
    HideTutorialHand();
    // For this short rest PauseStall is ignored, so the stall cannot be held again the moment it
    // is let go.
    After(RestSeconds, [this] { canPause = true; });
    Slider& slider = *Match().InspectorVariables->forceDirectionSlider;
    // Back to the middle of the range: limits of -1 and 1 give 0.
    slider.SetValue((slider.minValue + slider.maxValue) / 2);
    ToggleInfoPanel(false);
}

void TutorialManager::ShowSecondStallTutorialText() {
    ToggleInfoPanel(true);
    ChangeSpeaker(currentTutorial->GetDialog(1));
    SetModalText(FirstLine(currentTutorial->GetDialog(1)));
    AddListenerToForwardButton(Bind(this, &TutorialManager::CloseSecondStallTutorialText), waitTutorialMessage);
    SayNoTapToGoOn();
}

/// The stall goes on under a line, so the next touch that closes it is also the player's next tap or drag of the stall:
/// a word to tap would ask for a tap out of time.
void TutorialManager::SayNoTapToGoOn() {
    CurrentTutorialModal->interstitialButton->SetActive(false);
}

void TutorialManager::CloseSecondStallTutorialText() {
    RemoveMessageListener();
    EndText();
}

// Three cases: a lesson without a first line gives the player control at once, the Stall lesson
// shows its line and waits for a tap, and another lesson that has a line is left alone.
void TutorialManager::WaitingForPlayerInput() {
    const std::string line = FirstLine(currentTutorial->GetDialog(0));
    if (line.empty()) return CloseInitialStallMessage();
    if (currentTutorial->name != Lessons::Stall) return;
    ToggleInfoPanel(true);
    ChangeSpeaker(currentTutorial->GetDialog(0));
    SetModalText(line);
    AddListenerToForwardButton(Bind(this, &TutorialManager::CloseInitialStallMessage), WaitStallMessage);
    SayNoTapToGoOn();
}

void TutorialManager::CloseInitialStallMessage() {
    EndText();
    HideTutorialHand();
}

} // namespace QovGameLogic
