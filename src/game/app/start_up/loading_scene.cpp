#include "game/app/start_up/loading_settings_controller.h"
#include "game/kit/kit.h"
#include "game/tutorial/engine/tutorial_manager.h"

namespace QovGameLogic {
namespace {

/// The bar is done with well within a second, so it must not trail behind.
void BuildProgress(Node& screen, LoadingSettingsController& loading) {
    kit::BarView& bar = kit::Bar(screen, {.name = "LoadingSlider", .place = Place::Bottom(170, 820, 52)});
    bar.glides = false;
    loading.onProgress.Add(&bar, [&bar](float share) { bar.fillAmount = share; });
    loading.statusText =
        kit::Heading(screen, {.name = "Status", .place = Place::Bottom(250, 1000, 70), .outlined = true});
}

void BuildLoadingScene(Scene& scene) {
    // High in the order, because it may be pulled in on top of another screen.
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::Skyline, .order = kit::Order::Tutorial});
    kit::Logo(screen, Place::Top(300, 860, 350));
    kit::Tag(screen, {.place = Place::Top(690, 0, 76), .key = "LoadingTagline", .color = kit::White});
    kit::Bob(
        kit::Picture(screen, {.name = "Ball", .place = Place::Centre(0, 190, 240, 240), .sprite = kit::BallSprite()})
            .node(),
        60);

    LoadingSettingsController& loading = screen.Add<LoadingSettingsController>();
    loading.acessingTutorial = TutorialManager::playTutorial;
    BuildProgress(screen, loading);
}

const SceneRegistration registration{"InitialSettings", BuildLoadingScene};

} // namespace
} // namespace QovGameLogic
