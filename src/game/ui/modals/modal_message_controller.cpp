/*
 * Shows the latest message from a scene that is loaded on demand. A request stores its message in
 * DataController first; then Wake, or OnChangeMessage when the scene already runs, reads it back
 * and picks the view for its kind. The static calls judge the stage by running and loading. Update
 * brings up a panel that an open alert held back, and a closing tap or the timer goes through
 * Hide, which unloads the scene.
 */
#include "game/ui/modals/modal_message_controller.h"

#include "game/data/data_controller.h"
#include "game/kit/kit.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/alerts/alert_box.h"

namespace QovGameLogic {
namespace {

Ref<ModalMessageController> running;
const StartState runningAtStart{running};
/// The scene is on its way, and will show whichever message is the latest when it arrives.
bool loading = false;
const StartState loadingAtStart{loading};

} // namespace

void ModalMessageController::ShowMessage(ModalMessageStruct modal) {
    // Stored before the load is asked for, because Wake takes its message from here.
    DataController::Add(std::move(modal));
    if (!Scenes::IsPresent(SCENE_NAME)) {
        loading = true;
        Scenes::LoadAdditive(SCENE_NAME);
    } else if (running && !loading) {
        running->OnChangeMessage();
    }
}

void ModalMessageController::ShowInterstitial(std::string buttonText, std::string key, Action onTap) {
    ShowMessage({.ButtonText = std::move(buttonText),
                 .Message = std::move(key),
                 .Callback = std::move(onTap),
                 .CloseOnClick = true,
                 .ModalType = TutorialModalType::Interstitial});
}

void ModalMessageController::Hide() {
    if (Scenes::IsPresent(SCENE_NAME)) Scenes::Unload(SCENE_NAME);
}

bool ModalMessageController::IsVisible() {
    return running || loading;
}

bool ModalMessageController::IsWindowOnScreen() {
    return running && running->m_isWindow && !running->m_heldBack;
}

void ModalMessageController::Wake() {
    running = this;
    loading = false;
    OnChangeMessage();
}

void ModalMessageController::Update() {
    if (m_heldBack && !AlertBox::ModalAlertIsOpen()) ShowPanel();
}

void ModalMessageController::OnDisable() {
    // A message requested while this scene goes away has set loading again, and its data must stay
    // for the next Wake.
    if (!loading) DataController::Remove<ModalMessageStruct>();
}

void ModalMessageController::OnChangeMessage() {
    const auto message = DataController::Get<ModalMessageStruct>();
    // The old panel is hidden before m_currentModal moves on, as nothing points to it afterwards.
    // A message of the same kind reuses the panel.
    if (m_currentModal && m_currentModal->ModaType != message.ModalType) m_currentModal->InfoPanel->SetActive(false);
    m_currentModal = TutorialUI::OfKind(m_modals, message.ModalType);
    TutorialUI& view = *m_currentModal;

    const bool literal = message.MustUseMessageTextWithoutLocalize || message.Message.empty();
    view.TextField->SetText(literal ? message.Message : Localized(message.Message));
    if (!message.ButtonText.empty()) view.buttonText->SetText(message.ButtonText);
    if (const SpritePtr picture = Sprites::Load("Art/Coach/" + message.CoachSpriteName)) {
        // The pictures are named after their stars: "newCoach_Hulmar".
        view.ShowSpeaker(picture, Split(message.CoachSpriteName, '_').back());
    }
    AddAction(message);
    if (message.CloseOnTime > 0) {
        // A timed message replaces the running timer: one of 5 seconds, arriving 2 seconds into
        // one of 3, closes at 7 and not at 3.
        m_waitRoutine.Stop();
        m_waitRoutine = StartRoutine(CloseAfter(message.CloseOnTime));
    }
    // Worked out after AddAction, which fills the tap actions that are counted here.
    m_isWindow = message.ModalType != TutorialModalType::Normal &&
                 (!m_currentModal->FowardButton->onClick.IsEmpty() || message.CloseOnTime > 0);
    m_heldBack = AlertBox::ModalAlertIsOpen();
    if (m_heldBack) {
        view.InfoPanel->SetActive(false);
    } else {
        ShowPanel();
    }
}

void ModalMessageController::ShowPanel() {
    m_heldBack = false;
    m_currentModal->InfoPanel->SetActive(true);
    m_currentModal->PlayPopAnimation();
}

void ModalMessageController::AddAction(const ModalMessageStruct& message) {
    Event<>& actions = m_currentModal->FowardButton->onClick;
    if (message.Callback) actions.Add(this, message.Callback);
    if (message.CloseOnClick) actions.Add(this, Hide);
    // A message that a tap does nothing to must not ask for one.
    m_currentModal->interstitialButton->SetActive(!actions.IsEmpty());
    // Only a Normal strip without a tap action is told to take no taps; the other kinds take them
    // even when nothing follows.
    m_currentModal->TakeTaps(!actions.IsEmpty() || m_currentModal->ModaType != TutorialModalType::Normal);
}

Routine ModalMessageController::CloseAfter(float seconds) {
    co_await RealSeconds(seconds);
    Hide();
}

} // namespace QovGameLogic
