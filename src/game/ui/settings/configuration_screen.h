#pragma once

#include "game/prelude.h"

#include "game/kit/views/styled_button.h"

namespace QovGameLogic {

/// The settings panel. Its switches only call the services that own the settings.
class ConfigurationScreen : public Component {
public:
    static constexpr const char* MARKET_ANDROID_URL = "https://neverdrop.example/games";

    /// The trick screen ignores taps meanwhile.
    static inline bool OPENED = false;
    static inline const StartState OPENEDAtStart{OPENED};

    void OnClickMusic();
    void OnClickSound();
    void OnClickNotification();
    void OnClickSocialNetworkConnect();
    void OnClickCredits();
    void BackToConfigMenu();
    static void OnClickMoreGames();
    static void OnExitClick();
    /// Shows the present state of every switch, in the present language.
    void RefreshSwitches();
    void RefreshPushNotificationColor();
    void OnConfigSocialNetworkButton();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { CloseConfig(); }
    void Update() override;
    static void CloseConfig() { OPENED = false; }

    Ref<kit::StyledButton> musicButton, audioButton, notificationButton, socialNetworkButton;
    Ref<Node> creditsScreen, notificationsContainer, socialContainer, ExitButton;
    /// The settings' own window, which gives way to the credits and to the network's login while they show.
    Ref<Node> settingsWindow;
    bool HideSocialNetwork = false;

private:
    /// The network's login stands in the settings' window's place.
    bool m_loginShows = false;
};

} // namespace QovGameLogic
