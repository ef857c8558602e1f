#pragma once

#include "game/prelude.h"

#include "game/tutorial/catalogue/tutorial_types.h"

namespace QovGameLogic {

class TutorialUI;

/// One message from the coach, over whatever is on screen. To chain several, wait while `IsVisible`.
class ModalMessageController : public Component {
public:
    struct ModalMessageStruct {
        /// A picture under "Art/Coach/". Empty keeps the panel's.
        std::string CoachSpriteName;
        /// Shown as it stands. Empty keeps the panel's own label.
        std::string ButtonText;
        /// A text key, unless `MustUseMessageTextWithoutLocalize`.
        std::string Message;
        /// Runs on a tap.
        Action Callback;
        bool CloseOnClick = false;
        /// Above 0: it closes by itself after so many real seconds.
        float CloseOnTime = 0;
        TutorialModalType ModalType = TutorialModalType::Normal;
        bool MustUseMessageTextWithoutLocalize = false;
    };

    static constexpr const char* SCENE_NAME = "ModalMessage";

    /// Takes the place of the message on screen, whose tap action and timer stay in force.
    static void ShowMessage(ModalMessageStruct modal);
    /// The coach's interstitial with a button label as it stands and a text key, closed by a tap.
    static void ShowInterstitial(std::string buttonText, std::string key, Action onTap = {});
    static void Hide();
    /// From the request until the message has gone.
    [[nodiscard]] static bool IsVisible();
    /// A window of the coach's on screen, which an alert waits for: one over the dimmed screen that a tap or its
    /// timer closes. A strip over a match stays up for as long as its lesson wants, and lets an alert over it.
    [[nodiscard]] static bool IsWindowOnScreen();

    void Wake() override;
    void Update() override;
    void OnDisable() override;

    std::vector<Ref<TutorialUI>> m_modals;

private:
    void OnChangeMessage();
    void AddAction(const ModalMessageStruct& message);
    void ShowPanel();
    Routine CloseAfter(float seconds);

    Ref<TutorialUI> m_currentModal;
    /// The message waits while an alert is open: one window at a time.
    bool m_heldBack = false;
    bool m_isWindow = false;
    RoutineHandle m_waitRoutine;
};

} // namespace QovGameLogic
