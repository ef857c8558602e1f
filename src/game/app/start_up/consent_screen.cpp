/*
 * Shows the consent scene when no stored answer exists, and writes the answer to the preferences.
 * Accepting unloads the scene, and the resulting OnDestroy runs the callback that Show kept. In
 * offline mode, or once the key exists, Show runs the callback straight away.
 */
#include "game/app/start_up/consent_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "game/app/edition/app_events_controller.h"
#include "game/data/mobile_save_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* SceneName = "GDPR";

} // namespace

void ConsentScreen::Show(Action onClose) {
    if (AppEventsController::OfflineMode() || Preferences::HasKey(PreferenceKey)) {
        if (onClose) onClose();
    } else if (!Scenes::IsPresent(SceneName)) {
        AnalyticsController::OnBoardEvent("GDPR", "12");
        m_onClose = std::move(onClose);
        Scenes::LoadAdditive(SceneName);
    }
}

void ConsentScreen::OnDestroy() {
    // Emptied before the call, so a callback that opens the screen again can leave a new one here.
    if (const Action onClose = std::exchange(m_onClose, nullptr)) onClose();
}

void ConsentScreen::OnChangeAgeValue(int minimumAge) {
    // A caption that is no number counts as 0 and keeps the button disabled; 16 passes a minimum
    // of 16.
    acceptBtn->interactable = ParseInt(playerAge->Caption()).value_or(0) >= minimumAge;
}

void ConsentScreen::SaveGDPRData() {
    Preferences::SetInt("firstTimePlayer", 0);
    Preferences::SetString(PreferenceKey, Format("{};{};{};{};{}", playerAge->Caption(), qovFootball->IsOn(),
                                                 qovHandball->IsOn(), Quarn->IsOn(), Offers->IsOn()));
    AnalyticsController::OnBoardEvent("AcceptedGDPR", "13");
    // This also saves the preferences.
    MobileSaveManager::RequestMobileSavePermission();
    Scenes::Unload(SceneName);
}

} // namespace QovGameLogic
