// Shows a lesson line by line.

#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/kit/theme.h"
#include "game/tutorial/catalogue/lesson_names.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/forward_target.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

constexpr int VoiceClips = 4;
/// A line's button is looked for at this interval, so many times.
constexpr float TargetPollSeconds = 0.2f;
constexpr int TargetPolls = 41;

// The clip is picked at random by name, the speaker's enum name, an underscore and a number, so a
// speaker that gets a voice needs sounds under such names.
void PlayVoice(Dialog::Person speaker) {
    SoundManager::instance()->PlaySound(
        Format("{0}_{1}", EnumName(speaker), Random::Shared().Range(1, VoiceClips + 1)));
}

Button* FindButton(const std::string& name) {
    const Node* const node = FindNode(name);
    return node ? node->GetInChildren<Button>() : nullptr;
}

} // namespace

// The index is stored before the callback runs, so a listener that reads it already sees the new
// line.
void TutorialManager::SetCurrentMessage(int index) {
    m_currentMessage = index;
    OnChangeMessageCallback(index);
}

// Without a lesson the present modal stays. Only when there is none yet does it fall back to the
// Normal one, and then without switching its panel on.
void TutorialManager::SetCorrectTutorialModal(const TutorialPtr& tutorial) {
    if (tutorial) ChangeTutorialModal(tutorial->ModalType);
    if (!CurrentTutorialModal)
        CurrentTutorialModal = TutorialUI::OfKind(m_tutorialModalType, TutorialModalType::Normal);
}

// The old panel is hidden only when the kind differs, so asking for the same kind again leaves it
// showing. The new modal is used at once, so m_tutorialModalType has to hold one of the requested
// kind.
void TutorialManager::ChangeTutorialModal(TutorialModalType modalType) {
    if (CurrentTutorialModal && CurrentTutorialModal->ModaType != modalType)
        CurrentTutorialModal->InfoPanel->SetActive(false);
    CurrentTutorialModal = TutorialUI::OfKind(m_tutorialModalType, modalType);
    CurrentTutorialModal->InfoPanel->SetActive(true);
}

void TutorialManager::ToggleInfoPanel(bool state) {
    if (!CurrentTutorialModal) ChangeTutorialModal(TutorialModalType::Normal);
    // A running lesson with blockInput keeps its panel as it is. With no lesson, or one that
    // leaves input free, the requested state is applied.
    if (!currentTutorial || !currentTutorial->blockInput) CurrentTutorialModal->InfoPanel->SetActive(state);
    if (!state && CurrentTutorialModal->ModaType == TutorialModalType::InterstitialWithoutActor) {
        CurrentTutorialModal->StopAllSpecificAnimation();
    }
}

// Needs a current modal. A lesson with a backgroundAlpha of 0.5 dims by 0.5 in an interstitial
// modal and by 0 in the Normal one.
void TutorialManager::SetBackdrop() {
    const bool dims = currentTutorial && CurrentTutorialModal->ModaType != TutorialModalType::Normal;
    CurrentTutorialModal->ChangeButtonColor(kit::Gloom.WithAlpha(dims ? currentTutorial->backgroundAlpha : 0));
}

// Lessons named for Stall or Swipe force their own speaker on each text, so the last of
// SetModalText and SetSpeaker to run decides who is shown. An empty key clears the field without a
// lookup, and ShowDialogLine relies on that to hide the dialog area.
void TutorialManager::SetModalText(const std::string& key) {
    if (currentTutorial && Contains(currentTutorial->name, "Stall")) SetSpeaker(Dialog::Person::StallPlayer);
    if (currentTutorial && Contains(currentTutorial->name, "Swipe")) SetSpeaker(Dialog::Person::SwipePlayer);
    CurrentTutorialModal->TextField->SetText(key.empty() ? "" : Localized(key));
}

void TutorialManager::SetSpeaker(Dialog::Person speakerID) {
    CurrentTutorialModal->ShowSpeaker(speakerID);
    CurrentTutorialModal->PlayPopAnimation();
}

void TutorialManager::ChangeSpeaker(const Dialog& dialog) {
    SetSpeaker(dialog.speaker);
    // A voice is played only while the dialog area is visible, so its state must be settled before
    // this call. SetSpeaker alone stays silent.
    if (CurrentTutorialModal->DialogArea->IsActiveInHierarchy()) PlayVoice(dialog.speaker);
}

void TutorialManager::RemoveMessageListener() {
    // The pending routine is stopped before the listeners are cleared; left running, it would add
    // its listener to the button later and bring back a step that was cancelled.
    m_arming.Stop();
    if (!CurrentTutorialModal) return;
    CurrentTutorialModal->FowardButton->onClick.Clear();
    CurrentTutorialModal->interstitialButton->SetActive(false);
}

