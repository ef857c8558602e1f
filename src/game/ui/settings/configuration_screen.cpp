/*
 * Turns taps on the settings into calls to the sound, reminder and social services, then reads the
 * state back from them to repaint the switches. No setting is stored here, so a refresh is enough
 * after any change. The settings window, the credits and the login dialog take turns on screen:
 * the credits swap places with the window by hand, while Update watches for the login's end.
 * OPENED follows the component's being enabled and disabled.
 */
#include "game/ui/settings/configuration_screen.h"

#include "game/app/edition/app_events_controller.h"
#include "game/competitions/achievements/achievment_manager.h"
#include "game/competitions/social/social_login_dialog.h"
#include "game/competitions/social/social_network_controller.h"
#include "game/kit/kit.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/device.h"

namespace QovGameLogic {
namespace {

void ShowSwitch(kit::StyledButton& button, bool on) {
    button.tone = on ? kit::Tone::Primary : kit::Tone::Disabled;
}

void ReportSocial(const char* status) {
    AnalyticsController::CustomEvent("ui", "socialConnect", {{"source", "socialNetwork"}, {"status", status}});
}

} // namespace

void ConfigurationScreen::Start() {
    // The exit button shows in spectacle mode alone, and the social row only outside it, unless
    // HideSocialNetwork is set.
    const bool spectacle = AppEventsController::SpectacleMode();
    ExitButton->SetActive(spectacle);
    socialContainer->SetActive(!spectacle && !HideSocialNetwork);
    notificationsContainer->SetActive(!AppEventsController::Settings().DisablePushNotification);
    // The reminder and social labels are set as finished text, so they must be written again when
    // the language changes.
    LocalizationManager::OnLanguageChanged().Add(this, Bind(this, &ConfigurationScreen::RefreshSwitches));
}

void ConfigurationScreen::OnEnable() {
    OPENED = true;
    // Done at each opening, since the services may have changed while the panel was closed.
    RefreshSwitches();
}

void ConfigurationScreen::RefreshSwitches() {
    const bool music = SoundManager::instance()->musicVolume > 0;
    ShowSwitch(*musicButton, music);
    musicButton->icon->sprite = kit::IconSprite(music ? "music-note" : "music-note-off");

    const bool sound = SoundManager::instance()->audioVolume > 0;
    ShowSwitch(*audioButton, sound);
    audioButton->icon->sprite = kit::IconSprite(sound ? "volume-high" : "volume-off");

    RefreshPushNotificationColor();
    if (!HideSocialNetwork) OnConfigSocialNetworkButton();
}

void ConfigurationScreen::RefreshPushNotificationColor() {
    const bool reminders = PushNotificationController::IsNotificationActive();
    ShowSwitch(*notificationButton, reminders);
    notificationButton->label->SetText(Localized(reminders ? "YesAlert" : "NoAlert"));
}

void ConfigurationScreen::OnConfigSocialNetworkButton() {
    const bool connected = SocialNetworkController::IsLoggedIn();
    // Being unconnected is an offer and not an "off" state, so it gets the Gem tone where
    // ShowSwitch would use Disabled.
    socialNetworkButton->tone = connected ? kit::Tone::Primary : kit::Tone::Gem;
    socialNetworkButton->label->SetText(Localized(connected ? "connected" : "connect"));
}

void ConfigurationScreen::OnClickMusic() {
    SoundManager& sound = *SoundManager::instance();
    // A switch knows only off and full: a volume of 0.4 goes to 0 at the first tap and to 1 at the
    // second.
    sound.OnChangeMusicVolume(sound.musicVolume > 0 ? 0 : 1);
    RefreshSwitches();
}

void ConfigurationScreen::OnClickSound() {
    SoundManager& sound = *SoundManager::instance();
    sound.OnChangeAudioVolume(sound.audioVolume > 0 ? 0 : 1);
    RefreshSwitches();
}

void ConfigurationScreen::OnClickNotification() {
    PushNotificationController::Instance()->ActiveNotification(!PushNotificationController::IsNotificationActive());
    RefreshPushNotificationColor();
}

void ConfigurationScreen::OnClickSocialNetworkConnect() {
    // Serves both ways: the login calls it with its result, and the logout below calls it by hand.
    // A login that ends unconnected is reported as "off" too.
    const SocialNetworkController::LoginCallback switched = Guard(this, [this](bool connected) {
        OnConfigSocialNetworkButton();
        ReportSocial(connected ? "on" : "off");
    });
    if (!SocialNetworkController::IsLoggedIn()) {
        // Asked after the login call, which may or may not have brought up its dialog. Without one
        // the settings stay, as Update would have no closing to wait for.
        SocialNetworkController::SocialLogin(switched);
        // One window at a time: the login takes the settings' place, as the credits do, until it closes.
        m_loginShows = settingsWindow && Scenes::IsPresent(SocialLoginDialog::SceneName);
        // Hides the window and not this component's own node, so that Update goes on running and
        // can bring the window back.
        if (m_loginShows) settingsWindow->SetActive(false);
        return;
    }
    SocialNetworkController::SocialLogout();
    switched(false);
}

void ConfigurationScreen::Update() {
    // Waits for the dialog's scene to go and not for the login's answer, so the settings return
    // however the dialog was closed.
    if (!m_loginShows || Scenes::IsPresent(SocialLoginDialog::SceneName)) return;
    m_loginShows = false;
    if (settingsWindow) settingsWindow->SetActive(true);
}

void ConfigurationScreen::OnClickCredits() {
    // The window is optional here, but creditsScreen must be set before this can be tapped.
    if (settingsWindow) settingsWindow->SetActive(false);
    creditsScreen->SetActive(true);
    AchievmentManager::Instance()->UnlockAchievment(AchievmentManager::Achievments::CreditScene);
}

void ConfigurationScreen::BackToConfigMenu() {
    creditsScreen->SetActive(false);
    if (settingsWindow) settingsWindow->SetActive(true);
}

void ConfigurationScreen::OnClickMoreGames() {
    platform::Device::OpenLink(MARKET_ANDROID_URL);
}

void ConfigurationScreen::OnExitClick() {
    AlertBox::Alert(Localized("Hey"), ToUpper(Localized("Exit")) + "?", AlertBox::ALERT_YN, {}, Application::Quit);
}

} // namespace QovGameLogic
