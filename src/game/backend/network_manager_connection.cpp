#include "game/backend/network_manager.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/client/reply_handling.h"
#include "game/backend/connection_alert.h"
#include "game/backend/offline/network_reachability.h"

namespace QovGameLogic {
namespace {

constexpr float ProbeLimitSeconds = 10;

/// Start-up has alerts of its own for a missing service.
bool IsStartingUp() {
    return Scenes::IsLoaded("Application") || Scenes::IsLoaded("InitialSettings");
}

/// A new player who is making a character keeps the screen and what was typed: it waits for the link itself.
bool IsCreatingCharacter() {
    return Scenes::IsLoaded("InitialCosmeticSettings");
}

} // namespace

void NetworkManager::Start() {
    if (!AppEventsController::SpectacleMode() && !AppEventsController::OfflineMode()) StartRoutine(Poll());
}

Routine NetworkManager::Poll() {
    while (true) {
        // The first probe waits too: a login has only just been made, or is about to be.
        co_await RealSeconds(POOLING_TIME);
        TestConnection();
    }
}

void NetworkManager::TestConnection() {
    if (IsStartingUp()) return;
    NetworkReachability::TestConnection(*this, Bind(this, &NetworkManager::OnProbeResult), ProbeLimitSeconds);
}

void NetworkManager::OnProbeResult(bool reachable) {
    Log::Info(Format("Polling Connection, Is connected: {}", reachable));
    const bool wasConnected = IsConnected();
    m_connectionState = reachable ? ConnectionStates::Connected : ConnectionStates::Disconnected;
    if (reachable != wasConnected) OnChangeConnection(m_connectionState);
    if (reachable || IsCreatingCharacter()) return;
    if (wasConnected) {
        // The way back to the menu is offered only once, so it must not be dropped behind another alert.
        ConnectionAlert::ShowWhenFree(Bind(this, &NetworkManager::ReturnToMenu));
    } else {
        ConnectionAlert::Show(Bind(this, &NetworkManager::TestConnection));
    }
}

void NetworkManager::ReturnToMenu() {
    if (Scenes::IsLoaded("MainMenu")) {
        TestConnection();
    } else if (!IsStartingUp()) {
        Scenes::Load("MainMenu").Then(this, [this] { TestConnection(); });
    }
}

void NetworkManager::SendAlertIfIsNotConnected(std::function<void(ConnectionStates)> isConnected) {
    if (IsConnected()) return Answer(isConnected, ConnectionStates::Connected);
    ConnectionAlert::Show([isConnected] { Answer(isConnected, ConnectionStates::Disconnected); });
}

} // namespace QovGameLogic