// Skips both the delay and the wait for a lifted finger that ArmForwardButton applies, so the very
// next click counts.
void TutorialManager::CallListenerToForwardButtonNow(Action function) {
    RemoveMessageListener();
    Listen(std::move(function));
}

// Adds to whatever is on the button already. Callers go through RemoveMessageListener first, or
// one click would run two steps.
void TutorialManager::Listen(Action function) {
    CurrentTutorialModal->FowardButton->node().SetActive(true);
    CurrentTutorialModal->FowardButton->onClick.Add(this, std::move(function));
}

void TutorialManager::AddListenerToForwardButton(Action function, float delay) {
    RemoveMessageListener();
    CurrentTutorialModal->interstitialButton->SetActive(true);
    // Kept in m_arming so that RemoveMessageListener can stop it before it has armed the button.
    m_arming = StartRoutine(ArmForwardButton(std::move(function), delay));
}

Routine TutorialManager::ArmForwardButton(Action function, float delay) {
    // Clicks during the delay have no effect, as no listener is there yet. The finger is looked at
    // only once the delay is over.
    co_await Seconds(delay);
    // A finger already down on the button was put there for something else, as the drag that brought the line: its
    // lifting would close the line unread.
    while (Pointer::Pressed() == CurrentTutorialModal->FowardButton.Get()) co_await NextFrame();
    Listen(std::move(function));
}

void TutorialManager::ArmDialogStep() {
    AddListenerToForwardButton(Bind(this, &TutorialManager::GoFowardDialog), waitDialogMessage);
}

// The modal is changed first, because the text and the listener calls work on whichever modal is
// current. With close false the forward button is left without a listener, and the message stays
// until other code replaces or hides it.
void TutorialManager::PlayMessage(const std::string& message, TutorialModalType modalType, bool close) {
    ChangeTutorialModal(modalType);
    SetModalText(message);
    RemoveMessageListener();
    if (close) AddListenerToForwardButton(Bind(this, &TutorialManager::PlayerTouchedScreen), waitTutorialMessage);
}

void TutorialManager::StartOpeningLines() {
    // Arming comes first because it switches interstitialButton on, and the setting below must
    // have the last word.
    AddListenerToForwardButton(Bind(this, &TutorialManager::GoForwardText), waitTutorialMessage);
    CurrentTutorialModal->DialogArea->SetActive(true);
    // The match starts by itself, and a tap that was meant for the coach would count in it.
    CurrentTutorialModal->interstitialButton->SetActive(currentTutorial->mode != TutorialMode::Gameplay);
    ShowOpeningLine();
}

void TutorialManager::ShowOpeningLine() {
    SetSpeaker(currentTutorial->GetDialog(currentDialog).speaker);
    SetModalText(currentTutorial->introMessage.at(m_currentMessage));
    if (m_currentMessage > 0) PlayVoice(Dialog::Person::Coach);
    SetCurrentMessage(m_currentMessage + 1);
}

// The listener added by StartOpeningLines stays on the button between lines, so each tap comes
// back here without a new delay.
void TutorialManager::GoForwardText() {
    SoundManager::instance()->PlaySound("ui_select");
    if (m_currentMessage >= std::ssize(currentTutorial->introMessage)) return EndOpeningLines();
    if (currentTutorial->name == Lessons::TwoSideJuggle) {
        CurrentTutorialModal->StopAllSpecificAnimation();
        // This lesson's next tap goes to the dialog steps, so a third opening line would not be
        // shown.
        CallListenerToForwardButtonNow(Bind(this, &TutorialManager::GoFowardDialog));
    }
    ShowOpeningLine();
}

void TutorialManager::EndOpeningLines() {
    const std::string& name = currentTutorial->name;
    // These lessons have no dialog to step through here, or are named as ones whose text stops at
    // the opening lines.
    if (currentTutorial->GetDialogList().empty() || Contains(name, "Stall") || Contains(name, "Juggle")) {
        RemoveMessageListener();
        return EndText();
    }
    currentDialog = 0;
    const Dialog step = currentTutorial->GetDialog(0);
    ChangeSpeaker(step);
    SetModalText(step.dialogLines.at(0));
    KeepClearOfTheNextTarget();
    SetCurrentMessage(1);
    PlayVoice(Dialog::Person::Coach);
    ArmDialogStep();
}

void TutorialManager::GoFowardDialog() {
    RemoveMessageListener();
    const std::vector<Dialog>& steps = currentTutorial->GetDialogList();
    for (; currentDialog < std::ssize(steps); ++currentDialog) {
        SoundManager::instance()->PlaySound("ui_select");
        if (m_currentMessage < std::ssize(steps[currentDialog].dialogLines))
            return ShowDialogLine(steps[currentDialog]);
        SetCurrentMessage(0);
    }
    EndDialogs();
}

