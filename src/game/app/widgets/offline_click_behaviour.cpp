/*
 * Keeps a button's action in step with the connection: wired while connected, an explaining alert
 * while not. The state is applied once on Wake and again on every OnChangeConnection.
 */
#include "game/app/widgets/offline_click_behaviour.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/network_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

void OnClickSpectacle() {
    AlertBox::Alert(Localized("BetaOnlyTitle"), Localized("BetaOnlyText"), AlertBox::ALERT_OK, {}, {}, {}, false,
                    AlertPicture::Locked);
}

void OnClickOffline() {
    NetworkManager::instance()->SendAlertIfIsNotConnected(nullptr);
}

} // namespace

void OfflineClickBehaviour::Wake() {
    // Must come first: it fills m_button, which ApplyConnection uses through HandleEvents.
    BaseClickBlock::Wake();
    NetworkManager::instance()->OnChangeConnection.Add(this, [this](auto) { ApplyConnection(); });
    ApplyConnection();
}

void OfflineClickBehaviour::ApplyConnection() {
    // In offline mode the button keeps its wired action, whatever the connection does.
    if (AppEventsController::OfflineMode()) return;
    HandleEvents(NetworkManager::instance()->IsConnected(),
                 AppEventsController::SpectacleMode() ? OnClickSpectacle : OnClickOffline);
}

} // namespace QovGameLogic
