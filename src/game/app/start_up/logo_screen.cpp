/*
 * Hides the logo, signs in to the games service where that applies, and then plays the fades
 * before loading the next scene. Spectacle mode and debug builds go straight to the fades without
 * signing in.
 */
#include "game/app/start_up/logo_screen.h"

#include "engine/ui/group.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/consent_screen.h"
#include "game/competitions/games_service/social_manager.h"
#include "game/data/game_settings.h"
#include "game/ui/analytics/analytics_controller.h"
#include "platform/device.h"

namespace QovGameLogic {

void LogoScreen::ShowGDPR(Action onClose) {
    ConsentScreen::Show(std::move(onClose));
}

void LogoScreen::Start() {
    myImage->GetOrAdd<Group>().alpha = 0;
    AnalyticsController::OnBoardEvent("FirstLoading", "1");
    if (AppEventsController::SpectacleMode() || platform::Device::Facts().isDebugBuild) {
        StartRoutine(Transition());
    } else {
        SocialManager::Authenticate(Bind(this, &LogoScreen::OnSignedIn));
    }
}

void LogoScreen::OnSignedIn(bool success) {
    // Starts whether or not the sign-in succeeded, so a refusal does not hold up the game.
    StartRoutine(Transition());
    if (success) GameSettings::MarkLoggedInSocial();
    AnalyticsController::CustomEvent("ui", "socialConnect", {{"source", "gamesservice"}, {"status", success}});
    AnalyticsController::CustomBusinessEvent("startGamesServiceLogin", "Progression");
}

Routine LogoScreen::Transition() {
    if (!directly) {
        Fade(*myImage, 1, fadeTime).Unscaled();
        // Fade does not wait, so this pause covers the fade-in as well: 0.3 + 0.9 = 1.2 seconds.
        co_await Seconds(fadeTime + waitTime);
        Fade(*myImage, 0, fadeTime).Unscaled();
        co_await Seconds(fadeTime);
    }
    Scenes::Load(level);
}

} // namespace QovGameLogic