// The order matters: the text decides whether the dialog area shows, the area decides whether
// ChangeSpeaker plays a voice, and the step's speaker replaces one forced by SetModalText.
// ConfigureDefaultInteraction comes after these because it moves m_currentMessage on.
void TutorialManager::ShowDialogLine(const Dialog& step) {
    SetModalText(step.dialogLines[m_currentMessage]);
    CurrentTutorialModal->DialogArea->SetActive(!CurrentTutorialModal->TextField->GetText().empty());
    ChangeSpeaker(step);
    KeepClearOfTheNextTarget();
    ConfigureDefaultInteraction();
    // The player cannot step through it, so it has no end to be recorded at.
    if (!canClick) AddPlayedTutorial(currentTutorial->name);
}

void TutorialManager::ConfigureDefaultInteraction() {
    RemoveHandCursor();
    const std::vector<std::string> targets = currentTutorial->GetDialog(currentDialog).dialogButtonList;
    const int line = m_currentMessage;
    SetCurrentMessage(line + 1);

    // A previous line with a target has hidden the forward button, so it is brought back here.
    CurrentTutorialModal->FowardButton->node().SetActive(true);
    CurrentTutorialModal->TakeTaps(canClick);
    if (!canClick) return;
    if (line < std::ssize(targets)) {
        // Only the part before '@' is the node's name: "Play@2" looks for "Play", and a name
        // without '@' is used whole.
        StartRoutine(WaitToLoadButton(targets[line].substr(0, targets[line].find('@'))));
    } else {
        ArmDialogStep();
    }
}

// The name is taken by value because the routine outlives the call that starts it.
Routine TutorialManager::WaitToLoadButton(std::string target) {
    Ref<Button> button;
    // Meanwhile the forward button, without a listener, stands over the screen and takes a tap that would reach the
    // buttons below.
    for (int poll = 0; poll < TargetPolls && !button; ++poll) {
        button = FindButton(target);
        co_await Seconds(TargetPollSeconds);
    }
    // Serves both a button that never appears and one that is lost later. In the second case the
    // forward button is hidden, and Listen shows it again. The name is captured by copy, since the
    // cursor keeps this after the routine has ended.
    const auto goOnWithoutIt = [this, target] {
        Log::Info("TutorialManager: Button " + target + " not found - setting default Forward button");
        ArmDialogStep();
    };
    if (!button) co_return goOnWithoutIt();

    // Hidden so that taps reach the target; from now on the cursor's onPressed moves the dialog
    // on.
    CurrentTutorialModal->FowardButton->node().SetActive(false);
    CurrentTutorialModal->KeepClearOf(button->node());
    ForwardTarget& cursor = ForwardTarget::Create(*cursorParent, *button);
    cursor.onPressed = Bind(this, &TutorialManager::GoFowardDialog);
    cursor.onLost = Guard(this, goOnWithoutIt);
    handCursor = cursor.node();
}

void TutorialManager::KeepClearOfTheNextTarget() {
    const std::vector<Dialog>& steps = currentTutorial->GetDialogList();
    // A negative currentDialog would turn into a huge unsigned index and end the search at once,
    // so it starts from 0. If no suitable button is found, KeepClearOf is not called.
    for (std::size_t step = std::max(currentDialog, 0); step < steps.size(); ++step) {
        for (const std::string& target : steps[step].dialogButtonList) {
            // A list brings its button into view only when the button's line comes, and meanwhile makes room for the
            // coach.
            const Node* const button = FindNode(target.substr(0, target.find('@')));
            if (button && button->IsActiveInHierarchy() && !button->GetInParents<ScrollView>())
                return CurrentTutorialModal->KeepClearOf(*button);
        }
    }
}

void TutorialManager::RemoveHandCursor() {
    if (handCursor) handCursor->Destroy();
}

void TutorialManager::HandleTutorialSpecialAnimationCase() {
    if (currentTutorial->name == Lessons::OneSideJuggle) PlaySpecialAnimation(0);
    if (currentTutorial->name == Lessons::TwoSideJuggle) PlaySpecialAnimation(1);
}

void TutorialManager::PlaySpecialAnimation(int index) {
    CurrentTutorialModal->PlayAVerySpecificAnimation(index);
}

Routine TutorialManager::StartBlinkingArrow() {
    constexpr float PatienceSeconds = 2;
    constexpr float BlinkSeconds = 0.6f;
    co_await RealSeconds(PatienceSeconds);
    waitingClick = true;
    while (waitingClick) {
        arrowOfTime->SetActive(!arrowOfTime->IsActive());
        co_await RealSeconds(BlinkSeconds);
    }
    // The loop can end on either half of a blink, so the arrow is hidden explicitly.
    arrowOfTime->SetActive(false);
}

void TutorialManager::Update() {
    if (Input::PointerPressed()) waitingClick = false;
}

} // namespace QovGameLogic
