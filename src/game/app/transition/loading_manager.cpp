/*
 * Runs the overlay as a small state machine. Show activates its node, which starts the sweep in,
 * and Hide starts the sweep out; at the end of either, the overlay's onFinished leads to
 * OnFinishAnimation, which settles the state and runs the one stored callback. A Hide during the
 * sweep in, or a Show during the sweep out, replaces a callback that is still waiting.
 */
#include "game/app/transition/loading_manager.h"

#include "game/app/transition/transition_overlay.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {

LoadingManager* LoadingManager::instance() {
    return &FindOrCreate<LoadingManager>("LoadingManager");
}

void LoadingManager::Wake() {
    Loading = AddTransitionOverlay(node());
    Loading->onFinished = Bind(this, &LoadingManager::OnFinishAnimation);
}

void LoadingManager::Show(Action callback) {
    if (LoadingState == LoadingStates::Showing) return callback ? callback() : void();
    m_callback = std::move(callback);
    LoadingState = LoadingStates::Showing;
    SoundManager::instance()->PlaySound("loading_in");
    Loading->node().SetActive(true);
    timeAtStart = Time::RealNow();
}

void LoadingManager::Hide(Action callback) {
    if (LoadingState != LoadingStates::Showing) return;
    SoundManager::instance()->PlaySound("loading_out");
    m_callback = std::move(callback);
    LoadingState = LoadingStates::Hiding;
    Loading->SweepOut();
    // Measured from Show to this call, so it includes the sweep in but not the sweep out.
    AnalyticsController::CustomEvent("Metrica", "LoadingBetweenScenes",
                                     {{"TotalTime", static_cast<float>(Time::RealNow() - timeAtStart)}});
}

void LoadingManager::OnFinishAnimation() {
    if (LoadingState == LoadingStates::Hiding) {
        Loading->node().SetActive(false);
        LoadingState = LoadingStates::None;
    } else {
        // After a Show that came during the sweep out, the screen would otherwise lie bare while the scene changes.
        Loading->Cover();
    }
    Callback();
}

void LoadingManager::Callback() {
    // Emptied before it runs, so that a callback which calls Show or Hide can store the next one
    // without losing it.
    if (const Action callback = std::exchange(m_callback, nullptr)) callback();
}

} // namespace QovGameLogic
