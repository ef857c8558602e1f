#include "game/tutorial/widgets/first_time_loading_event.h"

#include "game/ui/analytics/analytics_controller.h"

namespace QovGameLogic {

void FirstTimeLoadingEvent::Start() {
    node().MakePersistent();
    Scenes::OnLoaded().Add(this, [this](const std::string& scene, LoadMode) {
        if (!Contains(scene, "MainMenu") && !Contains(scene, "GameScene")) return;
        Scenes::OnLoaded().RemoveOwner(this);
        AnalyticsController::CustomEvent("Metrica", "LoadingSplashScreen",
                                         {{"TotalTime", static_cast<float>(Time::RealNow())}});
        // Raising an event walks a copy of its listeners, so this closure outlives RemoveOwner.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        node().Destroy();
    });
}

} // namespace QovGameLogic
